/*
 * Checks an address by putting it into a probe request that is never sent, and finds its query.
 */
#include "sdk/http/uri.h"

#include <stdexcept>

#include "engine/http/request_check.h"

namespace Veltra {

Uri::Uri(std::string text) : mText(std::move(text)) {
    engine::HttpRequest probe;
    probe.url = mText;
    if (auto problem = engine::RejectRequest(probe)) {
        throw std::invalid_argument(*problem);
    }
}

std::string_view Uri::Query() const {
    std::string_view text = mText;
    // The fragment goes first, since a "?" after "#" is no query. The result points into `mText`.
    text = text.substr(0, text.find('#'));
    const auto mark = text.find('?');
    return mark == std::string_view::npos ? std::string_view{} : text.substr(mark);
}

}  // namespace Veltra
