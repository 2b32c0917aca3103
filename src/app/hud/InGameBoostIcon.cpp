/*
 * Dresses the icon for one boost type, runs its countdown and opens or closes its tooltip. Setup
 * stores the type that the countdown and the tooltip read later, then hooks the button's long
 * press to the tooltip methods. The countdown is a task handed to the job manager, with
 * CountdownCoroutine as the handle to end it, so the paths that replace, hide or destroy it go
 * through StopCountdown. The end-time widget is shown and hidden through its alpha, and its object
 * stays active.
 */
#include "app/hud/InGameBoostIcon.h"

#include <stdexcept>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/loop/JobManager.h"
#include "core/util/CVColorUtil.h"
#include "core/util/TextFormat.h"
#include "core/util/TimeUtil.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"

namespace {

void RequireKnown(POCO::Boss::BoostType type) {
    if (type != POCO::Boss::BoostType::XP && type != POCO::Boss::BoostType::LOOT) throw std::out_of_range("boostType");
}

}  // namespace

void InGameBoostIcon::Setup(POCO::Boss::BoostType boostType, bool showEndTime) {
    // The check comes before the first write, so a rejected type leaves the icon as it was.
    RequireKnown(boostType);
    // The type has to be stored before OnShowEndTime runs, which reads it to find the end date.
    BoostType = boostType;
    if (Platform::UI::Sprite* icon = IconTexture.Get()) {
        icon->SpriteName = boostType == POCO::Boss::BoostType::LOOT ? "Loot-Potion" : "XP-Potion";
    }
    if (showEndTime) {
        OnShowEndTime();
    } else {
        if (Platform::UI::Widget* widget = EndTimeWidget.Get()) widget->SetAlpha(0.0f);
        StopCountdown();
    }
    Corvane::UI::UIButtonEnhanced* button = TooltipButton.Get();
    // The handlers are subscribed once and read BoostType at the time of the press, so a later
    // Setup with another type needs no new subscription.
    if (button != nullptr && !_listening) {
        _listening = true;
        // The handlers capture a weak handle instead of this, so a press that arrives after the
        // icon is gone does nothing.
        Platform::ObjectRef<InGameBoostIcon> self(this);
        button->onLongClickStart.Subscribe([self] {
            if (InGameBoostIcon* icon = self.Get()) icon->OnShowTooltip();
        });
        button->onLongClickEnd.Subscribe([self] {
            if (InGameBoostIcon* icon = self.Get()) icon->OnHideTooltip();
        });
    }
}

void InGameBoostIcon::OnShowEndTime() {
    Corvane::Players::PlayerHandler* players = Corvane::Players::PlayerHandler::Instance();
    const Corvane::Units::Items::BossInformation* boss =
        players != nullptr && players->Player ? players->Player->CurrentBoss() : nullptr;
    if (boss == nullptr || !Corvane::Players::BossUtil::HasBoostActive(*boss, BoostType)) return;
    const int seconds =
        Corvane::Utils::TimeUtil::GetSecondsTillEndDate(Corvane::Players::BossUtil::GetBoostEndDate(*boss, BoostType));
    // The old task is stopped before its handle is overwritten; otherwise two countdowns would
    // write to the same label.
    StopCountdown();
    // The countdown writes through a weak handle: a label gone with its icon is never reached.
    Platform::ObjectRef<Corvane::Localization::LocalizeLabel> label = EndTimeLabel;
    CountdownCoroutine = Corvane::Jobs::JobManager::CountdownTimer(
        Corvane::Jobs::JobManager::Instance(), static_cast<float>(seconds), {},
        [label](const std::string& text) {
            if (Corvane::Localization::LocalizeLabel* l = label.Get()) l->SetLabelValue(text, "{0}");
        },
        std::string());
    if (Platform::UI::Widget* widget = EndTimeWidget.Get()) widget->SetAlpha(1.0f);
}

void InGameBoostIcon::OnHideEndTime() {
    if (Platform::UI::Widget* widget = EndTimeWidget.Get()) widget->SetAlpha(0.0f);
    StopCountdown();
}

void InGameBoostIcon::StopCountdown() {
    if (CountdownCoroutine.IsRunning()) {
        if (Corvane::Jobs::JobManager* jobs = Corvane::Jobs::JobManager::Instance()) jobs->StopCoroutine(CountdownCoroutine);
    }
    // The handle is cleared even when there is no job manager left to stop the task.
    CountdownCoroutine = {};
}

void InGameBoostIcon::OnShowTooltip() {
    // BoostType is a public field that can be set without Setup; without this check, any value but
    // LOOT would be described as experience.
    RequireKnown(BoostType);
    const bool loot = BoostType == POCO::Boss::BoostType::LOOT;
    const std::string description = Corvane::Util::TextFormat::Format(
        Corvane::Localization::LocalizationUtil::GetLocalizedText(loot ? "PowerUpLootDescription" : "PowerUpXPDescription"),
        {"100"});
    const std::string title = Corvane::Util::CVColorUtil::ColorString(
        Corvane::Localization::LocalizationUtil::GetLocalizedText(loot ? "BoostLootTooltipTitle" : "BoostXPTooltipTitle"),
        TooltipTitleColor);
    // Tooltip holds a single follower, so the open one is removed before the handle takes the new
    // one.
    OnHideTooltip();
    Corvane::Followers::Tooltip::TooltipHandler* handler = Corvane::Followers::Tooltip::TooltipHandler::Instance();
    if (handler == nullptr) return;
    Tooltip = handler->ShowTooltip(GetGameObject(), title, description, std::string(),
                                   Platform::Vector3(TooltipOffset.x, TooltipOffset.y, 0.0f), -1, false);
}

void InGameBoostIcon::OnHideTooltip() {
    Corvane::Followers::Tooltip::TooltipFollower* tooltip = Tooltip.Get();
    Tooltip.Reset();
    if (tooltip == nullptr) return;
    if (auto* handler = Corvane::Followers::Tooltip::TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, false);
}

// The task was started through the job manager, not on this component, so it is ended here
// explicitly.
void InGameBoostIcon::OnDestroy() { StopCountdown(); }

void InGameBoostIcon::RemapReferences(const Platform::CloneMap& map) {
    IconTexture = map.Map(IconTexture);
    TooltipButton = map.Map(TooltipButton);
    EndTimeWidget = map.Map(EndTimeWidget);
    EndTimeLabel = map.Map(EndTimeLabel);
    Tooltip = map.Map(Tooltip);
}
