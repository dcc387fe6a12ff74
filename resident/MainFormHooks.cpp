// The hook event messages of OrvMan31. Each is written to the trace as the resident
// decodes it; the drag tracking, snapping, reflection and following build on these
// handlers.
#include <string>

#include "core/text/TraceText.h"
#include "hooklib/HookMessages.h"
#include "resident/HookEventText.h"
#include "resident/MainForm.h"
#include "win/base/Cp932.h"
#include "win/base/Trace.h"

namespace orv::resident {
namespace {

using orv::forms::Handled;
using orv::forms::Message;

// The reported handle is the window's low 16 bits; the system accepts it as the handle.
HWND ReportedWindow(WPARAM wParam) { return reinterpret_cast<HWND>(wParam & 0xFFFF); }

std::string CaptionForTrace(HWND wnd) {
  wchar_t text[512];
  int length = ::GetWindowTextW(wnd, text, static_cast<int>(std::size(text)));
  return orv::text::QuoteForTrace(orv::win::Cp932FromWide(
      std::wstring_view(text, length > 0 ? static_cast<size_t>(length) : 0)));
}

void TraceEvent(const Message& msg) {
  if (!orv::win::TraceEnabled()) return;
  std::string line = DescribeHookEvent(msg.id, msg.wParam, static_cast<std::uint64_t>(msg.lParam));
  if (msg.id == orv::hook::WM_HOOK_SETTEXT) {
    line += " caption=" + CaptionForTrace(ReportedWindow(msg.wParam));
  }
  orv::win::TraceLine(line);
}

}  // namespace

void MainForm::BindHookMessages() {
  using namespace orv::hook;
  // Every event the window-message and CBT hooks report; the shell hook's redraw keeps the
  // default handling as the resident never registers that hook. The answer 0 matters for
  // WM_HOOK_CBTMOVESIZE: it is OR-ed into the CBT hook's result, and non-zero would refuse
  // the move or resize (no window is fixed until registered entries are applied).
  for (unsigned id : {WM_HOOK_MOVING, WM_HOOK_SIZING, WM_HOOK_ENTERSIZEMOVE, WM_HOOK_EXITSIZEMOVE,
                      WM_HOOK_SHOWWINDOW, WM_HOOK_SETTEXT, WM_HOOK_MINRESTORE, WM_HOOK_CBTMOVESIZE,
                      WM_HOOK_CREATED, WM_HOOK_DESTROY, WM_HOOK_ACTIVATE}) {
    On(id, [](const Message& msg) {
      TraceEvent(msg);
      return Handled(0);
    });
  }
}

}  // namespace orv::resident
