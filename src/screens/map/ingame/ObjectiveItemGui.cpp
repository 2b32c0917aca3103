/*
 * Fills one objective row from a level condition or from plain strings, and switches its icons,
 * text and colour by result. The condition overload of Setup stores a raw pointer that
 * UpdateLevelConditionResult reads later, so the condition has to live at least that long. Setup
 * writes text through the localizing component while the update writes the label itself, so the
 * later call decides what is shown. Success and Fail restyle a row without needing a condition.
 */
#include "screens/map/ingame/ObjectiveItemGui.h"

#include "platform/engine/CloneMap.h"

#include "app/localization/LocalizationUtil.h"
#include "items/formulas/ValuesUtil.h"
#include "screens/map/ingame/LevelConditionGui.h"

namespace Corvane::GUI {

using Gameplay::Level::LevelConditionResult;
using Objective::LevelConditionGui;

namespace {
void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}
void Write(const Platform::ObjectRef<Platform::UI::Label>& label, int value) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(std::to_string(value));
}
// A reward shown only when its holder exists and the amount is not 0; true when shown.
bool ShowReward(const Platform::ObjectRef<Platform::GameObject>& holder, const Platform::ObjectRef<Platform::UI::Label>& label,
                int amount, int shownAmount) {
    // A missing holder counts as not shown even for a non-zero amount, so such a reward cannot
    // keep the rewards area visible by itself.
    if (holder.Get() == nullptr) return false;
    if (amount == 0) {
        Show(holder, false);
        return false;
    }
    Show(holder, true);
    Write(label, shownAmount);
    return true;
}
}  // namespace

void ObjectiveItemGui::SetColor(const Platform::Color& color) {
    if (Platform::UI::Label* label = Label.Get()) label->SetColor(color);
}

void ObjectiveItemGui::Setup(Gameplay::Level::ILevelCondition& condition, bool completed) {
    using Units::Items::ValuesUtil;
    LevelCondition = &condition;
    // The prefix and the dash are independent: a completed condition without children gets "[s]-
    // {0}", a completed one with children "[s]{0}".
    const std::string format = std::string(completed ? "[s]" : "") + (condition.HasChilds() ? "{0}" : "- {0}");
    if (auto* localize = LabelLocalize.Get()) localize->SetLabelKey(condition.Text, format);
    const auto& rewards = condition.Rewards;
    bool shown = false;
    // The operator |= evaluates its right side each time, so every holder is switched even after
    // an earlier reward was shown; a short-circuiting || would leave the later ones untouched. The
    // base amount decides visibility, the amount with bonus is what gets printed.
    shown |= ShowReward(XPHolder, XPLabel, rewards.Xp, rewards.Xp != 0 ? ValuesUtil::GetExperienceWithBonus(rewards.Xp, false) : 0);
    shown |= ShowReward(GoldHolder, GoldLabel, rewards.SoftCurrency,
                        rewards.SoftCurrency != 0 ? ValuesUtil::GetSoftCurrencyWithBonus(rewards.SoftCurrency, true) : 0);
    shown |= ShowReward(RubyHolder, RubyLabel, rewards.HardCurrency, ValuesUtil::GetHardCurrencyWithBonus(rewards.HardCurrency));
    shown |= ShowReward(GuildRaidPointsHolder, GuildRaidPointsLabel, rewards.GuildRaidPoints, rewards.GuildRaidPoints);
    shown |= ShowReward(DonationTicketHolder, DonationTicketsLabel, rewards.DonationTicket, rewards.DonationTicket);
    Show(EvilnessHolder, false);
    Show(GiftHolder, false);
    if (!shown) Show(RewardsHolder, false);
    Show(SuccessIcon, completed);
    SetColor(completed ? LevelConditionGui::SuccessColor() : LevelConditionGui::RegularColor());
    Show(FailureIcon, false);
    if (RewardsHolder.Get() != nullptr) {
        // Laid out last, once the holders have their final active state.
        if (auto* table = RewardsTable.Get()) table->Reposition();
    }
}

