/*
 * Draws a grid of colour cells and turns mouse and keyboard input into changes of two marks, a
 * foreground cell and a selection, both kept by marks_. Each marks_ call returns a MarkChange,
 * which Apply turns into redraws of the touched cells and an OnChange call when the foreground
 * changed. The geometry is trimmed to whole cells, and the window is resized to match, on
 * creation, on WM_SIZE and when the ordering changes. palette_ starts from the system's stock
 * palette.
 */
#include "components/colorpanel/ColorGridEx.h"

#include <windowsx.h>

#include "forms/Dpi.h"
#include "win/base/Handles.h"

namespace orv::components {

using colorgrid::GridKey;

namespace {

// The stock default palette: the system's 20 reserved colours.
colorgrid::Palette ReadDefaultPalette() {
  // The built-in copy stays unless all 20 stock entries are read.
  colorgrid::Palette palette = colorgrid::StandardDefaultPalette();
  PALETTEENTRY entries[20];
  auto stock = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
  if (stock && ::GetPaletteEntries(stock, 0, 20, entries) == 20) {
    for (size_t i = 0; i < 20; ++i)
      palette[i] = {entries[i].peRed, entries[i].peGreen, entries[i].peBlue, entries[i].peFlags};
  }
  return palette;
}

// ETO_OPAQUE with no text fills the rectangle with the background colour without making a brush;
// the DC keeps that colour afterwards.
void FillRectColor(HDC dc, const RECT& r, COLORREF color) {
  ::SetBkColor(dc, color);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

}  // namespace

// The geometry holds a placeholder 100 by 100 trim until Create or WM_SIZE trims it to the real
// size.
TColorGridEx::TColorGridEx(HINSTANCE instance)
    : forms::Window(instance), palette_(ReadDefaultPalette()),
      geometry_(colorgrid::TrimToCells(colorgrid::go4x4, 100, 100)) {
  BindMessages();
}

bool TColorGridEx::Create(HWND parent, int left, int top, int width, int height) {
  forms::WindowParams p;
  p.className = kClassName;
  p.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (tabStop_ ? WS_TABSTOP : 0);
  p.left = left;
  p.top = top;
  p.width = width;
  p.height = height;
  p.parentOrOwner = parent;
  p.classStyle = 0;
  if (!CreateHandle(p)) return false;
  // The requested size may not hold whole cells, so the window may be resized here to the trimmed
  // size.
  Trim(width, height);
  return true;
}

void TColorGridEx::BindMessages() {
  // Keeps arrow keys and characters out of the dialog's navigation so that HandleKey receives
  // them.
  On(WM_GETDLGCODE, [](const forms::Message&) { return forms::Handled(DLGC_WANTARROWS | DLGC_WANTCHARS); });
  // Nothing is erased here because Paint fills the whole client area itself.
  On(WM_ERASEBKGND, [](const forms::Message&) { return forms::Handled(1); });
  OnPaint([this](HDC dc) { Paint(dc); });
  On(WM_SIZE, [this](const forms::Message& m) {
    Trim(GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
    return forms::Handled();
  });
  On(WM_SETFOCUS, [this](const forms::Message&) {
    focused_ = true;
    // Only the selected cell shows focus, so only it is redrawn.
    RedrawCell(Selection());
    return forms::Handled();
  });
  On(WM_KILLFOCUS, [this](const forms::Message&) {
    focused_ = false;
    RedrawCell(Selection());
    return forms::Handled();
  });
  On(WM_MOUSEMOVE, [this](const forms::Message& m) {
    int cell = colorgrid::CellAt(geometry_, GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
    // A negative cell means the pointer lies outside every cell, which is ignored.
    if (cell >= 0) Apply(marks_.MouseMove(cell));
    return forms::Handled();
  });
  auto buttonDown = [this](const forms::Message& m) {
    int cell = colorgrid::CellAt(geometry_, GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
    // Double clicks count as left presses; right and middle presses move marks but start no click
    // and take no capture.
    bool left = m.id == WM_LBUTTONDOWN || m.id == WM_LBUTTONDBLCLK;
    if (cell >= 0) Apply(marks_.ButtonDown(cell, left));
    if (tabStop_) ::SetFocus(Handle());
    if (left) {
      leftDown_ = true;
      ::SetCapture(Handle());
    }
    return forms::Handled();
  };
  for (UINT id : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_MBUTTONDOWN})
    On(id, buttonDown);
  // OnClick fires only when the press began here and the release lies inside the client area.
  On(WM_LBUTTONUP, [this](const forms::Message& m) {
    bool wasDown = leftDown_;
    leftDown_ = false;
    if (::GetCapture() == Handle()) ::ReleaseCapture();
    POINT pt{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    RECT client;
    ::GetClientRect(Handle(), &client);
    if (wasDown && ::PtInRect(&client, pt) && OnClick) OnClick();
    return forms::Handled();
  });
  On(WM_CAPTURECHANGED, [this](const forms::Message&) {
    // Losing the capture elsewhere cancels the pending click.
    leftDown_ = false;
    return forms::Handled();
  });
  On(WM_KEYDOWN, [this](const forms::Message& m) {
    // OnKeyDown may claim a key first, which skips the grid's own handling.
    if (OnKeyDown && OnKeyDown(m.wParam)) return forms::Handled();
    return HandleKey(m.wParam) ? forms::Handled() : forms::NotHandled();
  });
}

bool TColorGridEx::HandleKey(WPARAM key) {
  const int columns = geometry_.columns(), rows = geometry_.rows();
  auto move = [&](GridKey k) { SetSelection(colorgrid::MoveSelection(k, Selection(), columns, rows)); };
  switch (key) {
    case VK_SPACE:
    case VK_RIGHT: move(GridKey::Next); return true;
    case VK_LEFT: move(GridKey::Previous); return true;
    case VK_HOME: move(GridKey::Home); return true;
    case VK_END: move(GridKey::End); return true;
    case VK_UP: move(GridKey::Up); return true;
    case VK_DOWN: move(GridKey::Down); return true;
    // F and Return pick the selected cell and fire OnClick even when the pick changed nothing.
    case 'F':
    case VK_RETURN: {
      colorgrid::MarkChange change = marks_.PickSelection();
      Apply(change);
      if (OnClick) OnClick();
      return true;
    }
    default:
      return false;
  }
}

void TColorGridEx::SetGridOrdering(colorgrid::TGridOrdering ordering) {
  geometry_.ordering = ordering;
  RECT r{};
  // With no window the rectangle stays 0 by 0, and the geometry is trimmed to that until Create
  // trims it again.
  if (Exists()) ::GetClientRect(Handle(), &r);
  Trim(r.right, r.bottom);
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TColorGridEx::Trim(int width, int height) {
  geometry_ = colorgrid::TrimToCells(geometry_.ordering, width, height);
  // SetWindowPos sends WM_SIZE, which calls Trim again with the trimmed size.
  if (Exists() && (geometry_.width != width || geometry_.height != height)) {
    ::SetWindowPos(Handle(), nullptr, 0, 0, geometry_.width, geometry_.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TColorGridEx::SetForegroundIndex(int cell) { Apply(marks_.SetForegroundIndex(cell)); }
void TColorGridEx::SetSelection(int cell) { Apply(marks_.SetSelection(cell)); }

void TColorGridEx::SetCtl3D(bool on) {
  ctl3d_ = on;
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TColorGridEx::SetTabStop(bool on) {
  tabStop_ = on;
  if (!Exists()) return;
  // Only the style bit changes; no redraw is requested.
  LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
  ::SetWindowLongPtrW(Handle(), GWL_STYLE, on ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

COLORREF TColorGridEx::ForegroundColor() const { return CellColor(ForegroundIndex()); }

RECT TColorGridEx::CellRect(int cell) const {
  colorgrid::CellRect c = colorgrid::CellBounds(geometry_, cell);
  return RECT{c.left, c.top, c.left + c.width, c.top + c.height};
}

// A negative old index means that mark did not move; the new selection is redrawn only when it
// changed.
void TColorGridEx::Apply(const colorgrid::MarkChange& change) {
  if (change.oldForeground >= 0) RedrawCell(change.oldForeground);
  if (change.oldSelection >= 0) RedrawCell(change.oldSelection);
  if (change.selectionChanged) RedrawCell(Selection());
  if (change.foregroundChanged && OnChange) OnChange();
}

void TColorGridEx::RedrawCell(int cell) {
  // Draws straight through a window DC instead of invalidating, so the cell changes at once; a
  // cell out of range or a missing window is ignored.
  if (!Exists() || cell < 0 || cell >= colorgrid::kCellCount) return;
  win::WindowDc dc(Handle());
  if (dc) DrawCell(dc.get(), cell, focused_ && cell == Selection());
}

void TColorGridEx::Paint(HDC dc) {
  RECT client;
  ::GetClientRect(Handle(), &client);
  FillRectColor(dc, client, ::GetSysColor(COLOR_BTNFACE));
  for (int cell = 0; cell < colorgrid::kCellCount; ++cell) DrawCell(dc, cell, false);
  // The selection is drawn again last, so its focus mark lies over the plain cell.
  if (focused_) DrawCell(dc, Selection(), true);
}

void TColorGridEx::DrawCell(HDC dc, int cell, bool highlight) {
  if (cell < 0 || cell >= colorgrid::kCellCount) return;
  RECT r = CellRect(cell);
  COLORREF color = CellColor(cell);
  // BF_ADJUST shrinks r to the inside of the sunken edge, so the swatch fills only the inner area.
  if (ctl3d_) {
    // A button-face outline, a sunken frame, then the swatch; the outline and the focus
    // mark's inset are designed one pixel wide.
    const int gap = forms::Scale(1);
    FillRectColor(dc, r, ::GetSysColor(COLOR_BTNFACE));
    ::InflateRect(&r, -gap, -gap);
    ::DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRectColor(dc, r, color);
    // The focus mark sits one more gap inside the swatch.
    if (highlight) {
      ::InflateRect(&r, -gap, -gap);
      ::SetTextColor(dc, RGB(0, 0, 0));
      ::SetBkColor(dc, RGB(255, 255, 255));
      ::DrawFocusRect(dc, &r);
    }
    return;
  }
  win::UniqueBrush brush(::CreateSolidBrush(color));
  win::SelectedObject pen(dc, ::GetStockObject(BLACK_PEN));
  win::SelectedObject fill(dc, brush.get());
  ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
  if (highlight) {
    // R2_NOT with a hollow brush inverts the outline just drawn; the inner rectangle, drawn after
    // the old mode is back, is a black outline because the hollow brush stays selected until the
    // block ends.
    int oldRop = ::SetROP2(dc, R2_NOT);
    win::SelectedObject hollow(dc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
    ::SetROP2(dc, oldRop);
    const int inset = forms::Scale(2);
    ::Rectangle(dc, r.left + inset, r.top + inset, r.right - inset, r.bottom - inset);
  }
}

}  // namespace orv::components
