/*
 * Creates or deletes a shortcut file in a special folder through the shell's link object, with COM
 * set up for the calling thread only for the length of one call. A creation counts only when the
 * file is then found on disk; a deletion also counts when the file or its folder was already
 * missing, since either way no shortcut remains.
 */
#include "configurator/pages/etc/StartupShortcut.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <memory>

namespace orv::configurator {

const wchar_t* const kStartupLinkName = L"ｵﾙﾊﾞﾝﾃﾞﾙ";

namespace {

// COM for the calling thread, for one operation.
class ComScope {
 public:
  // A failed initialisation is not undone; S_FALSE (already initialised) counts as success and is
  // still balanced by CoUninitialize.
  ComScope() : hr_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(hr_)) ::CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT hr_;
};

struct ComRelease {
  void operator()(IUnknown* p) const { p->Release(); }
};
// Each interface is released when its holder goes out of scope, so every early return frees it.
template <typename T>
using ComPtr = std::unique_ptr<T, ComRelease>;

bool SaveLink(const std::wstring& dir, const std::wstring& exeName,
              const std::wstring& linkName, const std::wstring& path) {
  IShellLinkW* rawLink = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&rawLink))))
    return false;
  ComPtr<IShellLinkW> link(rawLink);
  if (FAILED(link->SetWorkingDirectory(dir.c_str())) ||
      FAILED(link->SetPath((dir + exeName).c_str())) ||
      FAILED(link->SetDescription(linkName.c_str())))
    return false;
  IPersistFile* rawFile = nullptr;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile))))
    return false;
  ComPtr<IPersistFile> file(rawFile);
  // TRUE makes the saved path the link object's current file.
  if (FAILED(file->Save(path.c_str(), TRUE))) return false;
  // The save's answer is not the whole truth everywhere: the file must be there.
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool ShellLinkFile(const std::wstring& dir, const std::wstring& exeName, bool create,
                   int folderCsidl, const std::wstring& linkName, HWND owner,
                   std::wstring* linkPath) {
  ComScope com;
  wchar_t folder[MAX_PATH];
  if (FAILED(::SHGetFolderPathW(owner, folderCsidl, nullptr, SHGFP_TYPE_CURRENT, folder)))
    return false;
  std::wstring path = std::wstring(folder) + L"\\" + linkName + L".lnk";
  // The path is handed out before the length check, so a caller can still show it when it is too
  // long.
  if (linkPath) *linkPath = path;
  if (path.size() >= MAX_PATH) return false;
  if (create) return SaveLink(dir, exeName, linkName, path);
  // A file or folder that is not there means the shortcut is already gone, which is what the
  // deletion wants.
  if (::DeleteFileW(path.c_str())) return true;
  DWORD error = ::GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace orv::configurator
