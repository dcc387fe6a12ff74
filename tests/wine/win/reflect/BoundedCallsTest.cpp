// The bounded layer through which both programs reach other programs' windows: a window
// whose thread stops inside our call is left after the bound and skipped until it answers
// again, and the answer check handles what the asked thread sends us meanwhile. The
// windows belong to a second thread of this program, which can be made to stop exactly
// inside a style or position change.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "win/base/Handles.h"
#include "win/reflect/ApplyEntry.h"
#include "win/reflect/WindowCalls.h"

namespace orv::test {
namespace {

constexpr UINT kGo = WM_APP + 10;        // posted to the target: report to the caller
constexpr UINT kReport = WM_APP + 11;    // what the target sends the caller then
constexpr wchar_t kTargetClass[] = L"OrvBoundedTarget";

// A top-level window on a thread of its own.
class TargetThread {
 public:
  TargetThread() : ready_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
                   entered_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this] { Loop(); });
    ::WaitForSingleObject(ready_.get(), 10000);
  }
  ~TargetThread() {
    if (wnd_) ::PostMessageW(wnd_, WM_CLOSE, 0, 0);
    thread_.join();
  }
  HWND wnd() const { return wnd_; }
  std::atomic<DWORD> styleStallMs{0};  // slept inside WM_STYLECHANGING
  std::atomic<DWORD> posStallMs{0};    // slept inside WM_WINDOWPOSCHANGING
  HWND reportTo = nullptr;             // where kGo makes it send kReport
  HANDLE entered() const { return entered_.get(); }

 private:
  static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TargetThread*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
    if (self) {
      if (msg == WM_STYLECHANGING && self->styleStallMs) ::Sleep(self->styleStallMs);
      if (msg == WM_WINDOWPOSCHANGING && self->posStallMs) ::Sleep(self->posStallMs);
      if (msg == kGo) {
        // Busy for a moment, then it reports the way the hook library reports a destroyed
        // window: sent, and without handling what is sent to it meanwhile.
        ::SetEvent(self->entered_.get());
        ::Sleep(300);
        DWORD_PTR result = 0;
        ::SendMessageTimeoutW(self->reportTo, kReport, 0, 0, SMTO_BLOCK, 3000, &result);
        return 0;
      }
      if (msg == WM_CLOSE) {
        ::DestroyWindow(wnd);
        ::PostQuitMessage(0);
        return 0;
      }
    }
    return ::DefWindowProcW(wnd, msg, wParam, lParam);
  }
  void Loop() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kTargetClass;
    ::RegisterClassW(&wc);  // the second thread finds it registered already
    wnd_ = ::CreateWindowExW(0, kTargetClass, L"Target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150,
                             300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrW(wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetEvent(ready_.get());
    MSG m;
    while (::GetMessageW(&m, nullptr, 0, 0) > 0) ::DispatchMessageW(&m);
  }

  win::UniqueKernelHandle ready_, entered_;
  std::thread thread_;
  HWND wnd_ = nullptr;
};

RECT RectOf(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return r;
}

// A window of this thread that counts what it is sent.
class Receiver {
 public:
  Receiver() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &Receiver::Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"OrvBoundedReceiver";
    ::RegisterClassW(&wc);
    wnd_ = ::CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             wc.hInstance, nullptr);
  }
  ~Receiver() { ::DestroyWindow(wnd_); }
  HWND wnd() const { return wnd_; }
  static inline int reports = 0;

 private:
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == kReport) ++reports;
    return ::DefWindowProcW(w, m, wp, lp);
  }
  HWND wnd_;
};

TEST(BoundedCalls, AnswerCheckHandlesWhatTheAskedThreadSendsMeanwhile) {
  TargetThread target;
  Receiver receiver;
  target.reportTo = receiver.wnd();
  Receiver::reports = 0;
  ::PostMessageW(target.wnd(), kGo, 0, 0);
  ASSERT_EQ(::WaitForSingleObject(target.entered(), 10000), WAIT_OBJECT_0);
  // The target is inside its work and will send us its report before it reads our question.
  const ULONGLONG start = ::GetTickCount64();
  EXPECT_TRUE(win::Answers(target.wnd())) << "a live window was taken for a hung one";
  EXPECT_LT(::GetTickCount64() - start, static_cast<ULONGLONG>(win::kAnswerBoundMs))
      << "both sides waited for their bounds";
  EXPECT_EQ(Receiver::reports, 1);
}

