// A key tree written in the registry editor's export format (version 5.00): the text that
// the editor itself writes for "export" and imports again when the file is opened. Our own
// writer, so that the backup needs no other program, no elevation, and can be checked.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Quorvane\Orvandel]
//
//   [HKEY_CURRENT_USER\Software\Quorvane\Orvandel\Settings]
//   "SnapGridW"=dword:00000005
//   "PosViewFontName"="ＭＳ Ｐゴシック"
//   "Bounds"=hex:64,00,00,00,...
//
// Keys come parent first, sub-keys in the registry's order; values sorted by name (the
// unnamed value first, as "@"). Lines end with CR LF; long hex lists continue on the next
// line after a backslash. The file is UTF-16 little-endian with a byte-order mark, as the
// editor writes it; the caller adds the mark and writes the bytes.
#pragma once

#include <functional>
#include <string>

#include "core/store/Registry.h"

namespace orv::cfgpages {

// Converts a code page 932 byte string to UTF-16.
using WidenCp932 = std::function<std::u16string(const std::string&)>;

// Writes the key at `path` of `registry` (a store path such as "\Software\Quorvane\Orvandel")
// with all its sub-keys and values, naming the root as `rootName` ("HKEY_CURRENT_USER").
// False when the key does not exist or a key or value cannot be read; `text` is then
// incomplete.
bool ExportKeyTree(store::Registry& registry, const std::string& path,
                   const std::string& rootName, const WidenCp932& widen, std::u16string& text);

}  // namespace orv::cfgpages
