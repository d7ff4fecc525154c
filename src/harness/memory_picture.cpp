/*
 * Keeps at most one picture registered per holder, under an address numbered by a process-wide
 * counter.
 */
#include "harness/memory_picture.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/render/memory_pictures.h"
#include "engine/resources/image_data.h"

namespace Veltra::Demo {

namespace {

std::uint64_t gNextPicture = 0;

}  // namespace

const std::string& MemoryPicture::Put(const engine::ImageData& picture) {
    // Must come before mSource is overwritten, or the old picture would stay registered with no
    // address left to remove it.
    Release();
    mSource = fmt::format("memory:harness/picture-{}", gNextPicture++);
    engine::render::AddMemoryPicture(mSource, picture);
    return mSource;
}

void MemoryPicture::Release() {
    if (!mSource.empty()) {
        engine::render::RemoveMemoryPicture(mSource);
        mSource.clear();
    }
}

}  // namespace Veltra::Demo
