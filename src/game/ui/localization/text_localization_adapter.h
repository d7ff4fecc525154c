#pragma once
// Keeps a static label in the current language: it sits beside the label (an engine::Label on the
// same node) and sets the key's text on creation, on enable and on every language change while
// enabled. A template may name the key with a QML property `textKey` on the text item.

#include <memory>
#include <string>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "game/ui/localization/localization.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tolvo::LocalizationSystem {

class TextLocalizationAdapter : public engine::Component {
public:
    // The QML property of a text item that names its key.
    static constexpr const char* kKeyProperty = "textKey";

    const std::string& Key() const { return m_key; }
    // Takes the key and shows its text at once when it can.
    void SetKey(std::string key);
    // Sets the label to the key's text; leaves it as it is without a key, a label or a ready
    // manager.
    void RefreshText();
    void HandleLanguageChanged(Language lang);

    // Gives every text item under the root (the root too) that names a key an adapter.
    static void AttachAll(engine::Node& root);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Label* TextElement();

    std::string m_key;
    std::weak_ptr<engine::Label> m_cachedText;
    bool mOnTextItem = false;
    base::ScopedConnection mLanguageConnection;
};

}  // namespace Tolvo::LocalizationSystem
