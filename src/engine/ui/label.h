#pragma once
// Text on a node. Rich text knows two tags, <color=#RRGGBB> (or a colour name, or #RRGGBBAA)
// and <size=N>; everything else is shown as written. Text from players or servers goes through
// SetPlainText, or into a rich text through EscapeRichText, and is never read as markup. A
// doubled "<<" stands for one "<".

#include <string>
#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rich_text.h"

namespace engine {

class Label : public Component {
public:
    void SetText(std::string_view richText);
    void SetPlainText(std::string_view text);
    // The text as last set, tags included.
    const std::string& Text() const { return mText; }
    // What the player reads: the text without its tags.
    std::string ShownText() const;
    void SetColor(base::Color color);
    void SetFontSize(float size);
    // The family the text is drawn in; empty when the item has none.
    std::string FontFamily() const;
    void SetFontFamily(std::string_view family);

private:
    std::string mText;
    bool mRich = false;
};

}  // namespace engine
