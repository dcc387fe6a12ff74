// The layout checker of the Wine tests: what looks broken in a window and its visible
// descendants, so that a window laid out at one scale can be compared with the same window
// at another.
//
// What counts as broken:
// - "outside: <ctl> in <parent>": a visible control not wholly inside its parent's client
//   area.
// - "overlap: <a> / <b>": two visible sibling controls whose rectangles share pixels. A
//   sibling wholly inside a container sibling is not an overlap but a control placed in it:
//   containers are group boxes (BS_GROUPBOX and our TGroupBox), our panels (TPanel), frame
//   and rectangle statics (SS_*FRAME, SS_*RECT) and tab controls. Their z-order is not
//   looked at: a dialog makes its group box first, which puts the frame above the controls
//   in it, and a form may make it last; both draw the same, as a group box paints only its
//   frame and text. Anything else sharing pixels, or sticking out of a container, is an
//   overlap.
// - "clipped: <ctl> text needs WxH in WxH": a control's text does not fit it in the
//   control's own font (WM_GETFONT; the system font when it answers none). Push buttons
//   keep a border on each side; check boxes and radio buttons need their glyph and the gap
//   before the text beside it; statics that wrap and our own classes are measured wrapped
//   at their width (a word wider than the control, or lines taller, are clipped);
//   statics with an ellipsis style are not measured; edits only need their font's line
//   height; list boxes, list views, trees and combo boxes are not measured.
// A control is named by class and text, or by class and id when it has no text, or by
// class and its place among its parent's children of that class: "Button \"OK\"",
// "Edit #1002", "TPanel[2]". Names do not depend on the scale.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

namespace orv::test::layout {

// Everything that looks broken in `top` and its visible descendants, each as one line
// naming the controls by class and text (or id), stable across DPIs:
// "outside: <ctl> in <parent>", "overlap: <a> / <b>", "clipped: <ctl> text needs WxH in WxH".
std::vector<std::string> Findings(HWND top);

// The findings at another DPI that the 96-DPI layout did not already have. Findings are
// compared by what they name, not their figures: a text clipped at 96 DPI that is clipped
// by another amount at 192 is not new.
std::vector<std::string> NewFindings(const std::vector<std::string>& at96, const std::vector<std::string>& other);

// The size in pixels of a picture: an icon, a bitmap, an image list's images ({0, 0} for
// none).
SIZE IconSize(HICON icon);
SIZE BitmapSize(HBITMAP bitmap);
SIZE ImageListSize(HIMAGELIST list);

// The name a finding gives a window (see above).
std::string Name(HWND wnd);

// The scales the layout tables lay their windows out at: 96 (the baseline), 120, 144 and
// 192; ORV_SHOT_DPI=n: that one only (for a screenshot of a program started at that scale,
// whose fonts are made for it). Without the 96-DPI row, tables that compare a window with
// its baseline (the finder's, the help window's) fail in that mode: it is for pictures.
std::vector<int> TableDpis();
// ORV_SHOT_PAUSE_MS=n keeps the screen as it is that long, for a screenshot.
void PauseForShot();
// A window's client area's size.
SIZE ClientSize(HWND wnd);

// The findings as one text, a line each, for a test's failure message.
std::string Lines(const std::vector<std::string>& findings);

// What each visible window under `top` looks like (its rectangle in its parent, its client
// size, its font's height), keyed by its path of child indices and names.
std::map<std::string, std::string> Looks(HWND top);
// Where `got` differs from `want` by more than a pixel (or a window is missing), a line
// each: a window laid out again at another scale against one made at that scale.
std::vector<std::string> LookDifferences(const std::map<std::string, std::string>& want,
                                         const std::map<std::string, std::string>& got);

}  // namespace orv::test::layout
