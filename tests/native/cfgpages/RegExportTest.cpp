// The registry export text of a small settings tree, byte for byte.
#include <gtest/gtest.h>
#include <iconv.h>

#include "core/cfgpages/RegExport.h"
#include "core/store/MemoryRegistry.h"

namespace orv::cfgpages {
namespace {

using store::RegValue;

// The CP932 bytes are converted to UTF-16LE with iconv into a buffer of four bytes per input plus
// four, and the bytes written are paired little-endian into text, dropping an odd trailing byte.
std::u16string Widen(const std::string& cp932) {
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  std::string in = cp932;
  std::string out(in.size() * 4 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  size_t rc = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  EXPECT_NE(rc, static_cast<size_t>(-1));
  std::u16string text;
  for (char* p = out.data(); p + 1 < op; p += 2)
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(p[0]) |
                                         static_cast<unsigned char>(p[1]) << 8));
  return text;
}

std::u16string U16(const std::string& utf8) {
  // ASCII widens byte by byte.
  std::u16string out;
  for (unsigned char c : utf8) out.push_back(c);
  return out;
}

// Sub-keys sort as text, so Groups\10 comes before Groups\2; values sort by name with the default
// value written as @ first.
TEST(RegExport, KeysValuesAndEscapes) {
  store::MemoryRegTree tree;
  auto* settings = tree.Create("\\Software\\Q\\O\\Settings");
  settings->values["SnapGridW"] = RegValue::Dword(0x12C);
  settings->values["Path"] = RegValue::Sz("C:\\a \"b\"");
  settings->values["Style"] = RegValue::Binary(std::string("\x02\xff", 2));
  settings->values[""] = RegValue::Sz("default");
  settings->values["Lines"] = RegValue::Sz("a\r\nb");
  tree.Create("\\Software\\Q\\O\\Groups\\10");
  tree.Create("\\Software\\Q\\O\\Groups\\2");
  auto registry = tree.Open();

  std::u16string text;
  ASSERT_TRUE(ExportKeyTree(*registry, "\\Software\\Q\\O", "HKEY_CURRENT_USER", Widen, text));
  // A string holding CR LF is written as hex(1) UTF-16LE with its zero terminator; other strings
  // escape backslash and quote; a dword is eight lower-case hex digits; keys without values still
  // appear.
  std::u16string expected = U16(
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Q\\O]\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Q\\O\\Groups]\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Q\\O\\Groups\\10]\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Q\\O\\Groups\\2]\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Q\\O\\Settings]\r\n"
      "@=\"default\"\r\n"
      "\"Lines\"=hex(1):61,00,0d,00,0a,00,62,00,00,00\r\n"
      "\"Path\"=\"C:\\\\a \\\"b\\\"\"\r\n"
      "\"SnapGridW\"=dword:0000012c\r\n"
      "\"Style\"=hex:02,ff\r\n\r\n");
  EXPECT_EQ(text, expected);
}

// Each of the 412 bytes is written as 41. Lines are at most 80 columns, each but the last ends in
// a backslash, and each following line begins with two spaces; about 1236 characters make more
// than ten lines.
TEST(RegExport, LongBinaryWrapsAt80Columns) {
  store::MemoryRegTree tree;
  tree.Create("\\K")->values["Record"] = RegValue::Binary(std::string(412, '\x41'));
  std::u16string text;
  ASSERT_TRUE(ExportKeyTree(*tree.Open(), "\\K", "HKEY_CURRENT_USER", Widen, text));
  size_t lines = 0, bytes = 0;
  size_t start = text.find(u"\"Record\"");
  ASSERT_NE(start, std::u16string::npos);
  for (size_t at = start; at < text.size();) {
    size_t end = text.find(u"\r\n", at);
    std::u16string line = text.substr(at, end - at);
    if (line.empty()) break;
    EXPECT_LE(line.size(), 80u) << lines;
    for (size_t i = 0; i + 1 < line.size(); ++i)
      if (line[i] == u'4' && line[i + 1] == u'1') ++bytes;
    ++lines;
    bool continued = line.back() == u'\\';
    if (!continued) break;
    EXPECT_EQ(text.substr(end + 2, 2), u"  ");
    at = end + 2;
  }
  EXPECT_EQ(bytes, 412u);
  EXPECT_GT(lines, 10u);
}

// CP932 key names and data come out through Widen as the same UTF-16 text, and a root key that is
// missing makes the export fail.
TEST(RegExport, JapaneseNamesAndMissingKey) {
  store::MemoryRegTree tree;
  tree.Create("\\K\\新しいｸﾞﾙｰﾌﾟ")->values["名前"] = RegValue::Sz("ＭＳ Ｐゴシック");
  std::u16string text;
  ASSERT_TRUE(ExportKeyTree(*tree.Open(), "\\K", "HKEY_CURRENT_USER", Widen, text));
  EXPECT_NE(text.find(u"[HKEY_CURRENT_USER\\K\\新しいｸﾞﾙｰﾌﾟ]\r\n"), std::u16string::npos);
  EXPECT_NE(text.find(u"\"名前\"=\"ＭＳ Ｐゴシック\"\r\n"), std::u16string::npos);

  EXPECT_FALSE(ExportKeyTree(*tree.Open(), "\\Nothing", "HKEY_CURRENT_USER", Widen, text));
}

// An import only adds: the replacing text first deletes every sub-key it writes again and
// the extra ones named (present or not), then writes the same tree as the plain export.
TEST(RegExport, ReplacingTreeDeletesItsKeysFirst) {
  store::MemoryRegTree tree;
  tree.Create("\\Software\\Q\\O\\Settings")->values["SnapGridW"] = RegValue::Dword(5);
  tree.Create("\\Software\\Q\\O\\Groups\\0")->values["Name"] = RegValue::Sz("A");
  auto registry = tree.Open();

  std::u16string plain, replacing;
  ASSERT_TRUE(ExportKeyTree(*registry, "\\Software\\Q\\O", "HKEY_CURRENT_USER", Widen, plain));
  ASSERT_TRUE(ExportReplacingKeyTree(*registry, "\\Software\\Q\\O", "HKEY_CURRENT_USER",
                                     {"Groups.saving", "Groups"}, Widen, replacing));
  const std::u16string head = U16("Windows Registry Editor Version 5.00\r\n\r\n");
  std::u16string expected = head + U16(
      "[-HKEY_CURRENT_USER\\Software\\Q\\O\\Groups]\r\n\r\n"
      "[-HKEY_CURRENT_USER\\Software\\Q\\O\\Settings]\r\n\r\n"
      "[-HKEY_CURRENT_USER\\Software\\Q\\O\\Groups.saving]\r\n\r\n") +
      plain.substr(head.size());
  // The deletions come first for the present sub-keys in sorted order, Groups then Settings, then
  // the extra names not yet deleted: Groups.saving is added although absent, while Groups is not
  // repeated.
  EXPECT_EQ(replacing, expected);

  EXPECT_FALSE(ExportReplacingKeyTree(*tree.Open(), "\\Nothing", "HKEY_CURRENT_USER", {}, Widen,
                                      replacing));
}

}  // namespace
}  // namespace orv::cfgpages
