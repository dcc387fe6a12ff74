/*
 * Test helpers for the resident: writers for the settings and groups the resident reads from the
 * current user's registry, parsers for its trace lines, a caption point for drags, and the
 * fixture. The fixture's SetUp clears the stored state, Start launches the shipped program and
 * waits for its start line, CaughtUp syncs with its message queue, and CloseResident or TearDown
 * closes its window. Tests rely on CaughtUp: the resident handles posted commands in order, so
 * once the marker line of a newly posted command appears, everything posted before it has been
 * handled.
 */
#include "tests/wine/resident/ResidentFixture.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"

namespace orv::test {

HWND TrayIconWindow() { return ::FindWindowW(L"OrvTrayIconWindow", nullptr); }

bool TrayIconShown() {
  HWND owner = TrayIconWindow();
  if (!owner) return false;
  // A change of nothing succeeds only for an icon the shell holds.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner;
  data.uID = 1;
  return ::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}
namespace {

constexpr wchar_t kProductKey[] = L"Software\\Quorvane\\Orvandel";
constexpr wchar_t kSettingsKey[] = L"Software\\Quorvane\\Orvandel\\Settings";
constexpr wchar_t kGroupsKey[] = L"Software\\Quorvane\\Orvandel\\Groups";

// Creates the key, or opens it if it exists, under the current user with full access. The caller
// closes it.
HKEY CreateKey(const std::wstring& path) {
  HKEY key = nullptr;
  ::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
  return key;
}

}  // namespace

// The byte count includes the terminating null character.
void WriteSettingString(const wchar_t* name, const wchar_t* value) {
  HKEY key = CreateKey(kSettingsKey);
  ASSERT_NE(key, nullptr);
  ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
  ::RegCloseKey(key);
}

void WriteSettingDword(const wchar_t* name, DWORD value) {
  HKEY key = CreateKey(kSettingsKey);
  ASSERT_NE(key, nullptr);
  ::RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  ::RegCloseKey(key);
}

void DeleteSetting(const wchar_t* name) {
  HKEY key = CreateKey(kSettingsKey);
  ASSERT_NE(key, nullptr);
  ::RegDeleteValueW(key, name);
  ::RegCloseKey(key);
}

void WriteGroup(const wchar_t* number, const wchar_t* name) {
  HKEY key = CreateKey(std::wstring(kGroupsKey) + L"\\" + number);
  ASSERT_NE(key, nullptr);
  ::RegSetValueExW(key, L"Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                   static_cast<DWORD>((wcslen(name) + 1) * sizeof(wchar_t)));
  ::RegCloseKey(key);
}

// Builds a 412-byte record. The caption has a length byte at 0 and up to 128 converted bytes after
// it. The class name has a length byte at 129 with its bytes after it, and the options byte sits
// at 282. Bytes not written stay zero.
void WriteEntry(const wchar_t* number, int index, const std::wstring& caption,
                const std::wstring& className, BYTE options) {
  BYTE record[412] = {};
  auto put = [&](size_t at, const std::wstring& text) {
    char bytes[129] = {};
    // The converted text is capped at 128 bytes, so n fits both the length byte and the buffer.
    int n = ::WideCharToMultiByte(932, 0, text.c_str(), static_cast<int>(text.size()), bytes,
                                  128, nullptr, nullptr);
    record[at] = static_cast<BYTE>(n);
    memcpy(record + at + 1, bytes, static_cast<size_t>(n));
  };
  put(0, caption);
  put(129, className);
  record[282] = options;
  HKEY key = CreateKey(std::wstring(kGroupsKey) + L"\\" + number);
  ASSERT_NE(key, nullptr);
  const std::wstring name = L"Entry" + std::to_wstring(index);
  ::RegSetValueExW(key, name.c_str(), 0, REG_BINARY, record, sizeof record);
  ::RegCloseKey(key);
}

// Traces show only the low 16 bits of a handle, for example 0x0003002A becomes "0x002A".
std::string TraceHandle(HWND wnd) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X",
                static_cast<unsigned>(reinterpret_cast<UINT_PTR>(wnd) & 0xFFFF));
  return text;
}

// Returns the value after "name=" up to the next space, or to the end of the line. For "hook
// moving h=0x002A left=-5", name "left" gives "-5". Returns empty if the field is absent.
std::string TraceField(const std::string& line, const std::string& name) {
  const std::string key = name + "=";
  for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
    if (at > 0 && line[at - 1] != ' ') continue;  // the end of a longer name
    const size_t from = at + key.size();
    return line.substr(from, line.find(' ', from) - from);
  }
  return "";
}

POINT CaptionPoint(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  int frame = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER);
  // Aims 60 pixels right of the window's left edge and halfway down the caption bar, below the top
  // frame.
  return POINT{r.left + 60, r.top + frame + ::GetSystemMetrics(SM_CYCAPTION) / 2};
}

void ResidentTest::SetUp() {
  ASSERT_EQ(FindResidentWindow(), nullptr) << "a resident of an earlier test still runs";
  // Every test starts from the stored state of a new user, whatever an earlier test wrote
  // or left behind when it failed, with a current settings version (otherwise each start
  // would open the configurator).
  ::RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey);
  WriteSettingString(L"Version", L"3.12");
}

void ResidentTest::TearDown() {
  if (HWND left = FindResidentWindow()) {
    ::PostMessageW(left, WM_CLOSE, 0, 0);
    PumpUntil([] { return FindResidentWindow() == nullptr; }, 10000);
  }
}

// An empty program means the shipped resident. A failed start is only recorded, so callers still
// get the object.
std::unique_ptr<ResidentProcess> ResidentTest::Start(const std::wstring& arguments,
                                                     const std::wstring& program) {
  auto resident = std::make_unique<ResidentProcess>(
      program.empty() ? ShippedFile(L"Orvan.exe") : program, arguments);
  EXPECT_TRUE(resident->started());
  EXPECT_TRUE(resident->WaitForLine("start ")) << "no start line from the resident";
  return resident;
}

// The count taken beforehand keeps earlier "pause off" lines from satisfying the wait.
void ResidentTest::CaughtUp(ResidentProcess& resident) {
  constexpr UINT kCmdPause = 32770;
  const size_t before = resident.LinesWith("command pause off").size();
  ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 0);
  EXPECT_TRUE(PumpUntil([&] { return resident.LinesWith("command pause off").size() > before; }, 10000))
      << "the resident did not handle a command";
}

void ResidentTest::CloseResident(ResidentProcess& resident) {
  if (HWND wnd = FindResidentWindow()) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
  // Expects the resident to exit with code 0 after its window is closed.
  EXPECT_EQ(resident.WaitForExit(), 0u);
}

}  // namespace orv::test
