#include "engine/render/picture_cache.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QUrl>
#include <algorithm>
#include <list>
#include <utility>

#include "base/log.h"
#include "engine/render/memory_pictures.h"
#include "engine/resources/freed_memory.h"

namespace engine::render {
namespace {

// What pictures that nothing draws may take: about the largest backdrop, so that reopening the
// screen just closed finds it; each closed page's looks land here, and whatever lies here when the
// next screen builds its own adds to the game's highest memory. Pictures that items hold are
// shared, never counted against it and never dropped, since dropping them frees nothing. The budget
// is for a design-size canvas; a smaller window's pictures are smaller, and so is it.
constexpr qsizetype kIdleBudgetBytes = qsizetype{4} * 1024 * 1024;
constexpr int kMaxSide = 8192;

// `placement` is where the whole picture lies over the image; empty: the image is the whole
// picture.
struct Key {
    QString source;
    QSize size;
    QRectF placement;
    friend bool operator==(const Key&, const Key&) = default;
};

size_t qHash(const Key& key, size_t seed = 0) {
    const QRect placement = key.placement.toAlignedRect();
    return ::qHash(key.source, seed) ^ ::qHash(key.size.width() * 65537 + key.size.height(), seed) ^
           ::qHash(placement.x() * 31 + placement.y() * 131 + placement.width() * 1031 +
                       placement.height() * 8191,
                   seed);
}

// The least recently used of the pictures that nothing else holds go first once those exceed
// the budget.
class Cache {
public:
    QImage Find(const Key& key) {
        const auto found = mIndex.find(key);
        if (found == mIndex.end()) {
            return {};
        }
        mOrder.splice(mOrder.begin(), mOrder, found.value());
        return found.value()->image;
    }

    void Insert(const Key& key, const QImage& image) {
        mOrder.push_front({key, image});
        mIndex.insert(key, mOrder.begin());
        EvictIdle();
    }

    void Trim() {
        if (!mOrder.empty()) {
            EvictIdle();
        }
    }

    void Clear() {
        mOrder.clear();
        mIndex.clear();
        mNatural.clear();
        mReported.clear();
    }

    // Bytes of the pictures that only the cache holds.
    qsizetype IdleBytes() const {
        qsizetype bytes = 0;
        for (const Entry& entry : mOrder) {
            if (entry.image.isDetached()) {
                bytes += entry.image.sizeInBytes();
            }
        }
        return bytes;
    }

    QHash<QString, QSize> mNatural;
    QSet<QString> mReported;
    QHash<QString, QImage> mMemory;
    qsizetype mBudget = kIdleBudgetBytes;

private:
    struct Entry {
        Key key;
        QImage image;
    };

    // The newest picture is never dropped: its caller is about to take it.
    void EvictIdle() {
        qsizetype idle = IdleBytes();
        for (auto it = std::prev(mOrder.end()); idle > mBudget && it != mOrder.begin();) {
            const auto older = std::prev(it);
            if (it->image.isDetached()) {
                idle -= it->image.sizeInBytes();
                mIndex.remove(it->key);
                mOrder.erase(it);
            }
            it = older;
        }
    }

    std::list<Entry> mOrder;
    QHash<Key, std::list<Entry>::iterator> mIndex;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

bool IsSvg(const QString& path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive);
}

void ReportUnreadable(const QString& source) {
    if (!TheCache().mReported.contains(source)) {
        TheCache().mReported.insert(source);
        base::LogWarning("picture cannot be read: {}", source.toStdString());
    }
}

QImage RenderSvg(const QString& path, QSize size, const QRectF& placement) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, placement);
    return image;
}

// Bitmaps are decoded once, kept under an empty size, and scaled from there.
QImage DecodeBitmap(const QString& source, const QString& path) {
    if (const auto memory = TheCache().mMemory.constFind(source);
        memory != TheCache().mMemory.constEnd()) {
        return *memory;
    }
    const Key key{source, QSize(), {}};
    QImage original = TheCache().Find(key);
    if (original.isNull()) {
        QImageReader reader(path);
        original = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!original.isNull()) {
            TheCache().Insert(key, original);
        }
    }
    return original;
}

bool Unusable(const QString& source, QSize pixelSize) {
    return source.isEmpty() || pixelSize.isEmpty() || pixelSize.width() > kMaxSide ||
           pixelSize.height() > kMaxSide || TheCache().mReported.contains(source);
}

// The cut of a picture that an image shows through `placement`: bitmaps are scaled from their
// decoded original, SVGs are drawn for the cut alone.
QImage Cut(const QString& source, const QString& path, QSize pixelSize, const QRectF& placement) {
    if (IsSvg(path)) {
        return RenderSvg(path, pixelSize, placement);
    }
    const QImage original = DecodeBitmap(source, path);
    if (original.isNull()) {
        return {};
    }
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placement, original);
    return image;
}

}  // namespace

