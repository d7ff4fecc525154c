/*
 * Draws one relic as a selectable tile and, in a second view, as an icon with its effect text.
 * Both views accept Init before or after binding: they remember the row, and OnBound draws it if
 * it came early. They keep a pointer and not a copy, so the row must stay in place while the view
 * may still use it. Ownership is asked of RelicManager at each refresh, while the selection is set
 * from outside through SetSelected.
 */
#include "game/progression/relic/view/relic_item_view.h"

#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "game/progression/relic/relic_manager.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

constexpr float kIdleWash = 0.4f;
constexpr double kBreathSeconds = 0.8;
constexpr base::Color kOwnedName{1, 1, 1, 1};

// A designer colour as QML writes it: "#rrggbb" or "#aarrggbb".
std::optional<base::Color> ParseColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        return std::nullopt;
    }
    unsigned long value = 0;
    try {
        // The conversion throws when there are no hex digits to read; that gives no colour, and
        // the caller keeps its default.
        value = std::stoul(text.substr(1), nullptr, 16);
    } catch (...) {
        return std::nullopt;
    }
    // Takes one byte and scales it to 0..1: for "#ff8000", shift 16 gives 255 and 1.0, shift 8
    // gives 128 and about 0.5, shift 0 gives 0.
    const auto channel = [value](int shift) {
        return static_cast<float>((value >> shift) & 0xff) / 255.f;
    };
    // Only the nine-character form carries alpha, in its top byte; the shorter one is opaque.
    const float alpha = text.size() == 9 ? channel(24) : 1.f;
    return base::Color{channel(16), channel(8), channel(0), alpha};
}

}  // namespace

void RelicItemView::Bind(engine::Binder& b) {
    b.Optional(nameText, "nameText");
    b.Optional(mIconNode, "icon");
    icon = mIconNode ? engine::Sprite::Of(*mIconNode) : engine::Sprite();
    b.Optional(mInkNode, "inkBg");
    inkBg = mInkNode ? engine::Sprite::Of(*mInkNode) : engine::Sprite();
    b.Optional(mask, "mask");
    b.Required(btnSelect, "btnSelect");
    if (auto color = ParseColor(TemplateValues::String(GetNode(), "highlightColor"))) {
        highlightColor = *color;
    }
    if (auto color = ParseColor(TemplateValues::String(GetNode(), "defaultNameColor"))) {
        defaultNameColor = *color;
    }
}

void RelicItemView::OnBound() {
    auto weak = WeakAs<RelicItemView>();
    // The callback holds a weak pointer, so it does not keep the tile alive and does nothing once
    // the tile is gone.
    mSelect = btnSelect->AddCallback([weak] {
        if (auto self = weak.lock(); self && self->onSelect) {
            // The handler is called through a copy, so it may replace or clear onSelect while it
            // runs.
            const auto handler = self->onSelect;
            handler();
        }
    });
    if (BindingData) {
        Init(*BindingData);
    }
}

void RelicItemView::Init(const RelicItem& relic) {
    BindingData = &relic;
    if (!Bound()) {
        return;
    }
    if (nameText) {
        nameText->SetText(relic.GetName());
    }
    if (mIconNode) {
        icon.SetSource(relic.icon);
    }
    RefreshOwnershipState();
    // A tile given another relic starts unselected, so the highlight of the previous one does not
    // carry over.
    SetSelected(false);
}

void RelicItemView::RefreshOwnershipState() {
    const auto* relics = RelicManager::Instance();
    // With no row or no RelicManager the relic counts as not owned, so the mask stays on.
    const bool owned = BindingData && relics && relics->HasRelic(BindingData->ID);
    if (mask) {
        mask->SetActive(!owned);
    }
    if (nameText) {
        nameText->SetColor(owned ? kOwnedName : defaultNameColor);
    }
}

void RelicItemView::SetSelected(bool selected) {
    mSelected = selected;
    if (!mInkNode) {
        return;
    }
    // The selected pulse loops without end, so it must be stopped here or it would keep changing
    // the opacity of an unselected tile.
    engine::KillTweens(*mInkNode);
    if (!selected) {
        inkBg.SetColor({1, 1, 1, 1});
        mInkNode->SetOpacity(kIdleWash);
        return;
    }
    inkBg.SetColor(highlightColor);
    mInkNode->SetOpacity(highlightColor.a);
    // Swings between the highlight's own alpha and 0.4, taking 0.8 seconds each way, until the
    // selection changes or the tile is destroyed.
    engine::FadeTo(*mInkNode, kIdleWash, kBreathSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void RelicItemView::OnDestroy() {
    // Stops the endless pulse before the node goes away.
    if (mInkNode) {
        engine::KillTweens(*mInkNode);
    }
    engine::View::OnDestroy();
}

void RelicEffectEntryView::Bind(engine::Binder& b) {
    engine::Node* node = nullptr;
    b.Optional(node, "icon");
    icon = node ? engine::Sprite::Of(*node) : engine::Sprite();
    b.Required(functionDesc, "functionDesc");
}

void RelicEffectEntryView::OnBound() {
    if (mDataCache) {
        Init(*mDataCache);
    }
}

void RelicEffectEntryView::Init(const RelicItem& relic) {
    // Stored before the bound check, so that a row given too early is still there for OnBound to
    // draw.
    mDataCache = &relic;
    if (!Bound()) {
        return;
    }
    if (icon.IsValid()) {
        icon.SetSource(relic.icon);
    }
    if (functionDesc) {
        functionDesc->SetText(relic.GetFunctionDesc());
    }
}

}  // namespace Tolvo
