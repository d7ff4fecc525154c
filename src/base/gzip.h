#pragma once
// Compression in the gzip file format (header, deflate stream, CRC-32 and length), so other
// tools and HTTP peers read what we write and we read theirs.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/expected.h"

namespace base {

// zlib's default: the balance of speed and size that HTTP bodies use.
inline constexpr int kGzipDefaultLevel = 6;
// Far above any reply or save of this system, and low enough that a crafted stream that
// inflates a thousandfold cannot exhaust memory.
inline constexpr std::size_t kGunzipDefaultLimit = std::size_t{256} << 20;

// True when the bytes start with the gzip signature 1F 8B.
bool LooksGzipped(std::string_view bytes);

// One gzip member at the given level (0 to 9).
std::string GzipCompress(std::string_view bytes, int level = kGzipDefaultLevel);

// Every member of the stream, joined. Fails on a damaged or truncated stream, on bytes after it,
// and when the output would exceed the limit.
Expected<std::string, std::string> GzipDecompress(std::string_view bytes,
                                                  std::size_t limit = kGunzipDefaultLimit);

}  // namespace base
