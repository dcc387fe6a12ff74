// What a text typed into a box becomes once stored in code page 932 and read back: letters
// the code page lacks come back as '?' or as a look-alike. A box that shows this form at once
// shows exactly what will be stored.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace orv::text {

// The two conversions of the stored code page (the platform's own).
using EncodeText = std::function<std::string(const std::wstring&)>;
using DecodeText = std::function<std::wstring(const std::string&)>;

struct StoredForm {
  std::wstring text;     // the text as it will be read back
  size_t caret = 0;      // the caret's place in it: after the stored form of what preceded it
  bool changed = false;  // `text` differs from the text given
};

// The stored form of `text` with the caret at `caret` (clamped to the text; a caret between
// the halves of a surrogate pair counts as after the pair).
StoredForm AsStored(const std::wstring& text, size_t caret, const EncodeText& encode,
                    const DecodeText& decode);

}  // namespace orv::text
