#pragma once
// Digests of byte strings, as lower-case hexadecimal text, and the CRC-32 of zip and gzip.

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// 64 hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
// 32 hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// Continues a running checksum, so a long input can be fed in pieces; start from 0.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace base
