#pragma once
// An absolute http or https address, checked when it is made: a malformed or relative address
// fails where it is written (std::invalid_argument), before any request exists.

#include <string>
#include <string_view>

namespace Veltra {

class Uri {
public:
    Uri(std::string text);  // NOLINT: addresses are written as text at every call
    Uri(const char* text) : Uri(std::string(text)) {}  // NOLINT

    const std::string& Text() const { return mText; }
    // The query with its leading "?", or empty when there is none.
    std::string_view Query() const;

private:
    std::string mText;
};

}  // namespace Veltra
