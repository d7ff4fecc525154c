#pragma once
// A picture decoded from the bytes of a PNG, JPEG or other common file, as plain pixels, for code
// that must not see the GUI's image type.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct ImageData {
    int width = 0;
    int height = 0;
    // Row by row from the top, four bytes per pixel: red, green, blue, alpha (not premultiplied).
    std::vector<std::uint8_t> rgba;
};

// None when the bytes are no picture the program can read.
std::optional<ImageData> DecodeImage(std::span<const std::byte> bytes);

}  // namespace engine
