/*
 * Reads controls that live in another process. Their messages take pointers that are used inside
 * the owning process, so each reader allocates a RemoteBlock in that process and writes the query
 * structure at its start. Any text buffer is pointed at kTextOffset within the same block. The
 * reader then sends the message with the block's remote address and reads the answer back. The
 * block is freed when the reader returns, and rectangles are mapped from the control's client
 * coordinates to the screen before they are returned.
 */
#include "tests/wine/configurator/RemoteControls.h"

#include <functional>

namespace orv::test {
namespace {

// A block of memory inside the process that owns `wnd`.
class RemoteBlock {
 public:
  // Opens the process that owns `wnd` with just the memory rights needed and commits `size`
  // read/write bytes there; if either step fails the handle or address stays null, and since every
  // reader zeroes its local buffer first, a text read then comes back empty.
  RemoteBlock(HWND wnd, size_t size) : size_(size) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(wnd, &pid);
    process_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process_) address_ = ::VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
  }
  // MEM_RELEASE needs size 0 and frees the whole region; copying is deleted so the region is freed
  // and the handle closed exactly once.
  ~RemoteBlock() {
    if (address_) ::VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) ::CloseHandle(process_);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;

  // The returned pointer is an address in the other process: it is only passed in messages or to
  // Write/Read, never dereferenced here.
  char* At(size_t offset) const { return static_cast<char*>(address_) + offset; }
  void Write(const void* data, size_t size, size_t offset = 0) {
    ::WriteProcessMemory(process_, At(offset), data, size, nullptr);
  }
  void Read(void* data, size_t size, size_t offset = 0) const {
    ::ReadProcessMemory(process_, At(offset), data, size, nullptr);
  }

 private:
  size_t size_;
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

// The query structure sits at offset 0 and the text buffer starts at 1024, so a block holds 1024 +
// 260 * 2 = 1544 bytes; TVITEMW and LVITEMW both fit below the text.
constexpr size_t kTextOffset = 1024;
constexpr int kTextChars = 260;

}  // namespace

std::vector<RemoteNode> TreeNodes(HWND tree) {
  std::vector<RemoteNode> nodes;
  RemoteBlock block(tree, kTextOffset + kTextChars * sizeof(wchar_t));
  // Walks siblings through TVGN_NEXT and recurses into each node's first child before moving on,
  // which gives parents before children and depth + 1 for each level.
  std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
    for (; item; item = reinterpret_cast<HTREEITEM>(
                     ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
      TVITEMW query{};
      query.mask = TVIF_TEXT | TVIF_STATE | TVIF_HANDLE;
      query.hItem = item;
      // Only the overlay bits of the state are asked for, so answer.state carries nothing else.
      query.stateMask = TVIS_OVERLAYMASK;
      query.pszText = reinterpret_cast<wchar_t*>(block.At(kTextOffset));
      query.cchTextMax = kTextChars;
      block.Write(&query, sizeof query);
      ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(block.At(0)));
      TVITEMW answer{};
      block.Read(&answer, sizeof answer);
      wchar_t text[kTextChars] = {};
      block.Read(text, sizeof text, kTextOffset);
      // Forces a terminator so a label that filled all 260 characters still ends inside the
      // buffer.
      text[kTextChars - 1] = 0;
      // The overlay index sits in bits 8 to 11 and 0 means none: state 0x0200 gives 2 - 1 = 1, and
      // 0 gives -1.
      int overlay = static_cast<int>((answer.state & TVIS_OVERLAYMASK) >> 8) - 1;
      nodes.push_back({item, text, overlay, depth});
      walk(reinterpret_cast<HTREEITEM>(
               ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))),
           depth + 1);
    }
  };
  walk(reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)), 0);
  return nodes;
}

HTREEITEM TreeSelected(HWND tree) {
  // TVGN_CARET is the selected node; a tree without a selection gives null.
  return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

RECT TreeItemRect(HWND tree, HTREEITEM item) {
  RemoteBlock block(tree, sizeof(RECT));
  block.Write(&item, sizeof item);  // TVM_GETITEMRECT takes the node in the rectangle's place
  ::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(block.At(0)));
  RECT r{};
  block.Read(&r, sizeof r);
  ::MapWindowPoints(tree, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::wstring StatusText(HWND statusBar, int part) {
  RemoteBlock block(statusBar, 1024 * sizeof(wchar_t));
  ::SendMessageW(statusBar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(block.At(0)));
  wchar_t text[1024] = {};
  // Reads one character less than the local buffer, so its last character stays 0 and a longer
  // part text is cut at 1023 characters.
  block.Read(text, sizeof text - sizeof(wchar_t));
  return text;
}

RECT ListItemRect(HWND list, int row) {
  RemoteBlock block(list, sizeof(RECT));
  RECT r{};
  // LVM_GETITEMRECT reads which portion to measure from the rectangle's left field.
  r.left = LVIR_LABEL;
  block.Write(&r, sizeof r);
  ::SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(block.At(0)));
  block.Read(&r, sizeof r);
  ::MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::wstring ListText(HWND list, int row, int column) {
  RemoteBlock block(list, kTextOffset + kTextChars * sizeof(wchar_t));
  LVITEMW query{};
  query.iSubItem = column;
  query.pszText = reinterpret_cast<wchar_t*>(block.At(kTextOffset));
  query.cchTextMax = kTextChars;
  block.Write(&query, sizeof query);
  ::SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(block.At(0)));
  wchar_t text[kTextChars] = {};
  block.Read(text, sizeof text, kTextOffset);
  text[kTextChars - 1] = 0;
  return text;
}

std::vector<std::wstring> ListColumnTexts(HWND list, int column) {
  std::vector<std::wstring> texts;
  int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) texts.push_back(ListText(list, row, column));
  return texts;
}

int ListSelectedRow(HWND list) {
  // A start of -1 searches from the first row, so the first selected row is returned.
  return static_cast<int>(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

RECT ListHeaderRect(HWND list, int column) {
  // The header is its own child window, so the block is allocated through the header's handle.
  HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
  RemoteBlock block(header, sizeof(RECT));
  ::SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(block.At(0)));
  RECT r{};
  block.Read(&r, sizeof r);
  ::MapWindowPoints(header, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace orv::test
