/*
 * Fills a caller's variable from a named property of a node, with the overload chosen by the
 * variable's type. Each one asks the engine for an optional value and writes only when it gets
 * one, so whatever the variable held before stays as the default.
 */
#include "game/combat/stage/stage_values.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/ui/item_properties.h"

namespace Tolvo::StageValues {

namespace {

template <class T>
void Keep(std::optional<T> read, T& value) {
    if (read) {
        value = std::move(*read);
    }
}

}  // namespace

void Read(const engine::Node& node, std::string_view name, float& value) {
    if (const auto read = engine::NumberProperty(node, name)) {
        value = static_cast<float>(*read);
    }
}

void Read(const engine::Node& node, std::string_view name, int& value) {
    if (const auto read = engine::NumberProperty(node, name)) {
        // Rounds to the nearest whole number, halves away from zero: 2.6 becomes 3, where a bare
        // cast would give 2.
        value = static_cast<int>(std::lround(*read));
    }
}

void Read(const engine::Node& node, std::string_view name, bool& value) {
    Keep(engine::FlagProperty(node, name), value);
}

void Read(const engine::Node& node, std::string_view name, std::string& value) {
    Keep(engine::TextProperty(node, name), value);
}

void Read(const engine::Node& node, std::string_view name, base::Vec2& value) {
    Keep(engine::PointProperty(node, name), value);
}

void Read(const engine::Node& node, std::string_view name, std::vector<int>& value) {
    if (const auto read = engine::NumberListProperty(node, name)) {
        // A list that is found replaces the default entries instead of adding to them.
        value.clear();
        for (const double entry : *read) {
            value.push_back(static_cast<int>(std::lround(entry)));
        }
    }
}

void Read(const engine::Node& node, std::string_view name, std::vector<std::string>& value) {
    Keep(engine::TextListProperty(node, name), value);
}

void Read(const engine::Node& node, std::string_view name, std::vector<base::Color>& value) {
    Keep(engine::ColorListProperty(node, name), value);
}

}  // namespace Tolvo::StageValues