TEST(BoundedCalls, StalledCallIsLeftAfterTheBoundAndTheWindowSkippedUntilItAnswers) {
  struct Case {
    const char* label;
    bool inStyleChange;  // else inside the position change of the placement
    std::uint8_t parts;
  };
  const Case cases[] = {
      {"style change", true, 8},                  // attributes
      {"placement", false, 1 | 2 | 4},            // display state, position and size
  };
  constexpr DWORD kStallMs = 4000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TargetThread target;
    orv::reflect::EntryValues values;
    values.parts = c.parts;
    values.attr = 0x3D & ~0x20;  // title bar, frame, system menu, minimise box: no maximise box
    values.x = 40;
    values.y = 50;
    values.w = 320;
    values.h = 240;
    (c.inStyleChange ? target.styleStallMs : target.posStallMs) = kStallMs;

    ULONGLONG start = ::GetTickCount64();
    const win::ApplyOutcome first = win::ApplyEntry(target.wnd(), values, win::ApplyOptions{});
    EXPECT_LT(::GetTickCount64() - start, 2ull * win::kAnswerBoundMs + 500)
        << "the caller waited for the stalled thread";
    EXPECT_NE(first.result, win::ApplyResult::kApplied);
    // While the earlier call is still inside it, the window is skipped without being asked.
    start = ::GetTickCount64();
    EXPECT_FALSE(win::Answers(target.wnd()));
    EXPECT_LT(::GetTickCount64() - start, static_cast<ULONGLONG>(win::kAnswerBoundMs) / 2);

    // The stall ends, the call left behind finishes, and the window answers again.
    target.styleStallMs = 0;
    target.posStallMs = 0;
    EXPECT_TRUE(Becomes([&] { return win::Answers(target.wnd()); }, true));
    if (c.inStyleChange) {
      EXPECT_EQ(::GetWindowLongW(target.wnd(), GWL_STYLE) & WS_MAXIMIZEBOX, 0);
    } else {
      EXPECT_EQ(RectOf(target.wnd()).left, 40);
    }
    EXPECT_EQ(win::ApplyEntry(target.wnd(), values, win::ApplyOptions{}).result,
              win::ApplyResult::kApplied);
  }
}

// A display state with attributes: the styles written back keep what the placement gave.
TEST(BoundedCalls, DisplayStateWithAttributesLeavesTheWindowInThatState) {
  struct Case {
    const char* label;
    std::uint8_t dispMode;
    bool startMaximised;
    bool zoomed, iconic;
  };
  const Case cases[] = {
      {"maximised", 2, false, true, false},
      {"normal, opened maximised", 0, true, false, false},
      {"minimised", 1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TargetThread target;
    HWND wnd = target.wnd();
    if (c.startMaximised) {
      ::ShowWindow(wnd, SW_MAXIMIZE);
      ASSERT_TRUE(Becomes([&] { return ::IsZoomed(wnd) != FALSE; }, true));
    }
    orv::reflect::EntryValues values;
    values.parts = 1 | 2 | 4 | 8;
    values.dispMode = c.dispMode;
    values.attr = 0x3D;
    values.x = 40;
    values.y = 50;
    values.w = 320;
    values.h = 240;
    ASSERT_EQ(win::ApplyEntry(wnd, values, win::ApplyOptions{}).result, win::ApplyResult::kApplied);
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(wnd, GWL_STYLE));
    EXPECT_EQ(::IsZoomed(wnd) != FALSE, c.zoomed);
    EXPECT_EQ((style & WS_MAXIMIZE) != 0, c.zoomed);
    EXPECT_EQ(::IsIconic(wnd) != FALSE, c.iconic);
    EXPECT_EQ((style & WS_MINIMIZE) != 0, c.iconic);
    EXPECT_TRUE(::IsWindowVisible(wnd));
    // Restored, it has the registered rectangle.
    ::ShowWindow(wnd, SW_RESTORE);
    const RECT r = RectOf(wnd);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right - r.left, 320);
    EXPECT_EQ(r.bottom - r.top, 240);
  }
}

}  // namespace
}  // namespace orv::test
