// The stored form of a window entry: one REG_BINARY value of 412 bytes.
//
//   offset size
//     0    129  Caption: length byte L (0..128), then L bytes of text
//   129    129  ClassName, same form
//   258      1  DispMode
//   259      1  Attr
//   260     16  X, Y, W, H: int32 little-endian
//   276      1  RectFlags
//   277      3  reserved, written back as read
//   280      1  EntryParts
//   281      1  RefAction
//   282      1  Options
//   283    129  Memo, same form as Caption
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/settings/EstablishWindowInfo.h"

namespace orv::store {

constexpr size_t kWindowRecordSize = 412;
constexpr size_t kRecordTextMax = 128;  // longer strings are cut to their first 128 bytes

// The 412-byte record of the entry; the bytes after each string's text are 0.
std::string EncodeWindowRecord(const settings::TEstablishWindowInfo& entry);

// Sets the entry's stored fields from a record of at most 412 bytes; a shorter record
// reads its missing bytes as 0. A length byte above 128 counts as 128. Modified is left
// alone.
void DecodeWindowRecord(std::string_view record, settings::TEstablishWindowInfo& entry);

}  // namespace orv::store
