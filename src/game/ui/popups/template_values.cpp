/*
 * Reads typed values from a node's properties and turns a failed lookup into an empty string, an
 * empty list or the caller's fallback, so that callers need no check for absence.
 */
#include "game/ui/popups/template_values.h"

#include <cmath>

#include "engine/ui/item_properties.h"

namespace Tolvo::TemplateValues {

std::string String(const engine::Node& node, const char* property) {
    return engine::TextProperty(node, property).value_or(std::string());
}

std::vector<std::string> Strings(const engine::Node& node, const char* property) {
    return engine::TextListProperty(node, property).value_or(std::vector<std::string>());
}

// The numbers come as doubles and are rounded to the nearest int, halves away from zero: 2.5 gives
// 3 and -2.5 gives -3, while a bare cast would cut 2.9999 to 2.
std::vector<int> Ints(const engine::Node& node, const char* property) {
    std::vector<int> values;
    for (const double value :
         engine::NumberListProperty(node, property).value_or(std::vector<double>())) {
        values.push_back(static_cast<int>(std::lround(value)));
    }
    return values;
}

double Number(const engine::Node& node, const char* property, double fallback) {
    return engine::NumberProperty(node, property).value_or(fallback);
}

base::Color Color(const engine::Node& node, const char* property, base::Color fallback) {
    return engine::ColorProperty(node, property).value_or(fallback);
}

std::vector<float> Floats(const engine::Node& node, const char* property) {
    std::vector<float> values;
    for (const double value :
         engine::NumberListProperty(node, property).value_or(std::vector<double>())) {
        values.push_back(static_cast<float>(value));
    }
    return values;
}

}  // namespace Tolvo::TemplateValues
