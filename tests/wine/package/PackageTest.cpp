// The 64-bit package unzipped into an empty folder (RunPackageTest.sh names it in
// ORV_PACKAGE_DIR): the resident runs from there, its icon appears, a drag of another
// program's window snaps, and as no 32-bit code runs here it says that 32-bit programs are
// not tracked. Every program and library carries its version.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/hookhost/TrayTip.h"
#include "tests/wine/resident/ResidentFixture.h"

namespace orv::test {
namespace {

// The unzipped folder as Wine names it (Z: is the Unix root), with a trailing backslash.
std::wstring PackageFolder() {
  const char* unix = std::getenv("ORV_PACKAGE_DIR");
  if (!unix) return L"";
  std::wstring folder = L"Z:";
  for (const char* p = unix; *p; ++p) folder += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
  return folder + L"\\";
}

std::set<std::wstring> FilesIn(const std::wstring& folder) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE find = ::FindFirstFileW((folder + L"*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(found.cFileName);
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
  return names;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(Package, HoldsTheProgramsTheHostAndAJapaneseReadMe) {
  const std::wstring folder = PackageFolder();
  ASSERT_FALSE(folder.empty()) << "ORV_PACKAGE_DIR not set";
  const std::set<std::wstring> expected{L"Orvan.exe",     L"OrvMan31.dll",   L"OrvanCfg.exe", L"OrvHost32.exe",
                                        L"OrvMan32.dll",  L"Orvan.help.txt", L"ReadMe.txt"};
  EXPECT_EQ(FilesIn(folder), expected);

  // The read-me is code page 932 text that names every file.
  HANDLE file = ::CreateFileW((folder + L"ReadMe.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  std::string bytes(64 * 1024, '\0');
  DWORD read = 0;
  ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  ::CloseHandle(file);
  bytes.resize(read);
  const int length = ::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                           nullptr, 0);
  ASSERT_GT(length, 0) << "the read-me is not code page 932";
  std::wstring text(length, L'\0');
  ::MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
  EXPECT_NE(text.find(L"64ビット版"), std::wstring::npos);
  EXPECT_NE(text.find(L"\r\n"), std::wstring::npos);
  for (const std::wstring& name : expected) EXPECT_NE(text.find(name), std::wstring::npos) << Narrow(name);
}

TEST(Package, EveryProgramAndLibraryCarriesItsVersion) {
  const std::wstring folder = PackageFolder();
  ASSERT_FALSE(folder.empty());
  int checked = 0;
  for (const std::wstring& name : FilesIn(folder)) {
    const std::wstring ext = name.substr(name.size() - 4);
    if (ext != L".exe" && ext != L".dll") continue;
    ++checked;
    const std::wstring path = folder + name;
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << Narrow(name) << " has no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, size, info.data())) << Narrow(name);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
    EXPECT_EQ(fixed->dwFileVersionMS, (3u << 16) | 12u) << Narrow(name);
    EXPECT_EQ(fixed->dwFileType, ext == L".dll" ? static_cast<DWORD>(VFT_DLL) : static_cast<DWORD>(VFT_APP))
        << Narrow(name);
    wchar_t* original = nullptr;
    UINT originalSize = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\StringFileInfo\\041104B0\\OriginalFilename",
                                 reinterpret_cast<void**>(&original), &originalSize))
        << Narrow(name);
    EXPECT_EQ(std::wstring(original), name);
  }
  EXPECT_EQ(checked, 5);
}

class PackageResident : public ResidentTest {
 protected:
  void TearDown() override {
    if (HasFailure() && resident_) {
      for (const std::string& line : resident_->Lines()) std::printf("  trace: %s\n", line.c_str());
    }
    host_.Close();
    if (resident_) CloseResident(*resident_);
    ResidentTest::TearDown();
  }
  std::unique_ptr<ResidentProcess> resident_;
  WindowHostProcess host_;
};

TEST_F(PackageResident, RunsFromTheUnzippedFolder) {
  const std::wstring folder = PackageFolder();
  ASSERT_FALSE(folder.empty());
  resident_ = Start(L"", folder + L"Orvan.exe");
  ASSERT_TRUE(resident_->WaitForLine("start hooks=1 wndproc=1 cbt=1"));
  EXPECT_TRUE(PumpUntil(TrayIconShown, 10000)) << "no icon in the notification area";
  // The 32-bit host is there: where 32-bit code runs it installs the hooks for the 32-bit
  // programs; where it cannot, the resident says that 32-bit programs are not tracked.
  const std::string hostWorks = "host registered cbt", notice = "notice: 32-bit programs are not tracked";
  ASSERT_TRUE(PumpUntil([&] { return resident_->HasLine(hostWorks) || resident_->HasLine(notice); }, kLineMs));
  if (resident_->HasLine(hostWorks)) {
    std::printf("32-bit code runs here: the 32-bit host installed its hooks\n");
    EXPECT_FALSE(resident_->HasLine(notice));
    // Its own hooks were registered again after the host's, so that they come first.
    EXPECT_TRUE(resident_->WaitForLine("hook registered cbt"));
    EXPECT_EQ(resident_->LinesWith("hook registered cbt").size(), 2u);
  } else {
    std::printf("no 32-bit code runs here: the resident says so\n");
    std::wstring tip;
    EXPECT_TRUE(PumpUntil([&] { return (tip = IconTooltip()).find(kNoticeTip) != std::wstring::npos; }, 20000))
        << "tooltip: " << tip.size() << " characters";
  }
  SaveScreenIfAsked();
  ASSERT_TRUE(resident_->WaitForLine("checkversion"));

  ASSERT_TRUE(host_.ok());
  HWND wnd = host_.CreateWindowCommand(L"top 203 152 301 201 Dragged");
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(host_.PingPosted(10000));
  CaughtUp(*resident_);
  const POINT from = CaptionPoint(wnd);
  EXPECT_TRUE(DragFrame(wnd, from, POINT{from.x + 21, from.y + 12}, 6));
  ASSERT_TRUE(resident_->WaitForLine("drag end h=" + TraceHandle(wnd)));
  CaughtUp(*resident_);
  ASSERT_TRUE(host_.PingPosted(10000));
  // (224,164) lands on the grid at (225,165).
  RECT r{};
  ::GetWindowRect(wnd, &r);
  EXPECT_EQ(r.left, 225);
  EXPECT_EQ(r.top, 165);
  EXPECT_EQ(r.right - r.left, 301);
}

}  // namespace
}  // namespace orv::test
