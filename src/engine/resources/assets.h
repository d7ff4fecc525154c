#pragma once
// Assets compiled into the program, read by path under the asset root ("tables/items.json",
// "art/bg/mountains.svg"). Paths never leave the compiled-in tree.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::string> ReadAsset(std::string_view path);
bool AssetExists(std::string_view path);
// The files directly in a folder of assets, sorted, as paths under the asset root.
std::vector<std::string> ListAssets(std::string_view folder);
// The files in a folder of assets and in every folder below it, sorted by path.
std::vector<std::string> ListAssetsBelow(std::string_view folder);

}  // namespace engine
