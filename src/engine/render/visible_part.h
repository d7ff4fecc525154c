#pragma once
// The part of a picture that shows. The software renderer draws and repaints an image node's
// whole rectangle, clear pixels too, and a scaled or turned one costs about ten times a plain
// copy per pixel; a node that shows only the visible part gives it that much less to do.

#include <QImage>
#include <QRect>
#include <QRectF>

namespace engine::render {

// The pixels of `image` with any alpha, and a margin of clear ones that smooth filtering reads,
// so that drawing only this part gives the very pixels the whole picture would. The whole
// picture when it has no alpha channel or no visible pixel.
QRect VisiblePart(const QImage& image);

// Where `part` of an image drawn over `rect` lands.
QRectF PlaceOfPart(const QRectF& rect, QSize imageSize, const QRect& part);

}  // namespace engine::render
