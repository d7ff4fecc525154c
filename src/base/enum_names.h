#pragma once
// Names and values of enumerations described with BOOST_DESCRIBE_ENUM, in declaration order.

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace base {

template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

// The name of a value; empty for a value that has none (a combination of flags, say).
template <DescribedEnum E>
std::string_view EnumName(E value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (name.empty() && d.value == value) {
            name = d.name;
        }
    });
    return name;
}

// The value of a name, matched exactly.
template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> value;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (!value && name == d.name) {
            value = d.value;
        }
    });
    return value;
}

// Every value in declaration order.
template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto d) { values.push_back(d.value); });
    return values;
}

}  // namespace base
