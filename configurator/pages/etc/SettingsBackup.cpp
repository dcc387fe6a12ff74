/*
 * Exports the product's registry tree as replacing export text, turns it into UTF-16 little-endian
 * bytes behind a byte-order mark, writes them and reads the file back. Only an exact match of the
 * read-back bytes yields Saved, so a short or failed write is reported as Failed. LocalNow
 * supplies the local time for the backup's name.
 */
#include "configurator/pages/etc/SettingsBackup.h"

#include <windows.h>

#include <string>
#include <vector>

#include "core/cfgpages/RegExport.h"
#include "core/store/StorePaths.h"
#include "win/base/Cp932.h"
#include "win/base/Handles.h"
#include "win/registry/UserRegistry.h"

namespace orv::configurator {

namespace {

// Each wchar_t is copied into a char16_t; on Windows both are 16 bits, so the code units pass
// unchanged.
std::u16string Widen(const std::string& cp932) {
  std::wstring wide = win::WideFromCp932(cp932);
  return std::u16string(wide.begin(), wide.end());
}

// Low byte first for each unit: 'A' (0x0041) becomes the bytes 41 00.
std::string FileBytes(const std::u16string& text) {
  std::string bytes("\xFF\xFE", 2);  // UTF-16 little-endian
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  win::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
         written == bytes.size() && ::FlushFileBuffers(file.get());
}

bool FileHolds(const std::wstring& path, const std::string& bytes) {
  win::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  // One byte more than expected is asked for, so a longer file reads back longer and fails the
  // comparison.
  std::string read(bytes.size() + 1, '\0');
  DWORD got = 0;
  if (!::ReadFile(file.get(), read.data(), static_cast<DWORD>(read.size()), &got, nullptr))
    return false;
  read.resize(got);
  return read == bytes;
}

}  // namespace

cfgpages::BackupWrite WriteSettingsBackup(const std::wstring& filePath) {
  std::unique_ptr<store::Registry> registry = win::OpenUserRegistry();
  // Without the settings key there is nothing to back up.
  if (!registry->OpenKey(store::kSettingsKey, false)) return cfgpages::BackupWrite::NoSettings;
  std::u16string text;
  // The file replaces the settings it is imported over (an import only adds), also the
  // saving copy of the groups, which would otherwise be read instead of the restored ones.
  const std::string product = store::kProductKey;
  // The saving key made relative to the product key by dropping the product's name and the
  // separator after it: "Product\Saving" gives "Saving".
  const std::string saving = std::string(store::kGroupsSavingKey).substr(product.size() + 1);
  if (!cfgpages::ExportReplacingKeyTree(*registry, product, "HKEY_CURRENT_USER", {saving}, Widen,
                                        text))
    return cfgpages::BackupWrite::Failed;
  std::string bytes = FileBytes(text);
  // The read-back catches a file that was written but does not hold these bytes.
  if (!WriteWholeFile(filePath, bytes) || !FileHolds(filePath, bytes))
    return cfgpages::BackupWrite::Failed;
  return cfgpages::BackupWrite::Saved;
}

cfgpages::LocalTime LocalNow() {
  SYSTEMTIME t;
  ::GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace orv::configurator
