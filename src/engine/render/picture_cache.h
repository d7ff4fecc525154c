#pragma once
// Rasterised pictures by source and pixel size, shared by every drawn item. SVGs are rendered at
// the exact device size so they stay crisp; bitmaps are decoded once and scaled smoothly.
// Main thread only (or the render thread while the main thread waits on it).

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace engine::render {

// Resolves "qrc:/a.svg", ":/a.svg", "file:///a.svg" and plain paths to a path QFile opens.
QString ResolveSource(const QString& source);

// The picture's own size in item units; empty when it cannot be read.
QSize NaturalSize(const QString& source);

// The picture drawn to exactly `pixelSize` as premultiplied ARGB; null when it cannot be read.
// An unreadable source is reported once.
QImage Picture(const QString& source, QSize pixelSize);

// The part of the picture that an image of `pixelSize` shows when the whole picture is drawn over
// `placement` (in the image's pixels, reaching past it): a backdrop cropped to the screen costs
// the screen's pixels only. Shared like Picture by source, size and placement.
QImage PictureCut(const QString& source, QSize pixelSize, const QRectF& placement);

// A picture made at run time (a downloaded avatar), drawn afterwards for `source` like a file.
// Such names start with "memory:" so that they never meet a path; they outlive ClearPictureCache.
void AddMemoryPicture(const QString& source, const QImage& image);
bool HasMemoryPicture(const QString& source);
// Forgets a picture made at run time; items still showing it keep what they drew.
void RemoveMemoryPicture(const QString& source);

// The image itself, or for one without a single see-through pixel the same pixels without an
// alpha channel: the renderer then copies it instead of blending it, and draws nothing that lies
// under it. Pictures come opaque from here already, so an item showing one shares it.
QImage WithoutAlphaWhenOpaque(QImage image);

// Sizes the budget of pictures that nothing draws to a canvas at this scale of the design size
// (at most 1), since its pictures are that much smaller.
void ScaleIdlePictureBudget(double canvasScale);

// Drops what nothing draws past the cache's budget; for holders that have let go of pictures, so
// that a closed screen's pictures do not wait for the next picture made to go. The memory they
// free goes back to the system at the end of the frame (engine/resources/freed_memory.h).
void TrimPictureCache();
void ClearPictureCache();

}  // namespace engine::render
