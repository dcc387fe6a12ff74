// The help commands as the programs call them: the help window with its topic list,
// search and keys; the context pop-up under a control, its colours and how it closes; a
// missing document.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/help/HelpDocument.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "win/help/Help.h"

namespace orv::help {
namespace {

using orv::test::PumpUntil;

std::wstring HelpFile() { return orv::test::ShippedFile(L"Orvan.HLP") + L">Sub"; }

HelpDocument ShippedDocument() {
  std::ifstream in(DocumentPathFor(HelpFile()).c_str(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return HelpDocument::Parse(text.str());
}

std::wstring Text(HWND wnd) {
  wchar_t text[512] = L"";
  ::GetWindowTextW(wnd, text, 512);
  return text;
}

HWND Child(HWND parent, const wchar_t* cls, int nth = 0) {
  HWND child = nullptr;
  for (int i = 0; i <= nth; ++i) child = ::FindWindowExW(parent, child, cls, nullptr);
  return child;
}

class HelpTest : public ::testing::Test {
 protected:
  void TearDown() override {
    HelpCommand(nullptr, HelpFile(), HELP_QUIT, 0);
    orv::test::PumpQueued();
  }
};

TEST(HelpPaths, DocumentLiesBesideTheNamedHelpFile) {
  EXPECT_EQ(DocumentPathFor(L"C:\\Prog\\Orvan.HLP>Sub"), L"C:\\Prog\\Orvan.help.txt");
  EXPECT_EQ(DocumentPathFor(L"C:\\Prog\\Orvan.HLP"), L"C:\\Prog\\Orvan.help.txt");
  EXPECT_EQ(DocumentPathFor(L"C:\\Prog.d\\Orvan"), L"C:\\Prog.d\\Orvan.help.txt");
}

TEST_F(HelpTest, FinderShowsEveryTopicWithTheSearchReadyAndEscapeCloses) {
  ASSERT_TRUE(HelpCommand(nullptr, HelpFile(), HELP_FINDER, 0));
  HWND wnd = ::FindWindowW(kHelpWindowClass, nullptr);
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(::IsWindowVisible(wnd));
  HWND search = Child(wnd, L"Edit", 0);
  HWND list = Child(wnd, L"ListBox");
  ASSERT_NE(search, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(::GetFocus(), search);
  const LRESULT all = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  EXPECT_EQ(all, static_cast<LRESULT>(ShippedDocument().Topics().size()));

  // Typing narrows the list; every topic that stays mentions the word.
  ::SetWindowTextW(search, L"グリッド");
  const LRESULT found = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  EXPECT_GT(found, 0);
  EXPECT_LT(found, all);
  ::SetWindowTextW(search, L"該当しない語ｘｙｚ");
  EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
  ::SetWindowTextW(search, L"");
  EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), all);

  // Tab goes on to the list, Enter in the search field too; Escape closes.
  ::SendMessageW(search, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(::GetFocus(), list);
  ::SetFocus(search);
  ::SendMessageW(search, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(::GetFocus(), list);
  ::SendMessageW(list, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(::IsWindow(wnd));
}

TEST_F(HelpTest, ContentsOpensAtTheNumberedTopicAndChoosingAnotherShowsIt) {
  ASSERT_TRUE(HelpCommand(nullptr, HelpFile(), HELP_CONTENTS, 10000));
  HWND wnd = ::FindWindowW(kHelpWindowClass, nullptr);
  ASSERT_NE(wnd, nullptr);
  HWND title = Child(wnd, L"Static", 1);
  HWND text = Child(wnd, L"Edit", 1);
  EXPECT_EQ(Text(title), L"Orvandel へようこそ");
  EXPECT_NE(Text(text).find(L"OrvanCfg.exe"), std::wstring::npos);

  // A second command reuses the window.
  ASSERT_TRUE(HelpCommand(nullptr, HelpFile(), HELP_CONTEXT, 10089));
  EXPECT_EQ(::FindWindowW(kHelpWindowClass, nullptr), wnd);
  EXPECT_EQ(Text(title), L"キャプション");
  HWND list = Child(wnd, L"ListBox");
  ::SendMessageW(list, LB_SETCURSEL, 0, 0);
  ::SendMessageW(wnd, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  EXPECT_EQ(Text(title), L"Orvandel へようこそ");

  // An unknown number: the contents start at the first topic; "exactly that topic" fails.
  EXPECT_TRUE(HelpCommand(nullptr, HelpFile(), HELP_CONTENTS, 4242));
  EXPECT_EQ(Text(title), L"Orvandel へようこそ");
  EXPECT_FALSE(HelpCommand(nullptr, HelpFile(), HELP_CONTEXT, 4242));
}

TEST_F(HelpTest, ControlHelpPopsUpUnderTheControlInTooltipColoursAndAClickCloses) {
  HWND owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 100, 100, 300,
                                 200, nullptr, nullptr, nullptr, nullptr);
  HWND control = ::CreateWindowExW(0, L"BUTTON", L"control", WS_CHILD | WS_VISIBLE, 20, 30, 80,
                                   24, owner, nullptr, nullptr, nullptr);
  ASSERT_TRUE(ShowControlHelp(control, HelpFile(), 10089));
  HWND popup = ::FindWindowW(kHelpPopupClass, nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup), L"キャプション");
  RECT at{}, shown{};
  ::GetWindowRect(control, &at);
  ::GetWindowRect(popup, &shown);
  EXPECT_EQ(shown.left, at.left);
  EXPECT_EQ(shown.top, at.bottom + 2);
  EXPECT_GT(shown.bottom - shown.top, 40);  // title and text

  // Pixels: the tooltip background, and text drawn on it, once the screen shows the popup.
  ::UpdateWindow(popup);
  const COLORREF background = ::GetSysColor(COLOR_INFOBK);
  COLORREF corner = 0;
  int inked = 0;
  PumpUntil([&] {
    HDC screen = ::GetDC(nullptr);
    corner = ::GetPixel(screen, shown.left + 3, shown.top + 3);
    inked = 0;
    for (int y = shown.top + 2; y < shown.bottom - 2; y += 2) {
      for (int x = shown.left + 2; x < shown.right - 2; x += 3) {
        if (::GetPixel(screen, x, y) != background) ++inked;
      }
    }
    ::ReleaseDC(nullptr, screen);
    return corner == background && inked > 20;
  }, 10000);
  EXPECT_EQ(corner, background);
  EXPECT_GT(inked, 20);

  ::SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  EXPECT_FALSE(::IsWindow(popup));

  // A number without a topic still answers, and says so.
  EXPECT_FALSE(ShowControlHelp(control, HelpFile(), 4242));
  popup = ::FindWindowW(kHelpPopupClass, nullptr);
  ASSERT_NE(popup, nullptr);
  ::SendMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(::IsWindow(popup));
  ::DestroyWindow(owner);
}

TEST_F(HelpTest, MissingDocumentIsToldToTheUser) {
  // The message box is modal: a helper thread answers it once it appears, and stops looking
  // when the command has returned without one.
  std::atomic<bool> sawBox{false}, returned{false};
  std::thread answer([&] {
    HWND box = nullptr;
    orv::test::PollUntil([&] { return returned || (box = ::FindWindowW(L"#32770", L"ヘルプ")) != nullptr; },
                         60000);
    if (box) {
      sawBox = true;
      ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
  });
  EXPECT_FALSE(HelpCommand(nullptr, L"C:\\nowhere\\Orvan.HLP", HELP_FINDER, 0));
  returned = true;
  answer.join();
  EXPECT_TRUE(sawBox);
  EXPECT_EQ(::FindWindowW(kHelpWindowClass, nullptr), nullptr);
}

}  // namespace
}  // namespace orv::help
