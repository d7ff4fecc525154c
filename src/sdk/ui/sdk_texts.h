#pragma once
// The SDK's own texts, by key ("sdk_..."), in the player's script. They come from the compiled-in
// text profile that the text tool builds (simplified, with the traditional derived), so the SDK
// needs nothing of its host but the script, which the host names. A key the profile lacks reads
// as the key itself. Main thread only.

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace Veltra::Texts {

enum class Script { Simplified, Traditional };

void SetScript(Script script);
Script CurrentScript();

// The key's text in the current script; the key itself when no text has it.
std::string Get(std::string_view key);
// A text given from outside (a configured name, say) in the current script: its traditional form
// when the profile holds it as a simplified text, else the text as given.
std::string InScript(std::string_view text);
// Gives every text item under the root (the root too, inactive ones included) whose template
// names a key in `textKey` the key's text (a kit input field passes its `placeholderKey` on to its
// placeholder's text).
void ApplyUnder(engine::Node& root);

}  // namespace Veltra::Texts
