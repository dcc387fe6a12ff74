// The version box opened from a form: centred over it, showing the version, closed by OK or
// Escape, and a new window every time it opens.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "configurator/about/FormAbout.h"
#include "forms/Dpi.h"
#include "forms/Form.h"
#include "tests/wine/common/MessagePump.h"

namespace orv::configurator {
namespace {

class OwnerForm : public forms::Form {
 public:
  explicit OwnerForm(forms::Application& app) : forms::Form(app) {
    forms::FormParams p;
    p.className = L"OrvAboutOwner";
    p.caption = L"owner";
    p.width = 600;
    p.height = 440;
    CreateForm(p);
    Show();
  }
};

std::wstring TextOf(HWND wnd) {
  wchar_t text[256] = L"";
  ::GetWindowTextW(wnd, text, 256);
  return text;
}

// Looks at the box from a second thread while it runs modally, then closes it. Both sides
// are bounded: when the box does not show, or does not go after closing, the visitor says
// so and ends the modal loop itself (WM_QUIT), so that the test fails instead of waiting.
struct BoxVisit {
  HWND box = nullptr;
  std::wstring caption;
  bool versionShown = false;
  RECT rect{};
  // The title row's last two labels, as drawn on the screen: their rectangles, and the
  // width of their ink against the width of the whole text drawn in the same font.
  RECT platformRect{}, versionRect{}, frameRect{};
  int platformInk = 0, platformFull = 0, versionInk = 0, versionFull = 0;
  std::string problem;  // empty when the box showed and went as it should
};

// A named CALLBACK: a lambda would have the default calling convention, which is not the
// 32-bit edition's stdcall.
BOOL CALLBACK NoteVersion(HWND child, LPARAM p) {
  auto* v = reinterpret_cast<BoxVisit*>(p);
  if (TextOf(child) == kAboutVersion) v->versionShown = true;
  return TRUE;
}

struct TextSearch {
  std::wstring text;
  HWND found;
};

BOOL CALLBACK MatchText(HWND child, LPARAM p) {
  auto* search = reinterpret_cast<TextSearch*>(p);
  if (TextOf(child) != search->text) return TRUE;
  search->found = child;
  return FALSE;
}

HWND ChildWithText(HWND parent, const std::wstring& text) {
  TextSearch search{text, nullptr};
  ::EnumChildWindows(parent, MatchText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Columns from the first to the last one holding a pixel other than `background` in the
// `width` x `height` picture of `dc`; 0 when there is none.
int InkWidth(HDC dc, int width, int height, COLORREF background) {
  int first = -1, last = -1;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (::GetPixel(dc, x, y) == background) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return first < 0 ? 0 : last - first + 1;
}

// The ink of `label` as the screen shows it, and of its whole text drawn unclipped in the
// label's font.
void MeasureInk(HWND label, int& onScreen, int& whole) {
  RECT r;
  ::GetWindowRect(label, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 600, 60);
  HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  onScreen = InkWidth(memory, w, h, ::GetPixel(memory, 0, 0));

  RECT all{0, 0, 600, 60};
  ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  DWORD_PTR font = 0;
  ::SendMessageTimeoutW(label, WM_GETFONT, 0, 0, SMTO_ABORTIFHUNG, 5000, &font);
  HGDIOBJ oldFont = ::SelectObject(memory, reinterpret_cast<HFONT>(font));
  const std::wstring text = TextOf(label);
  ::SetBkMode(memory, TRANSPARENT);
  ::TextOutW(memory, 100, 10, text.c_str(), static_cast<int>(text.size()));
  whole = InkWidth(memory, 600, 60, RGB(255, 255, 255));
  ::SelectObject(memory, oldFont);
  ::SelectObject(memory, oldBitmap);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
}

constexpr DWORD kBound = 20000;

BoxVisit VisitAndClose(bool byEscape, DWORD modalThread) {
  BoxVisit visit;
  HWND seen = nullptr;
  ::orv::test::PollUntil([&] {
    seen = ::FindWindowW(TFormAbout::kClassName, nullptr);
    return seen && ::IsWindowVisible(seen);
  }, kBound);
  if (!seen || !::IsWindowVisible(seen)) {
    visit.problem = seen ? "the box was made but not shown within 20 s" : "no box within 20 s";
    if (seen) ::PostMessageW(seen, WM_COMMAND, IDCANCEL, 0);
    else ::PostThreadMessageW(modalThread, WM_QUIT, 0, 0);
    return visit;
  }
  visit.box = seen;
  // ORV_SHOT_PAUSE_MS=n leaves the box on the screen for a screenshot.
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::Sleep(std::atoi(pause));
  visit.caption = TextOf(visit.box);
  ::GetWindowRect(visit.box, &visit.rect);
  ::EnumChildWindows(visit.box, NoteVersion, reinterpret_cast<LPARAM>(&visit));
  if (HWND platform = ChildWithText(visit.box, L"for Win32"), version = ChildWithText(visit.box, kAboutVersion);
      platform && version) {
    ::GetWindowRect(platform, &visit.platformRect);
    ::GetWindowRect(version, &visit.versionRect);
    ::GetWindowRect(::GetParent(version), &visit.frameRect);
    // Drawn by the box's own thread: the ink is there once the label has been painted.
    ::orv::test::PollUntil([&] {
      MeasureInk(version, visit.versionInk, visit.versionFull);
      return visit.versionInk > 0;
    }, kBound);
    MeasureInk(platform, visit.platformInk, visit.platformFull);
  }
  if (byEscape) {
    ::PostMessageW(visit.box, WM_COMMAND, IDCANCEL, 0);
  } else {
    // Sent, not posted: the modal loop must end even though no message of its own queue
    // follows the click.
    HWND ok = ::FindWindowExW(visit.box, nullptr, L"Button", L"OK");
    ::SendMessageW(ok, BM_CLICK, 0, 0);
  }
  if (!::orv::test::PollUntil([&] { return !::IsWindow(visit.box); }, kBound)) {
    visit.problem = "closed, but the modal loop did not end within 20 s";
    ::PostThreadMessageW(modalThread, WM_QUIT, 0, 0);
  }
  return visit;
}

TEST(AboutBox, CentredOverItsOwnerWithTheVersionAndNewEachTime) {
  forms::Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"about test"));
  auto& owner = app.Own<OwnerForm>(app);
  ASSERT_TRUE(::orv::test::PumpUntil([&] { return ::IsWindowVisible(owner.Handle()) != FALSE; }, kBound));

  HWND first = nullptr;
  for (bool byEscape : {false, true}) {
    BoxVisit visit;
    std::thread visitor([&, self = ::GetCurrentThreadId()] { visit = VisitAndClose(byEscape, self); });
    int result = TFormAbout::ShowModalOnce(app, owner.Handle());
    visitor.join();
    ASSERT_EQ(visit.problem, "") << "closed by " << (byEscape ? "Escape" : "OK");
    ASSERT_NE(visit.box, nullptr);
    EXPECT_EQ(result, byEscape ? IDCANCEL : IDOK);
    EXPECT_EQ(visit.caption, L"バージョン情報");
    EXPECT_TRUE(visit.versionShown);
    EXPECT_EQ(visit.rect.right - visit.rect.left, 340);
    EXPECT_EQ(visit.rect.bottom - visit.rect.top, 180);
    RECT o;
    ::GetWindowRect(owner.Handle(), &o);
    EXPECT_NEAR((visit.rect.left + visit.rect.right) / 2, (o.left + o.right) / 2, 1);
    EXPECT_NEAR((visit.rect.top + visit.rect.bottom) / 2, (o.top + o.bottom) / 2, 1);
    // "for Win32" and the version side by side inside the frame, each shown in full.
    EXPECT_LE(visit.platformRect.right, visit.versionRect.left);
    EXPECT_LT(visit.versionRect.right, visit.frameRect.right);
    EXPECT_GT(visit.versionFull, 0);
    EXPECT_EQ(visit.versionInk, visit.versionFull) << "the version is cut off";
    EXPECT_GT(visit.platformFull, 0);
    EXPECT_EQ(visit.platformInk, visit.platformFull) << "\"for Win32\" is cut off";
    // Closed means gone: the next opening makes a new window.
    EXPECT_FALSE(::IsWindow(visit.box));
    EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
    if (first) {
      EXPECT_FALSE(::IsWindow(first));
    }
    first = visit.box;
  }
}

// The character height (without leading) of the window's font.
int FontHeight(HWND wnd) {
  LOGFONTW lf{};
  ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(wnd, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  return lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
}

struct ChildList {
  std::vector<HWND> all;
};

BOOL CALLBACK CollectChild(HWND child, LPARAM p) {
  reinterpret_cast<ChildList*>(p)->all.push_back(child);
  return TRUE;
}

// The box made at each scale (the settings program makes it anew for every showing, at the
// scale of the moment): the OK button at its scaled size, the version shown in full in its
// designed font scaled, and the banner's gradient filling its scaled place. (The layout
// table of tests/wine/configurator checks that nothing is cut off.)
TEST(AboutBox, DrawnFromItsDesignAtEveryScale) {
  forms::Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"about scale test"));
  auto& owner = app.Own<OwnerForm>(app);
  forms::ScopedUiDpi restore(forms::UiDpi());  // the scale as it was, afterwards
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    forms::SetUiDpi(dpi);
    auto& box = app.Own<TFormAbout>(app);
    ASSERT_TRUE(box.Create(owner.Handle()));
    box.Show();
    HWND wnd = box.Handle();
    HWND version = box.VersionLabel().Handle();

