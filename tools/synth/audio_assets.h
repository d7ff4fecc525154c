#pragma once
// The sounds compiled into a program that links moxian_audio_assets. Each one is the resource
// ":/audio/<name>.wav".

#include <span>
#include <string_view>

namespace assets {

std::span<const std::string_view> AudioNames();

}  // namespace assets
