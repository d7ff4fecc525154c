#pragma once
// A value or the error that stopped it, for operations that report failure without throwing.
// Shaped like the standard's expected (C++23), so callers move over by changing the name.

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace base {

template <class E>
class Unexpected {
public:
    explicit Unexpected(E error) : mError(std::move(error)) {}
    E& error() & { return mError; }
    E&& error() && { return std::move(mError); }

private:
    E mError;
};

template <class E>
Unexpected(E) -> Unexpected<E>;

template <class T, class E>
class [[nodiscard]] Expected {
public:
    Expected() requires std::is_default_constructible_v<T> : mStore(std::in_place_index<0>) {}
    Expected(T value) : mStore(std::in_place_index<0>, std::move(value)) {}  // NOLINT
    template <class G>
    Expected(Unexpected<G> error)  // NOLINT
        : mStore(std::in_place_index<1>, E(std::move(error).error())) {}

    bool has_value() const { return mStore.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & {
        assert(has_value());
        return std::get<0>(mStore);
    }
    const T& value() const& {
        assert(has_value());
        return std::get<0>(mStore);
    }
    T&& value() && {
        assert(has_value());
        return std::get<0>(std::move(mStore));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    template <class U>
    T value_or(U&& fallback) const& {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

    const E& error() const& {
        assert(!has_value());
        return std::get<1>(mStore);
    }
    E&& error() && {
        assert(!has_value());
        return std::get<1>(std::move(mStore));
    }

private:
    std::variant<T, E> mStore;
};

// Success without a value, or the error.
template <class E>
class [[nodiscard]] Expected<void, E> {
public:
    Expected() = default;
    template <class G>
    Expected(Unexpected<G> error)  // NOLINT
        : mError(std::in_place_index<1>, E(std::move(error).error())) {}

    bool has_value() const { return mError.index() == 0; }
    explicit operator bool() const { return has_value(); }

    const E& error() const& {
        assert(!has_value());
        return std::get<1>(mError);
    }
    E&& error() && {
        assert(!has_value());
        return std::get<1>(std::move(mError));
    }

private:
    std::variant<std::monostate, E> mError;
};

}  // namespace base
