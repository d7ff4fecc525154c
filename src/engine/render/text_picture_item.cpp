#include "engine/render/text_picture_item.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {
namespace {

// The four copies of outlined text, in units: below, above, right, left.
constexpr std::array<QPointF, 4> kOutlineOffsets = {QPointF(0, 1), QPointF(0, -1), QPointF(1, 0),
                                                    QPointF(-1, 0)};
// The outline's reach past the text, in units.
constexpr qreal kOutlineMargin = 1;
// One line never wraps.
constexpr qreal kUnlimitedWidth = 1e6;

}  // namespace

TextPictureItem::TextPictureItem(QQuickItem* parent) : ComposedItem(parent) {
    connect(this, &TextPictureItem::lookChanged, this, [this] { Invalidate(); });
    connect(this, &TextPictureItem::textChanged, this, [this] {
        Measure();
        Invalidate();
    });
    Measure();
}

void TextPictureItem::SetText(const QString& text) {
    if (text != mText) {
        mText = text;
        emit textChanged();
    }
}

void TextPictureItem::SetFont(const QFont& font) {
    if (font != mFont) {
        mFont = font;
        emit textChanged();
    }
}

void TextPictureItem::SetFontSize(qreal size) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    if (pixels != mFont.pixelSize()) {
        mFont.setPixelSize(pixels);
        emit textChanged();
    }
}

// Lays the text out as a one-line text item of the scene does (design metrics, leading
// included), so rows place it alike and its glyphs land on the same spots.
void TextPictureItem::LayOut(QTextLayout& layout) const {
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFont(mFont);
    layout.setText(mText);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(kUnlimitedWidth);
        line.setPosition(QPointF());
    }
    layout.endLayout();
}

void TextPictureItem::Measure() {
    QTextLayout layout;
    LayOut(layout);
    const QTextLine line = layout.lineCount() > 0 ? layout.lineAt(0) : QTextLine();
    if (line.isValid()) {
        setImplicitSize(line.naturalTextWidth(), line.height());
    } else {
        setImplicitSize(0, 0);
    }
}

ComposedItem::Frame TextPictureItem::Compose(qreal devicePixelRatio) {
    if (mText.isEmpty()) {
        return {};
    }
    const qreal scale = devicePixelRatio * std::max<qreal>(1, mPictureScale);
    const qreal margin = mStyle == Style::Outline ? kOutlineMargin : 0;
    const QRectF frame = QRectF(QPointF(), QSizeF(implicitWidth(), implicitHeight()))
                             .adjusted(-margin, -margin, margin, margin);
    QImage image(static_cast<int>(std::ceil(frame.width() * scale)),
                 static_cast<int>(std::ceil(frame.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        painter.translate(-frame.topLeft());
        QTextLayout layout;
        LayOut(layout);
        const auto runs = layout.glyphRuns();
        const auto draw = [&](const QColor& color, QPointF at) {
            painter.setPen(color);
            for (const QGlyphRun& run : runs) {
                painter.drawGlyphRun(at, run);
            }
        };
        if (mStyle == Style::Outline) {
            for (const QPointF& offset : kOutlineOffsets) {
                draw(mStyleColor, offset);
            }
        }
        draw(mColor, QPointF());
    }
    ++mBuilds;
    // The picture sits where the text does; a wider or taller item does not stretch it.
    return {image, frame};
}

}  // namespace engine::render