void ObjectiveItemGui::UpdateLevelConditionResult() {
    // A row filled by the string overload alone has no condition, so the update leaves it as it
    // is.
    if (LevelCondition == nullptr) return;
    const Gameplay::Level::ILevelCondition& condition = *LevelCondition;
    std::string text;
    if (auto* table = Localization::LocalizationUtil::Main.get()) {
        // With no table or no entry for the key the text stays empty and only the prefixes are
        // shown.
        if (auto it = table->Data.find(condition.Text); it != table->Data.end()) text = it->second;
    }
    if (!condition.HasChilds()) text = "- " + text;
    Platform::UI::Label* label = Label.Get();
    switch (condition.Result) {
        case LevelConditionResult::Completed:
            // Gives the same shape as the format in Setup: a childless condition with the text
            // "Survive" reads "[s]- Survive".
            if (label != nullptr) label->SetText("[s]" + text);
            Show(SuccessIcon, true);
            Show(FailureIcon, false);
            SetColor(LevelConditionGui::SuccessColor());
            break;
        case LevelConditionResult::Failed:
            if (label != nullptr) label->SetText(text);
            Show(SuccessIcon, false);
            Show(FailureIcon, true);
            SetColor(LevelConditionGui::FailureColor());
            break;
        case LevelConditionResult::OnGoing:
            if (label != nullptr) label->SetText(text);
            Show(SuccessIcon, false);
            Show(FailureIcon, false);
            SetColor(LevelConditionGui::RegularColor());
            break;
    }
}

// Starts from a bare row by hiding the reward holders and both icons. The check box is only ever
// hidden here, so without hideCheckbox it keeps its present state. LevelCondition is not touched.
void ObjectiveItemGui::Setup(const std::string& title, const std::string& reward, bool hideCheckbox, bool titleIsText) {
    for (auto* holder : {&RewardsHolder, &GoldHolder, &XPHolder, &RubyHolder, &EvilnessHolder, &GiftHolder,
                         &GuildRaidPointsHolder, &DonationTicketHolder, &SuccessIcon, &FailureIcon}) {
        Show(*holder, false);
    }
    if (hideCheckbox) Show(Toggle, false);
    if (auto* localize = LabelLocalize.Get()) {
        if (titleIsText) {
            localize->SetLabelValue(title, "- {0}");
        } else {
            localize->SetLabelKey(title, "- {0}");
        }
    }
    if (auto* label = RewardLabel.Get()) label->SetText(reward);
}

void ObjectiveItemGui::Success() {
    Show(SuccessIcon, true);
    Show(FailureIcon, false);
    SetColor(LevelConditionGui::SuccessColor());
    if (auto* localize = LabelLocalize.Get()) localize->AddFormat("[s]{0}");
}

// Unlike Success, this leaves the text alone and changes only icons and colour.
void ObjectiveItemGui::Fail() {
    Show(SuccessIcon, false);
    Show(FailureIcon, true);
    SetColor(LevelConditionGui::FailureColor());
}

// Every object reference the class declares goes through the map, so a newly added one needs an
// entry here too. LevelCondition is a plain pointer and keeps its value.
void ObjectiveItemGui::RemapReferences(const Platform::CloneMap& map) {
    Label = map.Map(Label);
    LabelLocalize = map.Map(LabelLocalize);
    RewardLabel = map.Map(RewardLabel);
    for (auto* object : {&Toggle, &SuccessIcon, &FailureIcon, &RewardsHolder, &GoldHolder, &XPHolder, &RubyHolder,
                         &EvilnessHolder, &GiftHolder, &GuildRaidPointsHolder, &DonationTicketHolder}) {
        *object = map.Map(*object);
    }
    for (auto* label : {&GoldLabel, &XPLabel, &RubyLabel, &EvilnessLabel, &GiftLabel, &GuildRaidPointsLabel,
                        &DonationTicketsLabel}) {
        *label = map.Map(*label);
    }
    RewardsTable = map.Map(RewardsTable);
}

}  // namespace Corvane::GUI
