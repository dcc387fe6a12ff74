// The settings window laid out at 96, 120, 144 and 192 DPI (the scale set in the process,
// as the program sets it for the monitor its window is on): no control outside its parent,
// no new overlap and no new clipped text against the 96-DPI layout, on every page in both
// layouts of the entry page; and a window made at 96 DPI that is told its scale became 192
// lays itself out as one made at 192.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "configurator/ConfiguratorIds.h"
#include "configurator/MainForm.h"
#include "core/cfgwindow/StartSwitches.h"
#include "core/cfgwindow/WindowRules.h"
#include "forms/Application.h"
#include "forms/Dpi.h"
#include "tests/wine/common/LayoutCheck.h"
#include "tests/wine/common/MessagePump.h"

namespace layout = orv::test::layout;
using orv::configurator::MainForm;

namespace {

constexpr int kDpis[] = {120, 144, 192};
const char* const kPageNames[] = {"group", "entry", "position/snap", "design", "other"};

// The settings window of a fresh start at one scale, in this process.
class MainWindow {
 public:
  // `stored` writes settings after the registry is cleared, before the window reads them.
  explicit MainWindow(int dpi, const std::function<void()>& stored = {}) {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");
    if (stored) stored();
    orv::forms::SetUiDpi(dpi);
    app_ = std::make_unique<orv::forms::Application>(::GetModuleHandleW(nullptr));
    app_->Initialize(L"layout test");
    form_ = &app_->Own<MainForm>(*app_, switches_);
    app_->SetMainForm(*form_);
    created_ = form_->Create();
    if (created_) form_->ShowRestored();
    orv::test::PumpQueued();
  }
  ~MainWindow() {
    app_.reset();
    // The main form's end asks the thread to quit: not this test's thread.
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    orv::forms::SetUiDpi(96);
  }
  bool Created() const { return created_; }
  HWND Handle() const { return form_->Handle(); }
  MainForm& Form() { return *form_; }

  void ShowPage(int page) {
    ::SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(orv::configurator::kCmdPage, 0), page);
    orv::test::PumpQueued();
  }
  // The restored window's client area made `width` design pixels wide (and its design height).
  void SetClientWidth(int width) {
    RECT r{0, 0, orv::forms::Scale(width), orv::forms::Scale(orv::cfgwindow::kDesignHeight)};
    ::AdjustWindowRectEx(&r, ::GetWindowLongW(Handle(), GWL_STYLE), FALSE, ::GetWindowLongW(Handle(), GWL_EXSTYLE));
    ::SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
    orv::test::PumpQueued();
  }

 private:
  orv::cfgwindow::CfgSwitches switches_;
  std::unique_ptr<orv::forms::Application> app_;
  MainForm* form_ = nullptr;
  bool created_ = false;
};

// The two layouts of the entry page: the option controls on a tab of their own (the window
// at its design width), and beside the main ones (a window wide enough for both).
struct Layout {
  const char* name;
  int clientWidth;  // design pixels
};
const Layout kLayouts[] = {{"narrow", orv::cfgwindow::kDesignWidth}, {"wide", 1100}};

std::vector<std::string> FindingsOf(MainWindow& w, const Layout& l, int page) {
  w.SetClientWidth(l.clientWidth);
  w.ShowPage(page);
  layout::PauseForShot();
  return layout::Findings(w.Handle());
}

TEST(MainLayoutTest, EveryPageInBothLayoutsIsWholeAtEachScale) {
  // The 96-DPI baseline, a row per page and layout.
  std::map<std::string, std::vector<std::string>> at96;
  {
    MainWindow w(96);
    ASSERT_TRUE(w.Created());
    for (const Layout& l : kLayouts) {
      for (int page = 0; page < orv::cfgwindow::kPageCount; ++page) {
        at96[std::string(l.name) + " " + kPageNames[page]] = FindingsOf(w, l, page);
      }
    }
  }
  for (int dpi : kDpis) {
    MainWindow w(dpi);
    ASSERT_TRUE(w.Created()) << dpi;
    for (const Layout& l : kLayouts) {
      for (int page = 0; page < orv::cfgwindow::kPageCount; ++page) {
        const std::string row = std::string(l.name) + " " + kPageNames[page];
        SCOPED_TRACE(row + " at " + std::to_string(dpi) + " DPI");
        auto found = FindingsOf(w, l, page);
        EXPECT_TRUE(layout::NewFindings(at96[row], found).empty())
            << "new:\n" << layout::Lines(layout::NewFindings(at96[row], found)) << "at 96:\n" << layout::Lines(at96[row]);
      }
    }
  }
}

