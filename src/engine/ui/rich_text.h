#pragma once
// Rich text as labels take it: two tags, <color=#RRGGBB> (or a colour name, or #RRGGBBAA) and
// <size=N>; everything else is shown as written, and a doubled "<<" stands for one "<".

#include <string>
#include <string_view>

namespace engine {

// The markup the text item draws, with every character outside the two tags escaped.
std::string RichTextToMarkup(std::string_view richText);
std::string StripRichText(std::string_view richText);
std::string EscapeMarkup(std::string_view text);
// Plain text made safe to embed in rich text: it shows exactly as given.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
