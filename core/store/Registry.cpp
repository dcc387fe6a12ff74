/*
 * Builds RegValues of the three types the store writes; Dword stores the low byte first, so
 * Dword(1) is the bytes 01 00 00 00, the form SavingCopyComplete compares against.
 */
#include "core/store/Registry.h"

#include <utility>

namespace orv::store {

RegValue RegValue::Dword(uint32_t value) {
  RegValue v;
  v.type = kRegDword;
  for (int i = 0; i < 4; ++i) v.data.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return v;
}

RegValue RegValue::Sz(std::string text) {
  RegValue v;
  v.type = kRegSz;
  v.data = std::move(text);
  return v;
}

RegValue RegValue::Binary(std::string bytes) {
  RegValue v;
  v.type = kRegBinary;
  v.data = std::move(bytes);
  return v;
}

}  // namespace orv::store
