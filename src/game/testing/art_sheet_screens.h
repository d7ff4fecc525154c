#pragma once
// The complete art sheet for the shots: every picture of the art folders, found in the assets
// rather than listed by hand, a fixed number to a page.

namespace Tolvo {

void RegisterArtSheetScreens();

}  // namespace Tolvo
