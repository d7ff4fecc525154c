#include "harness/memory_picture.h"

#include <fmt/format.h>

#include <QImage>
#include <QString>

#include <cstdint>
#include <cstring>

#include "engine/render/picture_cache.h"
#include "engine/resources/image_data.h"

namespace Veltra::Demo {

namespace {

std::uint64_t gNextPicture = 0;

QImage ToImage(const engine::ImageData& data) {
    QImage picture(data.width, data.height, QImage::Format_RGBA8888);
    for (int row = 0; row < data.height; ++row) {
        std::memcpy(picture.scanLine(row),
                    data.rgba.data() + static_cast<std::size_t>(row) * data.width * 4,
                    static_cast<std::size_t>(data.width) * 4);
    }
    return picture;
}

}  // namespace

const std::string& MemoryPicture::Put(const engine::ImageData& picture) {
    Release();
    mSource = fmt::format("memory:harness/picture-{}", gNextPicture++);
    engine::render::AddMemoryPicture(QString::fromStdString(mSource), ToImage(picture));
    return mSource;
}

void MemoryPicture::Release() {
    if (!mSource.empty()) {
        engine::render::RemoveMemoryPicture(QString::fromStdString(mSource));
        mSource.clear();
    }
}

}  // namespace Veltra::Demo