// Started on each page in turn, the window is told its scale became 192; then every page
// (those made before the change, shown or hidden then, and those made after it) must look
// as on a window made at 192.
TEST(MainLayoutTest, AWindowToldItsScaleBecame192LaysItselfOutAsOneMadeAt192) {
  std::map<int, std::map<std::string, std::string>> at192;
  RECT frame192{};
  {
    MainWindow w(192);
    ASSERT_TRUE(w.Created());
    ::GetWindowRect(w.Handle(), &frame192);
    for (int page = 0; page < orv::cfgwindow::kPageCount; ++page) {
      w.ShowPage(page);
      at192[page] = layout::Looks(w.Handle());
    }
  }
  for (int start = 0; start < orv::cfgwindow::kPageCount; ++start) {
    MainWindow w(96);
    ASSERT_TRUE(w.Created());
    w.ShowPage(start);
    RECT now{};
    ::GetWindowRect(w.Handle(), &now);
    RECT suggested{now.left, now.top, now.left + frame192.right - frame192.left, now.top + frame192.bottom - frame192.top};
    ::SendMessageW(w.Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    orv::test::PumpQueued();
    EXPECT_EQ(orv::forms::UiDpi(), 192) << "the main window's scale is the program's";
    for (int offset = 0; offset < orv::cfgwindow::kPageCount; ++offset) {
      const int page = (start + offset) % orv::cfgwindow::kPageCount;
      SCOPED_TRACE(std::string("changed on page ") + kPageNames[start] + ", page " + kPageNames[page]);
      w.ShowPage(page);
      if (offset == 0) layout::PauseForShot();
      const auto differences = layout::LookDifferences(at192[page], layout::Looks(w.Handle()));
      EXPECT_TRUE(differences.empty()) << layout::Lines(differences);
    }
  }
}


constexpr wchar_t kSettingsKey[] = L"Software\\Quorvane\\Orvandel\\Settings";

void WriteSetting(const wchar_t* name, DWORD type, const void* data, DWORD size) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
  ::RegCloseKey(key);
}

// A stored value's bytes; empty when it is missing.
std::vector<BYTE> SettingBytes(const wchar_t* name) {
  std::vector<BYTE> bytes(64);
  DWORD size = static_cast<DWORD>(bytes.size());
  if (::RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_ANY, nullptr, bytes.data(), &size) !=
      ERROR_SUCCESS) {
    return {};
  }
  bytes.resize(size);
  return bytes;
}

struct ClassSearch {
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK StopAtClass(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<ClassSearch*>(data);
  wchar_t name[64] = L"";
  ::GetClassNameW(child, name, 64);
  if (std::wstring(name) != search->className) return TRUE;
  search->found = child;
  return FALSE;
}

HWND FirstOfClass(HWND parent, const wchar_t* className) {
  ClassSearch search{className, nullptr};
  ::EnumChildWindows(parent, &StopAtClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The group tree's width and the entry list's column widths are stored in design pixels:
// a window at any scale shows them scaled and saves what it read, so that a start at
// another scale keeps the proportions the user chose.
TEST(MainLayoutTest, StoredTreeAndColumnWidthsAreDesignPixelsAtEachScale) {
  const DWORD tree = 150;
  const std::array<int32_t, 5> columns{120, 90, 70, 60, 110};
  std::vector<BYTE> storedColumns(sizeof columns);
  std::memcpy(storedColumns.data(), columns.data(), sizeof columns);
  for (int dpi : {96, 144, 192}) {
    SCOPED_TRACE(std::to_string(dpi) + " DPI");
    MainWindow w(dpi, [&] {
      WriteSetting(L"GroupTreeWidth", REG_DWORD, &tree, sizeof tree);
      WriteSetting(L"EntryListWidth", REG_BINARY, columns.data(), sizeof columns);
    });
    ASSERT_TRUE(w.Created());
    w.ShowPage(1);
    HWND treeView = FirstOfClass(w.Handle(), L"SysTreeView32");
    HWND list = FirstOfClass(w.Handle(), L"SysListView32");
    ASSERT_TRUE(treeView && list);
    RECT r{};
    ::GetWindowRect(treeView, &r);
    EXPECT_EQ(r.right - r.left, orv::forms::Scale(static_cast<int>(tree)));
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(ListView_GetColumnWidth(list, i), orv::forms::Scale(columns[static_cast<size_t>(i)]))
          << "column " << i;
    }
    ASSERT_TRUE(w.Form().SaveSettings(true));
    const std::vector<BYTE> storedTree = SettingBytes(L"GroupTreeWidth");
    ASSERT_EQ(storedTree.size(), sizeof(DWORD));
    EXPECT_EQ(*reinterpret_cast<const DWORD*>(storedTree.data()), tree);
    EXPECT_EQ(SettingBytes(L"EntryListWidth"), storedColumns);
  }
}

}  // namespace
