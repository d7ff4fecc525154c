#include "game/ui/popups/template_values.h"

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

std::vector<float> Floats(const engine::Node& node, const char* property) {
    std::vector<float> values;
    for (const QVariant& value : Read(node, property).toList()) {
        values.push_back(value.toFloat());
    }
    return values;
}

}  // namespace Tolvo::TemplateValues
