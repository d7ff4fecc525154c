#include "game/testing/art_sheet_screens.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/resources/assets.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"

namespace Tolvo {

namespace {

// Nine columns by twelve rows of small cells with their names fill a page.
constexpr std::size_t kPicturesPerPage = 108;
constexpr std::string_view kArtFolder = "art";

// Every picture below art/, as a path below it without the extension, sorted by folder.
std::vector<std::string> AllPictures() {
    std::vector<std::string> pictures;
    for (const std::string& path : engine::ListAssetsBelow(kArtFolder)) {
        const std::string_view view(path);
        if (!view.ends_with(".svg") && !view.ends_with(".png")) {
            continue;
        }
        pictures.emplace_back(
            view.substr(kArtFolder.size() + 1, view.size() - kArtFolder.size() - 5));
    }
    return pictures;
}

std::string FolderOf(const std::string& picture) {
    const auto slash = picture.rfind('/');
    return slash == std::string::npos ? std::string(kArtFolder)
                                      : fmt::format("{}/{}", kArtFolder, picture.substr(0, slash));
}

// The page as a template of its own: the page layout given its pictures as a list.
std::string PageSource(const std::vector<std::string>& pictures, std::size_t from, std::size_t to) {
    std::string list;
    for (std::size_t i = from; i < to; ++i) {
        list += fmt::format("{}\"{}\"", i == from ? "" : ", ", pictures[i]);
    }
    const std::string first = FolderOf(pictures[from]);
    const std::string last = FolderOf(pictures[to - 1]);
    const std::string heading = first == last ? first : fmt::format("{} - {}", first, last);
    return fmt::format("import QtQuick\nArtSheetAll {{ heading: \"{}\"; pictures: [{}] }}\n",
                       heading, list);
}

}  // namespace

void RegisterArtSheetScreens() {
    const std::vector<std::string> pictures = AllPictures();
    for (std::size_t from = 0, page = 1; from < pictures.size(); from += kPicturesPerPage, ++page) {
        const std::size_t to = std::min(pictures.size(), from + kPicturesPerPage);
        std::string source = PageSource(pictures, from, to);
        engine::testing::RegisterScreen(
            fmt::format("art_sheet_all_{}", page),
            [source = std::move(source)](engine::testing::Driver& driver) {
                if (!driver.GetScene().InstantiateSource(source, "dev/ArtSheetAllPage")) {
                    return false;
                }
                driver.Run(0.1);
                return true;
            });
    }
}

}  // namespace Tolvo