QString ResolveSource(const QString& source) {
    if (source.startsWith(QLatin1String("qrc:"))) {
        return QLatin1Char(':') + QUrl(source).path();
    }
    if (source.startsWith(QLatin1String("file:"))) {
        return QUrl(source).toLocalFile();
    }
    // Tables name pictures by their asset path ("art/items/sword.svg"): compiled-in resources.
    if (!source.isEmpty() && !source.startsWith(QLatin1Char(':')) &&
        !source.startsWith(QLatin1Char('/'))) {
        return QLatin1String(":/") + source;
    }
    return source;
}

QSize NaturalSize(const QString& source) {
    if (source.isEmpty()) {
        return {};
    }
    auto& natural = TheCache().mNatural;
    if (const auto found = natural.constFind(source); found != natural.constEnd()) {
        return *found;
    }
    if (const auto memory = TheCache().mMemory.constFind(source);
        memory != TheCache().mMemory.constEnd()) {
        return memory->size();
    }
    const QString path = ResolveSource(source);
    QSize size;
    if (IsSvg(path)) {
        QSvgRenderer renderer(path);
        if (renderer.isValid()) {
            size = renderer.defaultSize();
        }
    } else {
        size = QImageReader(path).size();
    }
    if (!size.isValid() || size.isEmpty()) {
        ReportUnreadable(source);
        size = {};
    }
    natural.insert(source, size);
    return size;
}

QImage Picture(const QString& source, QSize pixelSize) {
    if (Unusable(source, pixelSize)) {
        return {};
    }
    const Key key{source, pixelSize, {}};
    if (QImage found = TheCache().Find(key); !found.isNull()) {
        return found;
    }
    const QString path = ResolveSource(source);
    QImage image;
    if (IsSvg(path)) {
        image = RenderSvg(path, pixelSize, QRectF(QPointF(), QSizeF(pixelSize)));
    } else if (const QImage original = DecodeBitmap(source, path); !original.isNull()) {
        image = original.size() == pixelSize
                    ? original
                    : original.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (image.isNull()) {
        ReportUnreadable(source);
        return {};
    }
    image = WithoutAlphaWhenOpaque(std::move(image));
    TheCache().Insert(key, image);
    return image;
}

QImage PictureCut(const QString& source, QSize pixelSize, const QRectF& placement) {
    if (Unusable(source, pixelSize) || placement.isEmpty()) {
        return {};
    }
    const Key key{source, pixelSize, placement};
    if (QImage found = TheCache().Find(key); !found.isNull()) {
        return found;
    }
    QImage image = WithoutAlphaWhenOpaque(Cut(source, ResolveSource(source), pixelSize, placement));
    if (image.isNull()) {
        ReportUnreadable(source);
        return {};
    }
    TheCache().Insert(key, image);
    return image;
}

void AddMemoryPicture(const QString& source, const QImage& image) {
    if (source.isEmpty() || image.isNull()) {
        return;
    }
    auto& cache = TheCache();
    cache.mMemory.insert(source, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    cache.mNatural.remove(source);
    cache.mReported.remove(source);
}

bool HasMemoryPicture(const QString& source) {
    return TheCache().mMemory.contains(source);
}

void RemoveMemoryPicture(const QString& source) {
    auto& cache = TheCache();
    cache.mMemory.remove(source);
    cache.mNatural.remove(source);
    cache.mReported.remove(source);
}

QImage WithoutAlphaWhenOpaque(QImage image) {
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
        return image;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return image;
            }
        }
    }
    // Converted in place: a full-screen picture is not held twice for a moment.
    return std::move(image).convertToFormat(QImage::Format_RGB32);
}

void ScaleIdlePictureBudget(double canvasScale) {
    const double scale = std::clamp(canvasScale, 0.0, 1.0);
    TheCache().mBudget =
        static_cast<qsizetype>(static_cast<double>(kIdleBudgetBytes) * scale * scale);
    TheCache().Trim();
}

void TrimPictureCache() {
    TheCache().Trim();
    ReturnFreedMemorySoon();
}

void ClearPictureCache() {
    TheCache().Clear();
}

}  // namespace engine::render

namespace engine::render {

namespace {

QString SourceText(std::string_view source) {
    return QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
}

}  // namespace

void AddMemoryPicture(std::string_view source, const ImageData& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        return;
    }
    const QImage view(image.rgba.data(), image.width, image.height,
                      static_cast<qsizetype>(image.width) * 4, QImage::Format_RGBA8888);
    AddMemoryPicture(SourceText(source), view.copy());
}

bool HasMemoryPicture(std::string_view source) {
    return HasMemoryPicture(SourceText(source));
}

void RemoveMemoryPicture(std::string_view source) {
    RemoveMemoryPicture(SourceText(source));
}

base::Vec2 PictureSize(std::string_view source) {
    const QSize size = NaturalSize(SourceText(source));
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

}  // namespace engine::render
