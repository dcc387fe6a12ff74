/*
 * Writes registry-editor export text in UTF-16 by walking a store::Registry depth first. PutKey
 * writes a key's bracketed line, its values sorted with RegNameLess, a blank line, and then each
 * sub-key in turn. PutValue picks the quoted-string, dword or hex form for each value, and PutHex
 * wraps long byte lists. ExportReplacingKeyTree exports the tree first, then puts delete lines
 * between the header and the tree's body. Any failed open or read stops the walk with false.
 */
#include "core/cfgpages/RegExport.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <vector>

#include "core/store/MemoryRegistry.h"

namespace orv::cfgpages {

namespace {

using store::RegValue;

constexpr size_t kLineWidth = 80;
constexpr char kHeader[] = "Windows Registry Editor Version 5.00\r\n\r\n";

// Appends an ASCII text.
void Put(std::u16string& out, const char* ascii) {
  while (*ascii) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*ascii++)));
}

// A name or string in double quotes, with backslash and quote escaped.
std::u16string Quoted(const std::u16string& text) {
  std::u16string out = u"\"";
  for (char16_t c : text) {
    // Only backslash and quote are escaped; for example, a\b"c becomes "a\\b\"c".
    if (c == u'\\' || c == u'"') out.push_back(u'\\');
    out.push_back(c);
  }
  out.push_back(u'"');
  return out;
}

// The bytes of a UTF-16 text with its terminating zero, as the registry holds a string.
std::string Utf16Bytes(const std::u16string& text) {
  std::string bytes;
  for (char16_t c : text) {
    // Low byte first (little-endian); u'A' gives the bytes 41 00.
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  // Two zero bytes end the UTF-16 text, since the registry's string data holds the terminator.
  bytes.append(2, '\0');
  return bytes;
}

// `"name"=hex(t):xx,xx,...` wrapped as the registry editor wraps it: a line that would run
// past 80 columns ends with "\" and the list goes on after two blanks.
void PutHex(std::u16string& out, std::u16string line, uint32_t type, const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  // Binary values use the plain "hex:" prefix; any other type shows its number in hex, as in
  // "hex(2):".
  if (type == store::kRegBinary) {
    Put(line, "hex:");
  } else {
    char head[24];
    std::snprintf(head, sizeof head, "hex(%x):", static_cast<unsigned>(type));
    Put(line, head);
  }
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    line.push_back(static_cast<char16_t>(kDigits[b >> 4]));
    line.push_back(static_cast<char16_t>(kDigits[b & 15]));
    // No comma after the last byte, and no wrap is checked there.
    if (i + 1 == bytes.size()) break;
    line.push_back(u',');
    // Wraps after a comma once the line passes 76 characters, which leaves room for the backslash.
    // The first line's length includes the name and prefix, and continuation lines start with two
    // blanks.
    if (line.size() > kLineWidth - 4) {
      out += line;
      Put(out, "\\\r\n");
      line = u"  ";
    }
  }
  out += line;
  Put(out, "\r\n");
}

bool IsPlainString(const std::string& text) {
  // A string with CR or LF cannot stand on one quoted line, so it falls to the hex form.
  return text.find_first_of("\r\n") == std::string::npos;
}

void PutValue(std::u16string& out, const std::string& name, const RegValue& value,
              const WidenCp932& widen) {
  // The unnamed value is written as @, unquoted.
  std::u16string line = name.empty() ? std::u16string(u"@") : Quoted(widen(name));
  line.push_back(u'=');
  if (value.type == store::kRegSz && IsPlainString(value.data)) {
    out += line + Quoted(widen(value.data));
    Put(out, "\r\n");
  } else if (value.type == store::kRegDword && value.data.size() == 4) {
    uint32_t v = 0;
    // Bytes are read little-endian: 05 00 00 00 gives 5, written "dword:00000005".
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(value.data[i]);
    char digits[16];
    std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(v));
    out += line;
    Put(out, digits);
    Put(out, "\r\n");
  } else if (value.type == store::kRegSz || value.type == store::kRegExpandSz) {
    // Expandable and multi-line strings are widened to UTF-16 bytes before hex, the form in which
    // the registry holds them.
    PutHex(out, line, value.type, Utf16Bytes(widen(value.data)));
  } else {
    // Any other type is dumped as its raw stored bytes.
    PutHex(out, line, value.type, value.data);
  }
}

bool PutKey(std::u16string& out, store::Registry& registry, const std::string& path,
            const std::string& shownPath, const WidenCp932& widen) {
  std::unique_ptr<store::RegistryKey> key = registry.OpenKey(path, false);
  if (!key) return false;
  Put(out, "[");
  out += widen(shownPath);
  Put(out, "]\r\n");

  std::vector<std::string> names;
  if (!key->ValueNames(names)) return false;
  // Sorting makes the value order independent of the store's order.
  std::sort(names.begin(), names.end(), store::RegNameLess());
  for (const std::string& name : names) {
    RegValue value;
    if (!key->ReadValue(name, value)) return false;
    PutValue(out, name, value, widen);
  }
  Put(out, "\r\n");

  std::vector<std::string> subKeys;
  if (!key->SubKeyNames(subKeys)) return false;
  // The sub-key names are already copied, so this key is closed before descending.
  key.reset();  // one open key per level is enough
  for (const std::string& sub : subKeys)
    if (!PutKey(out, registry, path + "\\" + sub, shownPath + "\\" + sub, widen)) return false;
  return true;
}

}  // namespace

bool ExportReplacingKeyTree(store::Registry& registry, const std::string& path,
                            const std::string& rootName, const std::vector<std::string>& alsoDeleted,
                            const WidenCp932& widen, std::u16string& text) {
  text.clear();
  std::vector<std::string> deleted;
  {
    std::unique_ptr<store::RegistryKey> key = registry.OpenKey(path, false);
    // The current sub-keys come first; the tree will rewrite each of them whole.
    if (!key || !key->SubKeyNames(deleted)) return false;
  }
  for (const std::string& name : alsoDeleted)
    if (std::find(deleted.begin(), deleted.end(), name) == deleted.end()) deleted.push_back(name);

  std::u16string tree;
  // The tree is built before any output, so a failure here leaves text empty.
  if (!ExportKeyTree(registry, path, rootName, widen, tree)) return false;
  Put(text, kHeader);
  for (const std::string& name : deleted) {
    Put(text, "[-");
    // The shown path is rootName + path + "\" + name; for example, "HKEY_CURRENT_USER" +
    // "\Software\Quorvane\Orvandel" + "\Settings".
    text += widen(rootName + path + "\\" + name);
    Put(text, "]\r\n\r\n");
  }
  // Drops the tree's own header, which text already has, so the delete lines sit before the first
  // key.
  text += tree.substr(std::char_traits<char>::length(kHeader));
  return true;
}

bool ExportKeyTree(store::Registry& registry, const std::string& path,
                   const std::string& rootName, const WidenCp932& widen, std::u16string& text) {
  text.clear();
  Put(text, kHeader);
  // The root line shows rootName joined directly to path, which begins with a backslash.
  return PutKey(text, registry, path, rootName + path, widen);
}

}  // namespace orv::cfgpages
