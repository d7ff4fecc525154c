/*
 * Decodes an encoded picture through QImage and copies its pixels into a plain, tightly packed
 * RGBA buffer.
 */
#include "engine/resources/image_data.h"

#include <QImage>

#include <cstring>

namespace engine {

std::optional<ImageData> DecodeImage(std::span<const std::byte> bytes) {
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size()))) {
        return std::nullopt;
    }
    // Converting first gives each source format four bytes per pixel, which the row size below
    // relies on.
    image = image.convertToFormat(QImage::Format_RGBA8888);
    ImageData data;
    data.width = image.width();
    data.height = image.height();
    const auto rowBytes = static_cast<std::size_t>(data.width) * 4;
    data.rgba.resize(rowBytes * static_cast<std::size_t>(data.height));
    // Copying row by row keeps the result independent of QImage's own line stride.
    for (int y = 0; y < data.height; ++y) {
        std::memcpy(data.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    image.constScanLine(y), rowBytes);
    }
    return data;
}

}  // namespace engine
