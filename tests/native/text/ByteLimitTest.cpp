/*
 * Tests FitChange and FittingStart, which keep a text within a byte limit using a byte-counting
 * function passed in. Here the counter is Cp932Bytes and the limit is 128 bytes. Each ChangeCase
 * gives the text before and after an edit, with the caret, and expects the kept text, the kept
 * caret and whether the edit was refused. The loop also checks that changed is set exactly when
 * the kept text differs from the edit, and that the kept text never passes the limit.
 */
#include "core/text/ByteLimit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orv::text::FitChange;
using orv::text::FittingStart;

constexpr size_t kLimit = 128;

// Code page 932's sizes for the letters used here: ASCII and half-width kana take one
// byte, other letters two; each half of a surrogate pair counts one (a pair becomes "?"
// or is refused, never half kept).
size_t Cp932Bytes(const std::wstring& text) {
  size_t n = 0;
  // For example, L"aあｶ" counts 1 + 2 + 1 = 4 bytes.
  for (wchar_t c : text) n += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xD800 && c <= 0xDFFF)) ? 1 : 2;
  return n;
}

// Concatenates n copies of s; an n of 0 gives the empty text.
std::wstring Times(size_t n, const std::wstring& s) {
  std::wstring out;
  while (n--) out += s;
  return out;
}

// A high surrogate followed by a low one: a single letter that Cp932Bytes counts as two bytes.
const std::wstring kSurrogatePair{static_cast<wchar_t>(0xD842), static_cast<wchar_t>(0xDFB7)};

struct ChangeCase {
  const char* name;
  std::wstring before;
  std::wstring after;  // the box's text after the user's change
  size_t caret;        // the caret after the change
  std::wstring kept;   // the text the box is left with
  size_t keptCaret;
  bool refused;
};

TEST(FitChange, KeepsTheBoxWithinTheLimitAndCutsOnlyAtLetterBoundaries) {
  // 1 + 63 × 2 = 127 bytes, one byte short of the limit, so a one-byte letter fits and a two-byte
  // one does not.
  const std::wstring a63 = L"a" + Times(63, L"あ");  // 127 bytes
  // For example, the paste case starts from 4 + 60 × 2 = 124 bytes. Its three two-byte letters
  // would make 130, so two are kept (128 bytes) and the caret moves back from 67 to 66.
  const ChangeCase cases[] = {
      {"a letter that fits is kept", a63, a63 + L"b", 65, a63 + L"b", 65, false},
      {"a two-byte letter on the last byte is refused", a63, a63 + L"あ", 65, a63, 64, true},
      {"a letter at 128 bytes is refused", a63 + L"b", a63 + L"bx", 66, a63 + L"b", 65, true},
      {"a paste keeps the letters that fit",
       L"aaaa" + Times(60, L"あ"), L"aaaa" + Times(60, L"あ") + L"いいい", 67,
       L"aaaa" + Times(60, L"あ") + L"いい", 66, false},
      {"a paste is cut before a letter that would be split",
       Times(62, L"あ") + L"a", Times(62, L"あ") + L"aいいい", 66, Times(62, L"あ") + L"aい", 64,
       false},
      {"a paste inside the text keeps what follows the caret", a63, L"aｶﾅ" + Times(63, L"あ"), 3,
       L"aｶ" + Times(63, L"あ"), 2, false},
      {"a paste over a selection replaces it with what fits", Times(64, L"あ"),
       L"かきくけ" + Times(62, L"あ"), 4, L"かき" + Times(62, L"あ"), 2, false},
      {"typing over a selection that would not fit leaves the selection",
       L"aa" + Times(63, L"あ"), L"あa" + Times(63, L"あ"), 1, L"aa" + Times(63, L"あ"), 0, true},
      {"the caret tells where among equal letters the paste went", Times(63, L"あ"),
       Times(65, L"あ"), 12, Times(64, L"あ"), 11, false},
      {"a surrogate pair is never halved", a63, a63 + kSurrogatePair, 66, a63, 64, true},
      {"a text set whole is cut to fit", L"", Times(70, L"あ"), 0, Times(64, L"あ"), 64, false},
      {"a text already too long is cut from its end", Times(70, L"あ"), Times(71, L"あ"), 71,
       Times(64, L"あ"), 64, false},
      {"a deletion within the limit stays", a63 + L"b", a63, 64, a63, 64, false},
  };
  for (const auto& c : cases) {
    auto fitted = FitChange(c.before, c.after, c.caret, kLimit, Cp932Bytes);
    EXPECT_EQ(fitted.text, c.kept) << c.name;
    EXPECT_EQ(fitted.caret, c.keptCaret) << c.name;
    EXPECT_EQ(fitted.refused, c.refused) << c.name;
    // Changed must be true exactly when the box's text was altered from the user's edit.
    EXPECT_EQ(fitted.changed, fitted.text != c.after) << c.name;
    EXPECT_LE(Cp932Bytes(fitted.text), kLimit) << c.name;
  }
}

TEST(FittingStart, EndsAtTheLastWholeLetterWithinTheLimit) {
  // 1 + 70 × 2 = 141 bytes. One letter and 63 two-byte letters make 127, and one more would make
  // 129.
  EXPECT_EQ(FittingStart(L"a" + Times(70, L"あ"), kLimit, Cp932Bytes), L"a" + Times(63, L"あ"));
  EXPECT_EQ(FittingStart(L"abc", kLimit, Cp932Bytes), L"abc");
  // With a limit of 3, "ab" plus the pair would be 4 bytes, and the pair cannot be split, so only
  // "ab" is left.
  EXPECT_EQ(FittingStart(L"ab" + kSurrogatePair, 3, Cp932Bytes), L"ab");
  // A two-byte letter over a one-byte limit leaves nothing.
  EXPECT_EQ(FittingStart(L"あ", 1, Cp932Bytes), L"");
}

}  // namespace
