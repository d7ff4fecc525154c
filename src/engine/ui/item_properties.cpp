#include "engine/ui/item_properties.h"

#include <QFont>
#include <QJSValue>
#include <QJsonDocument>
#include <QQuickItem>
#include <QVariant>

#include "engine/scene/node.h"

namespace engine {

namespace {

QVariant Read(const Node& node, std::string_view name) {
    const QQuickItem* item = node.Item();
    if (!item) {
        return {};
    }
    QVariant value = item->property(std::string(name).c_str());
    // A `var` property holds the script value; its plain form is what the designer wrote.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        value = value.value<QJSValue>().toVariant();
    }
    return value;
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
    const QJsonDocument document = QJsonDocument::fromVariant(value);
    if (document.isNull()) {
        return std::nullopt;
    }
    return document.toJson(QJsonDocument::Compact).toStdString();
}

int SetFontFamilyUnder(Node& root, std::string_view family) {
    int count = 0;
    const QString name = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    // Text, text input and text edit items; the controls made of them are reached through
    // their own texts.
    if (QQuickItem* item = root.Item();
        item && (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
                 item->inherits("QQuickTextEdit"))) {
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

}  // namespace engine
