/*
 * Draws the list row, the overview card and the detail card of a skill, and passes clicks on to
 * the page or the skill manager. Data may arrive before a widget is bound: it is stored at once,
 * the redraw returns early, and OnBound draws again from what was stored. Rows and overview cards
 * only report the chosen skill to the page, while the detail card runs the upgrade itself and can
 * offer an advertisement when coin is short. Colours, names and texts are looked up on each
 * redraw, with plain fallbacks when a table or manager is absent.
 */
#include "game/progression/skill/view/skill_widgets.h"

#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/tween/ease.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/score_view_entry.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

// Limit on the numbered sub stat texts a prefab can offer.
constexpr int kMaxStatTexts = 4;
// The icon's starting x offset for the slide-in; it ends at x 0.
constexpr float kIconSlideFrom = 60;
constexpr double kIconSlideTime = 0.18;
constexpr float kRankingAlpha = 0.6f;

// Looks the key up in the current language. With no UI manager or overlay the message is dropped
// without notice.
void Toast(const std::string& key) {
    auto* manager = UIManager::Instance();
    if (UIOverlay* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(Localization::Get(key), -1);
    }
}

void PlayUpgradeSound() {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_upgrade", 1.f, false);
    }
}

const SkillDatabase* SkillTable() {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_skill : nullptr;
}

// White stands in when the table or the prototype is missing, so callers need no check of their
// own.
base::Color QualityColor(const Skill& skill, bool useDarkWhite) {
    const SkillDatabase* table = SkillTable();
    return table && skill.Prototype ? table->GetQualityColor(skill.Prototype->quality, useDarkWhite)
                                    : base::Color{1, 1, 1, 1};
}

// Collects prefix0, prefix1 and so on, up to four, stopping at the first that is missing. The
// vector is cleared first, so binding again does not add the same texts twice.
void BindStatTexts(engine::Binder& b, std::vector<engine::Label*>& texts, const char* prefix) {
    texts.clear();
    for (int i = 0; i < kMaxStatTexts; ++i) {
        engine::Label* text = nullptr;
        b.Optional(text, prefix + std::to_string(i));
        if (!text) {
            break;
        }
        texts.push_back(text);
    }
}

// The main stat, then each sub stat in the text of its position; texts beyond them hide.
void WriteStats(const Skill& skill, engine::Label* mainText,
                const std::vector<engine::Label*>& subTexts) {
    if (mainText) {
        WriteSkillStat(*mainText, skill.MainStat());
    }
    const auto& subs = skill.SubStats();
    for (std::size_t i = 0; i < subTexts.size(); ++i) {
        // Texts and sub stats are paired by index. With four texts and two sub stats, texts 2 and
        // 3 are hidden; sub stats beyond the last text are not shown. Texts are switched back on
        // as well, because the next skill may have more.
        subTexts[i]->GetNode().SetActive(i < subs.size());
        if (i < subs.size()) {
            WriteSkillStat(*subTexts[i], *subs[i]);
        }
    }
}

base::Color Named(ColorID id) {
    const auto* game = Game::Instance();
    return game ? game->GetColor(id) : base::Color{1, 1, 1, 1};
}

// Marks an unmet cost or requirement; plain red is used until the tables exist.
base::Color DenyColor() {
    const auto* tables = TableManager::Instance();
    return tables ? tables->table_params.common_color_deny : base::Color{1, 0, 0, 1};
}

}  // namespace

void WriteSkillStat(engine::Label& text, const Stat& stat) {
    const auto* tables = TableManager::Instance();
    const StatMetaData* meta = tables ? tables->table_stat.GetStatMetaData(stat.id) : nullptr;
    // A stat without metadata leaves the text as it was, which may be the value written for an
    // earlier skill.
    if (!meta) {
        return;
    }
    text.SetText(
        base::Format("{0} {1}", meta->GetDisplayName(), base::FormatFixed(stat.BaseValue(), 0)));
}

// --- SkillNameTab ---

void SkillNameTab::Bind(engine::Binder& b) {
    b.Required(nameTxt, "nameTxt");
    engine::Node* bgNode = nullptr;
    b.Required(bgNode, "bg");
    // A missing node is reported by the binder; the empty sprite only avoids dereferencing null
    // here.
    bg = bgNode ? engine::Sprite::Of(*bgNode) : engine::Sprite();
    b.Required(btn, "btn");
    b.Required(equipLabel, "equipLabel");
    b.Optional(equipTxt, "equipTxt");
    b.Optional(newAlert, "newAlert");
}

