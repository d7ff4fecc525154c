/*
 * Keeps the text as it was set and pushes a form of it to the item behind the node. The mRich
 * flag, raised when SetText finds a '<', decides whether the item gets converted markup or the
 * bare text, and whether ShownText strips tags. Colour, size and font are not stored here but live
 * on the item alone, so without one those setters do nothing.
 */
#include "engine/ui/label.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>

#include "engine/scene/node.h"

namespace engine {

void Label::SetText(std::string_view richText) {
    mText = std::string(richText);
    // A doubled "<<" also needs the rich path, since only the conversion folds it back to one '<'.
    mRich = mText.find('<') != std::string::npos;
    auto* item = GetNode().Item();
    if (!item) {
        return;
    }
    if (mRich) {
        item->setProperty("textFormat", 1);  // rich text
        item->setProperty("text", QString::fromStdString(RichTextToMarkup(mText)));
    } else {
        item->setProperty("textFormat", 0);  // plain text
        item->setProperty("text", QString::fromStdString(mText));
    }
}

void Label::SetPlainText(std::string_view text) {
    mText = std::string(text);
    // Without this reset, ShownText would strip a literal "<size=9>" from text that was set as
    // plain.
    mRich = false;
    if (auto* item = GetNode().Item()) {
        item->setProperty("textFormat", 0);
        item->setProperty("text", QString::fromStdString(mText));
    }
}

std::string Label::ShownText() const {
    return mRich ? StripRichText(mText) : mText;
}

void Label::SetColor(base::Color color) {
    if (auto* item = GetNode().Item()) {
        item->setProperty("color", QColor::fromRgbF(color.r, color.g, color.b, color.a));
    }
}

void Label::SetFontSize(float size) {
    if (auto* item = GetNode().Item()) {
        item->setProperty("fontSize", size);
    }
}

std::string Label::FontFamily() const {
    const auto* item = GetNode().Item();
    if (!item) {
        return {};
    }
    return item->property("font").value<QFont>().family().toStdString();
}

void Label::SetFontFamily(std::string_view family) {
    auto* item = GetNode().Item();
    if (!item) {
        return;
    }
    QFont font = item->property("font").value<QFont>();
    font.setFamily(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    item->setProperty("font", font);
}

}  // namespace engine