    ChildList children;
    ::EnumChildWindows(wnd, CollectChild, reinterpret_cast<LPARAM>(&children));
    HWND ok = ::FindWindowExW(wnd, nullptr, L"Button", L"OK");
    ASSERT_NE(ok, nullptr);
    RECT okRect;
    ::GetWindowRect(ok, &okRect);
    EXPECT_NEAR(okRect.bottom - okRect.top, forms::Scale(22), 1);
    EXPECT_EQ(FontHeight(version), forms::Scale(12));

    // The banner: the panel of its scaled size inside the frame.
    HWND banner = nullptr;
    for (HWND child : children.all) {
      RECT r;
      ::GetWindowRect(child, &r);
      if (::GetParent(child) != wnd && r.right - r.left == forms::Scale(88) &&
          r.bottom - r.top == forms::Scale(31))
        banner = child;
    }
    ASSERT_NE(banner, nullptr);
    RECT b;
    ::GetWindowRect(banner, &b);

    // As drawn on the screen, once the box has painted: the version in full, and the
    // banner's gradient reaching the far corner of its place (blue there, not the face).
    int ink = 0, whole = 0;
    COLORREF corner = 0;
    auto look = [&] {
      MeasureInk(version, ink, whole);
      HDC screen = ::GetDC(nullptr);
      corner = ::GetPixel(screen, b.right - 2, b.bottom - 2);
      ::ReleaseDC(nullptr, screen);
      return whole > 0 && ink == whole && GetBValue(corner) > 150 && GetRValue(corner) < 60;
    };
    ::orv::test::PumpUntil(look, kBound);
    EXPECT_GT(whole, 0);
    EXPECT_EQ(ink, whole) << "the version is cut off";
    EXPECT_GT(GetBValue(corner), 150) << "the banner does not fill its place";
    EXPECT_LT(GetRValue(corner), 60) << "the banner does not fill its place";

    // ORV_SHOT_PAUSE_MS=n leaves the box on the screen for a screenshot.
    if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::orv::test::PumpFor(std::atoi(pause));
    app.Free(box);
  }
}

}  // namespace
}  // namespace orv::configurator
