#include "game/ui/popups/template_values.h"

#include <QColor>
#include <QQuickItem>
#include <QVariant>

#include "engine/scene/node.h"

namespace Tolvo::TemplateValues {

namespace {

QVariant Read(const engine::Node& node, const char* property) {
    const QQuickItem* item = node.Item();
    return item ? item->property(property) : QVariant();
}

}  // namespace

std::string String(const engine::Node& node, const char* property) {
    return Read(node, property).toString().toStdString();
}

std::vector<std::string> Strings(const engine::Node& node, const char* property) {
    std::vector<std::string> values;
    for (const QVariant& value : Read(node, property).toList()) {
        values.push_back(value.toString().toStdString());
    }
    return values;
}

std::vector<int> Ints(const engine::Node& node, const char* property) {
    std::vector<int> values;
    for (const QVariant& value : Read(node, property).toList()) {
        values.push_back(value.toInt());
    }
    return values;
}

double Number(const engine::Node& node, const char* property, double fallback) {
    bool ok = false;
    const double value = Read(node, property).toDouble(&ok);
    return ok ? value : fallback;
}

base::Color Color(const engine::Node& node, const char* property, base::Color fallback) {
    const QVariant value = Read(node, property);
    if (!value.isValid()) {
        return fallback;
    }
    const QColor color = value.value<QColor>();
    if (!color.isValid()) {
        return fallback;
    }
    return {static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
            static_cast<float>(color.blueF()), static_cast<float>(color.alphaF())};
}

std::vector<float> Floats(const engine::Node& node, const char* property) {
    std::vector<float> values;
    for (const QVariant& value : Read(node, property).toList()) {
        values.push_back(value.toFloat());
    }
    return values;
}

}  // namespace Tolvo::TemplateValues
