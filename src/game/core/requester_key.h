#pragma once
// Who owns a request (music, pause, stage view): an object, compared by identity, or a fixed name
// such as "game_bgm_key", compared by its text. An object key and a name key never match.

#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace Tolvo {

class RequesterKey {
public:
    RequesterKey() = default;
    // An object: the same object, never an equal one.
    template <class T>
    RequesterKey(const T* object)  // NOLINT: any object pointer names its owner
        : mKey(static_cast<const void*>(object)), mType(&typeid(T)) {}
    // A name: every key of the same text is the same owner.
    RequesterKey(const char* name) : mKey(std::string(name)) {}       // NOLINT: a fixed name
    RequesterKey(std::string_view name) : mKey(std::string(name)) {}  // NOLINT: a fixed name
    RequesterKey(const std::string& name) : mKey(name) {}             // NOLINT: a fixed name

    bool operator==(const RequesterKey& other) const { return mKey == other.mKey; }
    friend bool operator<(const RequesterKey& a, const RequesterKey& b) { return a.mKey < b.mKey; }
    bool IsName() const { return std::holds_alternative<std::string>(mKey); }
    // No owner at all: the null object.
    bool IsNull() const {
        const auto* object = std::get_if<const void*>(&mKey);
        return object && *object == nullptr;
    }
    // For logs: the name, or the object's class name.
    std::string ToString() const;

private:
    std::variant<const void*, std::string> mKey{static_cast<const void*>(nullptr)};
    const std::type_info* mType = nullptr;  // of an object key; not part of its identity
};

}  // namespace Tolvo
