// Arbitrary text for the big-number parser and the composite formatter. Whatever parses must write
// a text that reads back to the same value, and no text may crash either of them.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/big_double.h"
#include "base/text_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = base::BigDouble::TryParse(text)) {
        const auto back = base::BigDouble::TryParse(value->ToString());
        if (!back || !(*back == *value)) {
            std::abort();
        }
        if (base::FormatFixed(*value, 2).empty() || base::FormatGrouped(*value, 0).empty()) {
            std::abort();
        }
    }
    const base::FormatArg args[] = {42, -2.5, 0.1f, base::BigDouble(1.5e25), "text", true};
    static_cast<void>(base::FormatComposite(text, args));
    return 0;
}
