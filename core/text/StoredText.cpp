#include "core/text/StoredText.h"

namespace orv::text {

namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

StoredForm AsStored(const std::wstring& text, size_t caret, const EncodeText& encode,
                    const DecodeText& decode) {
  if (caret > text.size()) caret = text.size();
  if (caret > 0 && caret < text.size() && IsHighSurrogate(text[caret - 1])) ++caret;
  // The code page converts letter by letter: the part before the caret and the rest convert
  // on their own as they do within the whole.
  const std::wstring before = decode(encode(text.substr(0, caret)));
  const std::wstring after = decode(encode(text.substr(caret)));
  StoredForm form;
  form.text = before + after;
  form.caret = before.size();
  form.changed = form.text != text;
  return form;
}

}  // namespace orv::text
