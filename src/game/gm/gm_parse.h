#pragma once
// The words of the developer's commands and of the GM page's fields: numbers are read whole and
// locale-free ("12x" is not a number, "1e6" is a decimal).

#include <string>
#include <string_view>

namespace Tolvo {

// Whole-word, locale-free number reading.
namespace GMParse {
std::string Trim(std::string_view text);
std::string Lower(std::string_view text);
bool Int(std::string_view text, int& out);
bool Long(std::string_view text, long long& out);
// Finite decimals only.
bool Double(std::string_view text, double& out);
}  // namespace GMParse

}  // namespace Tolvo