void SkillNameTab::OnBound() {
    auto weak = WeakAs<SkillNameTab>();
    mClick = btn->AddCallback([weak] {
        // The row may be gone by the time of the click, or not have been given a page yet; either
        // way the click is ignored.
        if (auto self = weak.lock(); self && self->Root) {
            self->Root->OnClickSkill(self.get());
        }
    });
    // A row set up while its page was hidden shows what it was given now.
    Redraw();
}

// May be called before binding: the skill and page are kept and OnBound redraws. Pooled rows come
// through here again with another skill, so Redraw has to set everything that depends on the
// skill.
void SkillNameTab::Setup(SkillPtr skill, SkillView* root) {
    BindingSkill = std::move(skill);
    Root = root;
    Redraw();
}

void SkillNameTab::Redraw() {
    if (!Bound() || !BindingSkill || !BindingSkill->Prototype) {
        return;
    }
    nameTxt->SetText(BindingSkill->Prototype->GetName());
    nameTxt->SetColor(QualityColor(*BindingSkill, true));
    const auto* skills = SkillManager::Instance();
    // Compared by object with the active set as it is now, so the label is only as fresh as the
    // last redraw.
    equipLabel->SetActive(skills && skills->IsActiveSkill(BindingSkill.get()));
    if (equipTxt) {
        equipTxt->SetText(Localization::Get("skill_equipped"));  // rows come from a pool
    }
    bg.SetColor(mSelected ? selectedColor : deselectedColor);
    UpdateAlert();
}

void SkillNameTab::UpdateAlert() {
    if (!newAlert) {
        return;
    }
    if (BindingSkill && BindingSkill->IsNew) {
        newAlert->Show();
    } else {
        newAlert->Hide();
    }
}

// Selecting a row is what marks a new skill as seen. The flag lives on the skill, so it stays
// cleared when the row is reused.
void SkillNameTab::OnSelect() {
    mSelected = true;
    if (Bound()) {
        bg.SetColor(selectedColor);
    }
    if (BindingSkill && BindingSkill->IsNew) {
        BindingSkill->IsNew = false;
        UpdateAlert();
        if (auto* alerts = AlertManager::Instance(); alerts && BindingSkill->Prototype) {
            // Comes after the flag is cleared, so that a recount of this style's badge no longer
            // includes the skill.
            alerts->SetDirty(AlertDefine::GetSkillStylePath(BindingSkill->Prototype->style));
        }
    }
}

// Does not touch the IsNew mark; the page calls this on each row it fills.
void SkillNameTab::OnDeselect() {
    mSelected = false;
    if (Bound()) {
        bg.SetColor(deselectedColor);
    }
}

// --- SkillOverviewEntry ---

void SkillOverviewEntry::Bind(engine::Binder& b) {
    b.Required(typeTxt, "typeTxt");
    b.Required(nameTxt, "nameTxt");
    b.Required(levelTxt, "levelTxt");
    engine::Node* bgNode = nullptr;
    b.Required(bgNode, "bg");
    bg = bgNode ? engine::Sprite::Of(*bgNode) : engine::Sprite();
    b.Required(mainStat, "mainStat");
    BindStatTexts(b, subStats, "subStat");
    b.Required(contentRoot, "contentRoot");
    b.Required(emptyRoot, "emptyRoot");
    b.Required(btn, "btn");
}

void SkillOverviewEntry::OnBound() {
    auto weak = WeakAs<SkillOverviewEntry>();
    mClick = btn->AddCallback([weak] {
        if (auto self = weak.lock(); self && self->Root) {
            // A copy: the page's refresh may bind this card anew.
            const SkillPtr skill = self->BindingSkill;
            self->Root->SelectSkill(skill);
        }
    });
    Redraw();
}

void SkillOverviewEntry::Init(SkillPtr skill, SkillView* root) {
    BindingSkill = std::move(skill);
    Root = root;
    // Tells a card that was given no skill from one not set up yet. Without it, binding would
    // already show the empty state before the page has provided anything.
    mInitialised = true;
    Redraw();
}

void SkillOverviewEntry::Redraw() {
    if (!Bound() || !mInitialised) {
        return;
    }
    // Null is a normal value here: the page passes it when no owned skill qualifies, for instance
    // because the weapon does not fit.
    if (!BindingSkill || !BindingSkill->Prototype) {
        contentRoot->SetActive(false);
        emptyRoot->SetActive(true);
        return;
    }
    contentRoot->SetActive(true);
    emptyRoot->SetActive(false);
    nameTxt->SetText(BindingSkill->Prototype->GetName());
    nameTxt->SetColor(QualityColor(*BindingSkill, true));
    levelTxt->SetText(Localization::Get("skill_level_format", BindingSkill->Level()));
    base::Color color = QualityColor(*BindingSkill, false);
    // Only the tint follows the quality; the opacity set on the background is kept, so an alpha of
    // 0.5 stays 0.5 after each redraw.
    color.a = bg.Color().a;
    bg.SetColor(color);
    WriteStats(*BindingSkill, mainStat, subStats);
}

