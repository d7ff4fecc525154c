/*
 * Converts between raw bytes and Base64 text through QByteArray, dropping whitespace first because
 * the decoder runs in its strict mode.
 */
#include "base/base64.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>

namespace base {

std::string Base64Encode(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

std::optional<std::string> Base64Decode(std::string_view text) {
    QByteArray compact;
    compact.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        // The cast matters: isspace is undefined for a negative char, which bytes above 127 can
        // be.
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            compact.append(c);
        }
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    return decoded.decoded.toStdString();
}

}  // namespace base
