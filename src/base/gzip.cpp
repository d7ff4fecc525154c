#include "base/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace base {

namespace {

// Window bits 15 plus 16 select the gzip wrapper instead of zlib's own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr std::size_t kBlock = std::size_t{16} * 1024;

// zlib counts input in 32-bit pieces; feeds the next piece of what is left.
void FeedInput(z_stream& stream, std::string_view& rest) {
    if (stream.avail_in == 0 && !rest.empty()) {
        const auto piece = std::min<std::size_t>(rest.size(), std::numeric_limits<uInt>::max());
        // zlib's interface is not const-correct; it never writes the input.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rest.data()));
        stream.avail_in = static_cast<uInt>(piece);
        rest.remove_prefix(piece);
    }
}

}  // namespace

bool LooksGzipped(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

std::string GzipCompress(std::string_view bytes, int level) {
    z_stream stream{};
    if (deflateInit2(&stream, std::clamp(level, 0, 9), Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::string out;
    std::array<Bytef, kBlock> block{};
    std::string_view rest = bytes;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        FeedInput(stream, rest);
        stream.next_out = block.data();
        stream.avail_out = static_cast<uInt>(block.size());
        result = deflate(&stream, rest.empty() && stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) {
            out.clear();
            break;
        }
        out.append(reinterpret_cast<const char*>(block.data()), block.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return out;
}

Expected<std::string, std::string> GzipDecompress(std::string_view bytes, std::size_t limit) {
    if (!LooksGzipped(bytes)) {
        return Unexpected(std::string("not gzip data"));
    }
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        return Unexpected(std::string("cannot start inflating"));
    }
    std::string out;
    std::array<Bytef, kBlock> block{};
    std::string_view rest = bytes;
    std::string error;
    while (error.empty()) {
        FeedInput(stream, rest);
        stream.next_out = block.data();
        stream.avail_out = static_cast<uInt>(block.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = block.size() - stream.avail_out;
        if (out.size() + produced > limit) {
            error = "inflates past the size limit";
            break;
        }
        out.append(reinterpret_cast<const char*>(block.data()), produced);
        if (result == Z_STREAM_END) {
            const std::string_view after(reinterpret_cast<const char*>(stream.next_in),
                                         stream.avail_in);
            if (after.empty() && rest.empty()) {
                break;
            }
            // gzip allows several members one after another; anything else is damage.
            if (!LooksGzipped(after.empty() ? rest : after)) {
                error = "unexpected bytes after the gzip stream";
            } else {
                inflateReset(&stream);
            }
        } else if (result == Z_BUF_ERROR && stream.avail_in == 0 && rest.empty()) {
            error = "truncated gzip stream";
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            error = stream.msg != nullptr ? stream.msg : "damaged gzip stream";
        }
    }
    inflateEnd(&stream);
    if (!error.empty()) {
        return Unexpected(std::move(error));
    }
    return out;
}

}  // namespace base
