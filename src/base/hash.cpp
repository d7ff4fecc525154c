#include "base/hash.h"

#include <zlib.h>

#include <QCryptographicHash>

#include <algorithm>
#include <limits>

namespace base {

namespace {

std::string HexDigest(std::string_view bytes, QCryptographicHash::Algorithm algorithm) {
    QCryptographicHash hash(algorithm);
    hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return hash.result().toHex().toStdString();
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    return HexDigest(bytes, QCryptographicHash::Sha256);
}

std::string Md5Hex(std::string_view bytes) {
    return HexDigest(bytes, QCryptographicHash::Md5);
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
    // zlib takes at most 4 GiB a call.
    uLong running = crc;
    while (!bytes.empty()) {
        const auto piece = std::min<std::size_t>(bytes.size(), std::numeric_limits<uInt>::max());
        running =
            crc32(running, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
        bytes.remove_prefix(piece);
    }
    return static_cast<std::uint32_t>(running);
}

}  // namespace base