// --- SkillDetailView ---

void SkillDetailView::Bind(engine::Binder& b) {
    b.Required(root, "root");
    // The node is kept beside the sprite because the slide animation moves the node.
    b.Required(mIconNode, "icon");
    icon = mIconNode ? engine::Sprite::Of(*mIconNode) : engine::Sprite();
    b.Required(displayName, "displayName");
    b.Required(displayLevel, "displayLevel");
    engine::Node* ranking = nullptr;
    b.Required(ranking, "rankingBg");
    rankingBg = ranking ? engine::Sprite::Of(*ranking) : engine::Sprite();
    scoreViews.clear();
    for (int i = 0; i < 3; ++i) {
        ScoreViewEntry* row = nullptr;
        // Score rows are optional, and a gap does not stop the search. Refresh fills them only
        // when all three were found, since it assigns them by position.
        b.Optional(row, "scoreView" + std::to_string(i));
        if (row) {
            scoreViews.push_back(row);
        }
    }
    b.Required(mainStat, "mainStat");
    BindStatTexts(b, subStats, "subStat");
    b.Required(btnUpgrade, "btnUpgrade");
    b.Required(costIcon, "costIcon");
    b.Required(costAmount, "costAmount");
    b.Required(requirementTxt, "requirementTxt");
    b.Required(btnExplainRequirements, "btnExplainRequirements");
    b.Required(descRoot, "descRoot");
    b.Required(descInfo, "descInfo");
    b.Optional(btnUpgradeAlert, "btnUpgradeAlert");
}

void SkillDetailView::OnBound() {
    auto weak = WeakAs<SkillDetailView>();
    mConnections.push_back(btnUpgrade->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickUpgrade();
        }
    }));
    mConnections.push_back(btnExplainRequirements->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickExplainRequirements();
        }
    }));
    // Catches up on a Show that came before binding. The card appears at once, without the icon
    // slide.
    if (mShown) {
        root->SetActive(true);
        descRoot->SetActive(true);
        Refresh();
    }
}

void SkillDetailView::Show(SkillPtr skill) {
    BindingSkill = std::move(skill);
    // Recorded even when the card is not bound yet, so that OnBound knows to open it.
    mShown = true;
    if (!Bound()) {
        return;
    }
    root->SetActive(true);
    descRoot->SetActive(true);
    Refresh();
    // A slide still running from the previous skill would go on moving the icon, so it is stopped
    // before the position is reset. Only x changes, from 60 to 0 in 0.18 seconds; y is read back
    // and kept. OutBack runs slightly past the target before settling.
    engine::KillTweens(*mIconNode);
    mIconNode->SetLocalPosition({kIconSlideFrom, mIconNode->LocalPosition().y});
    engine::MoveTo(*mIconNode, {0, mIconNode->LocalPosition().y}, kIconSlideTime)
        .SetEase(engine::Ease::OutBack);
}

void SkillDetailView::Hide() {
    // Cleared before the bound check, so a card hidden early does not open when it is bound later.
    // The skill itself stays stored.
    mShown = false;
    if (!Bound()) {
        return;
    }
    root->SetActive(false);
    descRoot->SetActive(false);
}

