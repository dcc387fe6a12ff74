/*
 * Converts a window entry to and from its fixed 412-byte record, using the offsets below and
 * helpers for the length-prefixed strings and the little-endian ints. Encoding starts from an
 * all-zero array, so unused text bytes stay 0. Decoding first copies the given bytes into such an
 * array, so every read stays within 412 bytes whatever the input's length.
 */
#include "core/store/WindowRecord.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace orv::store {

namespace {

constexpr size_t kCaptionAt = 0;
constexpr size_t kClassNameAt = 129;
constexpr size_t kDispModeAt = 258;
constexpr size_t kAttrAt = 259;
constexpr size_t kXAt = 260;
constexpr size_t kYAt = 264;
constexpr size_t kWAt = 268;
constexpr size_t kHAt = 272;
constexpr size_t kRectFlagsAt = 276;
constexpr size_t kReservedAt = 277;
constexpr size_t kEntryPartsAt = 280;
constexpr size_t kRefActionAt = 281;
constexpr size_t kOptionsAt = 282;
constexpr size_t kMemoAt = 283;
// Checks that the last field, Memo's length byte and its 128 text bytes starting at 283, ends
// exactly at 412.
static_assert(kMemoAt + 1 + kRecordTextMax == kWindowRecordSize, "record layout");

using Record = std::array<uint8_t, kWindowRecordSize>;

void PutText(Record& r, size_t at, const std::string& text) {
  // Longer text is cut, e.g. a 200-byte caption stores length 128 and its first 128 bytes, so the
  // length byte never exceeds 128.
  size_t n = text.size() < kRecordTextMax ? text.size() : kRecordTextMax;
  r[at] = static_cast<uint8_t>(n);
  std::memcpy(&r[at + 1], text.data(), n);
}

std::string GetText(const Record& r, size_t at) {
  // A stored length above 128 is capped so that the text read stays inside its own 129-byte field.
  size_t n = r[at] < kRecordTextMax ? r[at] : kRecordTextMax;
  return std::string(reinterpret_cast<const char*>(&r[at + 1]), n);
}

void PutInt(Record& r, size_t at, int32_t value) {
  auto u = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) r[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetInt(const Record& r, size_t at) {
  uint32_t u = 0;
  for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(r[at + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

}  // namespace

std::string EncodeWindowRecord(const settings::TEstablishWindowInfo& e) {
  Record r{};
  PutText(r, kCaptionAt, e.Caption);
  PutText(r, kClassNameAt, e.ClassName);
  r[kDispModeAt] = e.DispMode;
  r[kAttrAt] = e.Attr;
  PutInt(r, kXAt, e.Rect.X);
  PutInt(r, kYAt, e.Rect.Y);
  PutInt(r, kWAt, e.Rect.W);
  PutInt(r, kHAt, e.Rect.H);
  r[kRectFlagsAt] = e.Rect.RectFlags;
  // The reserved bytes come from the entry, which DecodeWindowRecord filled from the stored
  // record, so they survive a load followed by a save.
  for (size_t i = 0; i < 3; ++i) r[kReservedAt + i] = e.Rect.Reserved[i];
  r[kEntryPartsAt] = e.EntryParts;
  r[kRefActionAt] = e.RefAction;
  r[kOptionsAt] = e.Options;
  PutText(r, kMemoAt, e.Memo);
  return std::string(reinterpret_cast<const char*>(r.data()), r.size());
}

void DecodeWindowRecord(std::string_view record, settings::TEstablishWindowInfo& e) {
  Record r{};
  std::memcpy(r.data(), record.data(), record.size() < r.size() ? record.size() : r.size());
  e.Caption = GetText(r, kCaptionAt);
  e.ClassName = GetText(r, kClassNameAt);
  e.DispMode = r[kDispModeAt];
  e.Attr = r[kAttrAt];
  e.Rect.X = GetInt(r, kXAt);
  e.Rect.Y = GetInt(r, kYAt);
  e.Rect.W = GetInt(r, kWAt);
  e.Rect.H = GetInt(r, kHAt);
  e.Rect.RectFlags = r[kRectFlagsAt];
  for (size_t i = 0; i < 3; ++i) e.Rect.Reserved[i] = r[kReservedAt + i];
  e.EntryParts = r[kEntryPartsAt];
  e.RefAction = r[kRefActionAt];
  e.Options = r[kOptionsAt];
  e.Memo = GetText(r, kMemoAt);
}

}  // namespace orv::store
