#include "game/combat/stage/stage_values.h"

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QVariant>
#include <QVariantList>
#include <QVector2D>

#include "engine/scene/node.h"

namespace Tolvo::StageValues {

namespace {

QVariant Property(const engine::Node& node, std::string_view name) {
    const QQuickItem* item = node.Item();
    if (!item) {
        return {};
    }
    return item->property(std::string(name).c_str());
}

base::Color ToColor(const QVariant& v) {
    const QColor c = v.canConvert<QColor>() ? v.value<QColor>() : QColor(v.toString());
    return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()),
            static_cast<float>(c.blueF()), static_cast<float>(c.alphaF())};
}

}  // namespace

void Read(const engine::Node& node, std::string_view name, float& value) {
    if (const QVariant v = Property(node, name); v.isValid()) {
        value = v.toFloat();
    }
}

void Read(const engine::Node& node, std::string_view name, int& value) {
    if (const QVariant v = Property(node, name); v.isValid()) {
        value = v.toInt();
    }
}

void Read(const engine::Node& node, std::string_view name, bool& value) {
    if (const QVariant v = Property(node, name); v.isValid()) {
        value = v.toBool();
    }
}

void Read(const engine::Node& node, std::string_view name, std::string& value) {
    if (const QVariant v = Property(node, name); v.isValid()) {
        value = v.toString().toStdString();
    }
}

void Read(const engine::Node& node, std::string_view name, base::Vec2& value) {
    const QVariant v = Property(node, name);
    if (!v.isValid()) {
        return;
    }
    if (v.canConvert<QVector2D>() && v.typeId() == QMetaType::QVector2D) {
        const auto p = v.value<QVector2D>();
        value = {p.x(), p.y()};
    } else if (v.canConvert<QPointF>()) {
        const QPointF p = v.toPointF();
        value = {static_cast<float>(p.x()), static_cast<float>(p.y())};
    }
}

void Read(const engine::Node& node, std::string_view name, std::vector<int>& value) {
    const QVariant v = Property(node, name);
    if (!v.isValid()) {
        return;
    }
    value.clear();
    for (const QVariant& entry : v.toList()) {
        value.push_back(entry.toInt());
    }
}

void Read(const engine::Node& node, std::string_view name, std::vector<std::string>& value) {
    const QVariant v = Property(node, name);
    if (!v.isValid()) {
        return;
    }
    value.clear();
    for (const QVariant& entry : v.toList()) {
        value.push_back(entry.toString().toStdString());
    }
}

void Read(const engine::Node& node, std::string_view name, std::vector<base::Color>& value) {
    const QVariant v = Property(node, name);
    if (!v.isValid()) {
        return;
    }
    value.clear();
    for (const QVariant& entry : v.toList()) {
        value.push_back(ToColor(entry));
    }
}

}  // namespace Tolvo::StageValues
