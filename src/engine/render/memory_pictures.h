#pragma once
// Pictures made at run time (a downloaded avatar, a notice's picture, a test server's texture),
// named by a source that sprites then show like any file. Such names start with "memory:" so
// that they never meet a path. Main thread only.

#include <string_view>

#include "base/math.h"
#include "engine/resources/image_data.h"

namespace engine::render {

// Replaces any picture of that name; an empty name or picture is ignored.
void AddMemoryPicture(std::string_view source, const ImageData& image);
bool HasMemoryPicture(std::string_view source);
// Forgets a picture made at run time; items still showing it keep what they drew.
void RemoveMemoryPicture(std::string_view source);
// The size of any picture source (file, asset or memory) in item units; zero when it cannot be
// read.
base::Vec2 PictureSize(std::string_view source);

}  // namespace engine::render
