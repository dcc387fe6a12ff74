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
// line after a backslash. ExportReplacingKeyTree puts "[-key]" lines before the tree, which
// the editor reads as "delete this key with everything below it". The file is UTF-16 little-endian with a byte-order mark, as the
// editor writes it; the caller adds the mark and writes the bytes.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// The same tree, written to replace what is there when imported rather than merge with it
// (an import only adds keys and values): before the tree, the text deletes each sub-key of
// `path` that it then writes whole, and each of `alsoDeleted` (sub-key names of `path` the
// tree may not hold), each as a "[-key]" line of its own.
bool ExportReplacingKeyTree(store::Registry& registry, const std::string& path,
                            const std::string& rootName, const std::vector<std::string>& alsoDeleted,
                            const WidenCp932& widen, std::u16string& text);

}  // namespace orv::cfgpages
