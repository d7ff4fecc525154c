/*
 * AttachAll walks a node tree and gives an adapter to each node whose template names a key and
 * that has none yet. Creation, enabling, a new key and a language change all end in RefreshText,
 * which writes through TextElement and does nothing until the manager is ready. A text asked for
 * too early therefore waits for the next of these calls.
 */
#include "game/ui/localization/text_localization_adapter.h"

#include "engine/scene/node.h"
#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"
#include "game/ui/localization/localization_manager.h"

namespace Tolvo::LocalizationSystem {

namespace {

std::string TemplateKey(const engine::Node& node) {
    return engine::TextProperty(node, TextLocalizationAdapter::kKeyProperty)
        .value_or(std::string());
}

bool IsTextItem(const engine::Node& node) {
    return engine::HasProperty(node, "text");
}

void AttachUnder(engine::Node& node) {
    if (!node.GetComponent<TextLocalizationAdapter>() && !TemplateKey(node).empty()) {
        node.AddComponent<TextLocalizationAdapter>();
    }
    for (const auto& child : node.Children()) {
        AttachUnder(*child);
    }
}

}  // namespace

void TextLocalizationAdapter::AttachAll(engine::Node& root) {
    AttachUnder(root);
}

void TextLocalizationAdapter::SetKey(std::string key) {
    m_key = std::move(key);
    RefreshText();
}

void TextLocalizationAdapter::OnCreate() {
    auto& node = GetNode();
    // A key set before creation wins over the one in the template.
    if (m_key.empty()) {
        m_key = TemplateKey(node);
    }
    if (auto* label = node.GetComponent<engine::Label>()) {
        m_cachedText = label->WeakAs<engine::Label>();
    }
    mOnTextItem = IsTextItem(node);
    RefreshText();
}

void TextLocalizationAdapter::OnEnable() {
    // The handler holds the adapter weakly, so the connection never keeps it alive.
    std::weak_ptr<TextLocalizationAdapter> weak = WeakAs<TextLocalizationAdapter>();
    mLanguageConnection = LocalizationManager::LanguageChanged.Connect([weak](Language lang) {
        if (auto self = weak.lock(); self && !self->Deaf()) {
            self->HandleLanguageChanged(lang);
        }
    });
    // Catches up with a language change made while the adapter was disabled and unconnected.
    RefreshText();
}

void TextLocalizationAdapter::OnDisable() {
    mLanguageConnection.Disconnect();
}

void TextLocalizationAdapter::HandleLanguageChanged(Language /*lang*/) {
    RefreshText();
}

engine::Label* TextLocalizationAdapter::TextElement() {
    if (auto label = m_cachedText.lock(); label && !label->IsDestroyed()) {
        return label.get();
    }
    // With no live label, only a node that had a "text" property at creation may be given a new
    // one.
    if (!mOnTextItem) {
        return nullptr;
    }
    // A bare text item gets its label only now: until then it shows what its template says.
    auto& label = GetNode().GetOrAddComponent<engine::Label>();
    m_cachedText = label.WeakAs<engine::Label>();
    return &label;
}

void TextLocalizationAdapter::RefreshText() {
    const auto* manager = LocalizationManager::Instance();
    if (m_key.empty() || !manager || !manager->IsReady()) {
        return;
    }
    if (auto* label = TextElement()) {
        label->SetText(manager->GetText(m_key));
    }
}

}  // namespace Tolvo::LocalizationSystem
