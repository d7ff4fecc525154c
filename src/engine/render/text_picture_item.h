#pragma once
// One line of plain text, drawn once into a picture each time its text or look changes and then
// only moved, scaled and faded as an image: text that flies and grows every frame would otherwise
// have each glyph rasterised anew on every frame, five times when outlined. The picture is built
// at `pictureScale` times the device resolution, so the text stays sharp when grown that much.
// Outlined text is drawn as the scene's own outlined text is: four copies in the outline colour,
// one unit off to each side, under the text.

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextLayout>

#include "engine/render/composed_item.h"

namespace engine::render {

class TextPictureItem : public ComposedItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER mText WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(int textFormat MEMBER mTextFormat NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY lookChanged)
    Q_PROPERTY(QColor styleColor MEMBER mStyleColor NOTIFY lookChanged)
    Q_PROPERTY(Style style MEMBER mStyle NOTIFY lookChanged)
    Q_PROPERTY(QFont font MEMBER mFont WRITE SetFont NOTIFY textChanged)
    Q_PROPERTY(qreal fontSize READ FontSize WRITE SetFontSize NOTIFY textChanged)
    Q_PROPERTY(qreal pictureScale MEMBER mPictureScale NOTIFY lookChanged)

public:
    enum class Style { Normal, Outline };
    Q_ENUM(Style)

    explicit TextPictureItem(QQuickItem* parent = nullptr);

    void SetText(const QString& text);
    void SetFont(const QFont& font);
    qreal FontSize() const { return mFont.pixelSize(); }
    void SetFontSize(qreal size);
    // How many times the look has been built; a moved or faded text is not rebuilt.
    int Builds() const { return mBuilds; }

signals:
    void textChanged();
    void lookChanged();

protected:
    Frame Compose(qreal devicePixelRatio) override;

private:
    void LayOut(QTextLayout& layout) const;
    void Measure();

    QString mText;
    int mTextFormat = 0;  // only plain text is drawn; kept so a label can say so
    QColor mColor = Qt::black;
    QColor mStyleColor = Qt::black;
    Style mStyle = Style::Normal;
    QFont mFont;
    qreal mPictureScale = 1;
    int mBuilds = 0;
};

}  // namespace engine::render
