/*
 * Fetches values by name from the item behind a node and turns them into plain C++ types. The
 * typed readers go through Read, whose invalid variant stands for a missing item or property, and
 * answer that with nullopt. From there they differ in strictness: numbers and points look at the
 * type they were given, while flags and texts convert whatever is there. The two writers work on
 * the item directly.
 */
#include "engine/ui/item_properties.h"

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QJsonDocument>
#include <QPointF>
#include <QQuickItem>
#include <QVariant>
#include <QVariantList>
#include <QVector2D>

#include "engine/scene/node.h"

namespace engine {

namespace {

QVariant Read(const Node& node, std::string_view name) {
    const QQuickItem* item = node.Item();
    if (!item) {
        return {};
    }
    // The name is copied because property() needs a null-terminated string, which a string_view
    // does not promise.
    QVariant value = item->property(std::string(name).c_str());
    // A `var` property holds the script value; its plain form is what the designer wrote.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        value = value.value<QJSValue>().toVariant();
    }
    return value;
}

QColor ToQColor(const QVariant& value) {
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor(value.toString());
}

base::Color ToColor(const QVariant& value) {
    const QColor c = ToQColor(value);
    return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()),
            static_cast<float>(c.blueF()), static_cast<float>(c.alphaF())};
}

template <class T, class Convert>
std::optional<std::vector<T>> ListOf(const Node& node, std::string_view name, Convert convert) {
    // Only an invalid variant counts as missing. A property that is there but holds a plain number
    // has no entries for toList, so it gives an empty list rather than none.
    const QVariant value = Read(node, name);
    if (!value.isValid()) {
        return std::nullopt;
    }
    std::vector<T> list;
    for (const QVariant& entry : value.toList()) {
        list.push_back(convert(entry));
    }
    return list;
}

}  // namespace

std::optional<double> NumberProperty(const Node& node, std::string_view name) {
    const QVariant value = Read(node, name);
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return value.toDouble();
        default:
            return std::nullopt;
    }
}

std::optional<std::string> JsonProperty(const Node& node, std::string_view name) {
    const QVariant value = Read(node, name);
    // fromVariant builds a document from a list or a map and a null one from a plain number or an
    // invalid variant. An empty list is not null, so it comes back as "[]".
    const QJsonDocument document = QJsonDocument::fromVariant(value);
    if (document.isNull()) {
        return std::nullopt;
    }
    return document.toJson(QJsonDocument::Compact).toStdString();
}

std::optional<bool> FlagProperty(const Node& node, std::string_view name) {
    const QVariant value = Read(node, name);
    return value.isValid() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<std::string> TextProperty(const Node& node, std::string_view name) {
    const QVariant value = Read(node, name);
    return value.isValid() ? std::optional<std::string>(value.toString().toStdString())
                           : std::nullopt;
}

std::optional<base::Color> ColorProperty(const Node& node, std::string_view name) {
    const QVariant value = Read(node, name);
    if (!value.isValid()) {
        return std::nullopt;
    }
    // The validity test has to come before ToColor, whose four floats can no longer tell an
    // unknown colour name from a real colour.
    return ToQColor(value).isValid() ? std::optional<base::Color>(ToColor(value)) : std::nullopt;
}

std::optional<base::Vec2> PointProperty(const Node& node, std::string_view name) {
    const QVariant value = Read(node, name);
    if (value.typeId() == QMetaType::QVector2D) {
        const auto p = value.value<QVector2D>();
        return base::Vec2{p.x(), p.y()};
    }
    // Conversion is accepted here, so integer points are read as well as QPointF.
    if (value.canConvert<QPointF>()) {
        const QPointF p = value.toPointF();
        return base::Vec2{static_cast<float>(p.x()), static_cast<float>(p.y())};
    }
    return std::nullopt;
}

std::optional<std::vector<double>> NumberListProperty(const Node& node, std::string_view name) {
    return ListOf<double>(node, name, [](const QVariant& entry) { return entry.toDouble(); });
}

std::optional<std::vector<std::string>> TextListProperty(const Node& node, std::string_view name) {
    return ListOf<std::string>(
        node, name, [](const QVariant& entry) { return entry.toString().toStdString(); });
}

std::optional<std::vector<base::Color>> ColorListProperty(const Node& node, std::string_view name) {
    // ToColor does no validity check, so an entry that names no colour still takes its place and
    // the later entries keep their indices.
    return ListOf<base::Color>(node, name, ToColor);
}

// Walks the subtree depth first and adds up the counts: a text node with two text children answers
// 3. A node without an item, or with another kind of item, adds nothing itself but its children
// are still visited.
int SetFontFamilyUnder(Node& root, std::string_view family) {
    int count = 0;
    const QString name = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    // Text, text input and text edit items; the controls made of them are reached through
    // their own texts.
    if (QQuickItem* item = root.Item();
        item && (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
                 item->inherits("QQuickTextEdit"))) {
        // property() hands out a copy of the font, so the family is changed on the copy and the
        // whole font written back; this is what keeps size and weight.
        QFont font = item->property("font").value<QFont>();
        font.setFamily(name);
        item->setProperty("font", font);
        ++count;
    }
    for (const auto& child : root.Children()) {
        count += SetFontFamilyUnder(*child, family);
    }
    return count;
}

bool HasProperty(const Node& node, std::string_view name) {
    return Read(node, name).isValid();
}

void SetNumberProperty(Node& node, std::string_view name, double value) {
    if (QQuickItem* item = node.Item()) {
        // setProperty with a name the item does not declare creates a dynamic property on it,
        // which HasProperty and NumberProperty then find.
        item->setProperty(std::string(name).c_str(), value);
    }
}

}  // namespace engine
