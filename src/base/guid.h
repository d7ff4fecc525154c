#pragma once
// New random GUIDs (version 4) in lower case.

#include <string>

namespace base {

// 32 hexadecimal digits, no hyphens: "3f2504e04f8941d39a0c0305e82c3301".
std::string NewGuid();
// 36 characters, groups of 8-4-4-4-12: "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuidDashed();

}  // namespace base
