// The stored form of a typed text and where the caret goes in it, with a small stand-in for
// the code page: ASCII and 'あ' are kept, 'é' comes back as its look-alike 'e', anything else
// (a surrogate pair as one letter) as '?'.
#include <gtest/gtest.h>

#include "core/text/StoredText.h"

namespace orv::text {
namespace {

std::string Encode(const std::wstring& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c < 0x80) out.push_back(static_cast<char>(c));
    else if (c == L'あ') out += "\x82\xA0";
    else if (c == L'é') out.push_back('e');
    else {
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) ++i;
      out.push_back('?');
    }
  }
  return out;
}

std::wstring Decode(const std::string& bytes) {
  std::wstring out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\x82') {
      out.push_back(L'あ');
      ++i;
    } else {
      out.push_back(static_cast<wchar_t>(bytes[i]));
    }
  }
  return out;
}

TEST(StoredText, ShowsTheStoredLettersAndKeepsTheCaretAfterWhatWasTyped) {
  const std::wstring pair = L"\xD842\xDF9F";  // one letter outside the code page
  struct Case {
    const char* what;
    std::wstring text;
    size_t caret;
    std::wstring stored;
    size_t storedCaret;
  } const cases[] = {
      {"kept as typed", L"aあb", 2, L"aあb", 2},
      {"missing letter", L"a\x00A9" L"b", 2, L"a?b", 2},
      {"look-alike", L"caf\x00E9!", 4, L"cafe!", 4},
      {"pair before the caret", L"x" + pair + L"y", 3, L"x?y", 2},
      {"caret inside a pair", L"x" + pair + L"y", 2, L"x?y", 2},
      {"caret past the end", L"\x00A9", 9, L"?", 1},
      {"empty", L"", 0, L"", 0},
  };
  for (const Case& c : cases) {
    StoredForm form = AsStored(c.text, c.caret, Encode, Decode);
    EXPECT_EQ(form.text, c.stored) << c.what;
    EXPECT_EQ(form.caret, c.storedCaret) << c.what;
    EXPECT_EQ(form.changed, c.stored != c.text) << c.what;
  }
}

}  // namespace
}  // namespace orv::text