// Redraws the texts, colours and badge from the skill's present state without the icon animation.
// It changes nothing on the skill.
void SkillDetailView::Refresh() {
    if (!Bound() || !BindingSkill || !BindingSkill->Prototype) {
        return;
    }
    const Skill& skill = *BindingSkill;
    const SkillData& data = *skill.Prototype;
    const base::Color c = QualityColor(skill, true);
    displayName->SetText(data.GetName());
    displayName->SetColor(c);
    icon.SetSource(data.icon);
    descInfo->SetText(data.GetDesc());
    btnUpgrade->SetText(Localization::Get("skill_upgrade"));
    displayLevel->SetText(Localization::Get("skill_level_format", skill.Level()));
    displayLevel->SetColor(c);
    base::Color ranking = c;
    // The ranking background takes the quality colour but a fixed opacity, while the name and
    // level keep the colour's own.
    ranking.a = kRankingAlpha;
    rankingBg.SetColor(ranking);
    if (scoreViews.size() == 3) {
        scoreViews[0]->SetUp(data.ranking.basic);
        scoreViews[1]->SetUp(data.ranking.start);
        scoreViews[2]->SetUp(data.ranking.growth);
    }
    WriteStats(skill, mainStat, subStats);
    costAmount->SetText(base::FormatFixed(skill.UpgradeCost(), 0));

    const auto* skills = SkillManager::Instance();
    // Hidden by default; it comes back only when a requirement exists and is not met.
    btnExplainRequirements->GetNode().SetActive(false);
    if (skill.UpgradeRequirement() > base::BigDouble(0)) {
        requirementTxt->GetNode().SetActive(true);
        const auto* tables = TableManager::Instance();
        const StatMetaData* meta =
            tables ? tables->table_stat.GetStatMetaData(tables->table_skill.require_growth_stat)
                   : nullptr;
        // Rounded up so that the number shown is enough: a requirement of 10.2 reads 11, where 10
        // would still fail. The check below does not use the rounded number.
        const double needed = std::ceil(skill.UpgradeRequirement().ToDouble());
        requirementTxt->SetText(Localization::Get("skill_req_label",
                                                  meta ? meta->GetDisplayName() : std::string(),
                                                  base::FormatFixed(needed, 0)));
        // Without a skill manager the requirement counts as not met, so the text turns to the deny
        // colour and the explanation button appears.
        const bool pass = skills && skills->CheckSkillUpgradeStat(&skill);
        requirementTxt->SetColor(pass ? Named(ColorID::Black) : DenyColor());
        btnExplainRequirements->GetNode().SetActive(!pass);
    } else {
        requirementTxt->GetNode().SetActive(false);
    }
    // A level 0 skill counts as affordable whatever the balance is.
    const bool affordable = skills && skills->CheckSkillUpgradeCost(&skill);
    costAmount->SetColor(affordable ? Named(ColorID::Black) : DenyColor());
    if (btnUpgradeAlert) {
        // The badge needs level cap, stat and coin all in order, so it can be hidden while the
        // cost text has the normal colour.
        if (skills && skills->CheckSkillUpgradable(&skill)) {
            btnUpgradeAlert->Show();
        } else {
            btnUpgradeAlert->Hide();
        }
    }
}

void SkillDetailView::OnClickUpgrade() {
    auto* skills = SkillManager::Instance();
    // A copy keeps the skill alive through the call: UpgradeSkill raises events, and a listener
    // may bind this card to another skill. The threshold test below then still concerns the skill
    // that was clicked.
    const SkillPtr skill = BindingSkill;
    if (!skills) {
        return;
    }
    switch (skills->UpgradeSkill(skill, false)) {
        case SkillUpgradeRsp::Success:
            PlayUpgradeSound();
            break;
        case SkillUpgradeRsp::NotEnoughCoin: {
            Toast("common_not_enough_coin");
            const SkillDatabase* table = skills->Table();
            // The advertisement is offered only from the threshold level of the table upwards.
            // With a threshold of 10, level 9 gets just the message and level 10 gets the offer
            // too.
            if (skill && table && skill->Level() >= table->adUpgradeThreshold) {
                AdForUpgrade();
            }
            break;
        }
        case SkillUpgradeRsp::NotEnoughStat:
            Toast("skill_upgrade_err_requirement");
            break;
        case SkillUpgradeRsp::MaxLevelReached:
            Toast("skill_upgrade_err_max_level");
            break;
        // Takes the remaining answers, such as UndefinedFail when the card has no skill.
        default:
            Toast("skill_upgrade_err_common");
            break;
    }
}

// Offers one upgrade without coin in return for watching an advertisement. Nothing is upgraded
// here directly: the player confirms first, and the reward callback does the work.
void SkillDetailView::AdForUpgrade() {
    auto* manager = UIManager::Instance();
    UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
    if (!overlay || !BindingSkill || !BindingSkill->Prototype) {
        return;
    }
    // Copied into both callbacks, so the reward goes to the skill shown when the offer was made,
    // even if the card has moved on to another.
    const SkillPtr skill = BindingSkill;
    overlay->ShowMessageBox(
        Localization::Get("skill_free_upgrade"), Localization::Get("skill_ad_free_upgrade"),
        [skill](bool confirmed) {
            if (!confirmed) {
                return;
            }
            // The advertisement may end after this card is gone: the reward holds the skill.
            PlatformSDK::PlayRewardAd(
                RewardSenario::AddSkill,
                [skill] {
                    auto* skills = SkillManager::Instance();
                    // The manager is fetched again because time has passed since the offer.
                    // Bypassing coin still leaves the level cap and the stat requirement in force,
                    // so the upgrade can be refused after the advertisement, which then gives the
                    // general error message.
                    if (skills && skills->UpgradeSkill(skill, true) == SkillUpgradeRsp::Success) {
                        PlayUpgradeSound();
                    } else {
                        Toast("skill_upgrade_err_common");
                    }
                },
                {}, skill->Prototype->ID);
        },
        true, false);
}

void SkillDetailView::OnClickExplainRequirements() {
    Toast("skill_upgrade_requirement_explanation");
}

}  // namespace Tolvo
