#include "tests/wine/resident/DragFixture.h"

#include <cstdio>

#include "tests/wine/common/MessagePump.h"

namespace orv::test {

std::wstring DisplayText(HWND display) {
  HWND panel = ::FindWindowExW(display, nullptr, nullptr, nullptr);
  wchar_t text[128] = L"";
  if (panel) ::GetWindowTextW(panel, text, 128);
  return text;
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += static_cast<char>(c);
  return out;
}

void DraggedWindowTest::TearDown() {
  if (HasFailure() && resident_) {
    for (const std::string& line : resident_->Lines()) std::printf("  trace: %s\n", line.c_str());
  }
  host_.Close();
  if (resident_) CloseResident(*resident_);
  ResidentTest::TearDown();
}

void DraggedWindowTest::StartWithWindow(const std::wstring& create) {
  resident_ = Start();
  ASSERT_TRUE(resident_->WaitForLine("start hooks=1 wndproc=1 cbt=1"));
  ASSERT_TRUE(resident_->WaitForLine("checkversion"));  // the start's own reload is done
  display_ = FindResidentWindow();
  ASSERT_TRUE(host_.ok());
  wnd_ = host_.CreateWindowCommand(create);
  ASSERT_NE(wnd_, nullptr);
  // The creation's events have reached the resident and been handled.
  ASSERT_TRUE(host_.PingPosted(5000));
  CaughtUp(*resident_);
}

void DraggedWindowTest::WaitForDragEnd() {
  const std::string end = "drag end h=" + TraceHandle(wnd_);
  ASSERT_TRUE(PumpUntil([&] { return resident_->LinesWith(end).size() > dragEnds_; }, kLineMs))
      << "no end of drag " << dragEnds_ + 1;
  ++dragEnds_;
  // The snap is given after that line is written: once a later command is handled the
  // resident has given it; the host takes it (a sent message) before it answers a ping.
  CaughtUp(*resident_);
  ASSERT_TRUE(host_.PingPosted(5000));
}

}  // namespace orv::test
