/*
 * Lets the player choose an amount of lucky charms and raid the current level without playing it.
 * Opening remembers the level and sets up the chooser; OnRaid sends one request, whose answer
 * books the charms and rewards before the popup confirms itself. The _raiding flag spans that
 * whole path: while it is set, a second raid and a cancel are both ignored. A step that ends the
 * raid and leaves the popup usable therefore has to clear it.
 */
#include "screens/map/entry/RaidConfirmationPopup.h"

#include "app/localization/LocalizationUtil.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPGUIUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "player/handler/ErrorUtil.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "screens/map/entry/HoldButton.h"
#include "screens/map/entry/IRaidProgress.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

namespace {

// Null when the handler, the player or the boss is missing. A non-null result therefore proves
// that the handler and its player exist, which OnRaid relies on when it reads the player's id.
Players::Player::Boss* CurrentBoss() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
}

}  // namespace

void RaidConfirmationPopup::Start() {
    // The two chooser buttons get three handlers each, for a click and for the start and stop of a
    // hold.
    ButtonBinding::Bind(RaidButton, this, [](RaidConfirmationPopup& p) { p.OnRaid(); });
    Entry::HoldButton::BindChooser<RaidConfirmationPopup>(LuckyCharmWidget, this,
                                       {&RaidConfirmationPopup::OnIncreaseLuckyCharm, &RaidConfirmationPopup::OnIncrementLuckyCharmStart, &RaidConfirmationPopup::OnIncrementLuckyCharmStop,
                                        &RaidConfirmationPopup::OnDecreaseLuckyCharm, &RaidConfirmationPopup::OnDecreaseLuckyCharmStart, &RaidConfirmationPopup::OnDecreaseLuckyCharmStop});
}

// Resets what the previous opening left, so the popup can be opened again after a raid.
void RaidConfirmationPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    _raiding = false;
    _rewards.reset();
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // Kept for the request and its answer, so the raid is booked on the level the popup was opened
    // for even if CurrentLevel changes meanwhile. Without a level it is 0.
    _levelId = level != nullptr ? level->Id : 0;
    const int rate = level != nullptr ? level->LuckyCharmRate : 0;
    const Players::Player::Boss* boss = CurrentBoss();
    if (UI::UIButtonEnhanced* button = RaidButton.Get()) {
        // Compares with the level's rate, not the chosen amount: at a rate of 5, a boss with 4
        // charms disables the button and one with 5 enables it.
        if (boss == nullptr || boss->LuckyCharm() < rate) {
            button->DisableBehaviour(false, Localization::LocalizationUtil::GetLocalizedText("NotEnoughLuckyCharm"));
        } else {
            button->ActivateBehaviour(false);
        }
    }
    VIP::VIPGUIUtil::SetupLuckyCharmWidget(LuckyCharmWidget, rate, VIP::VIPClientUtil::GetDefaultLuckyCharmAmmount(rate),
                                           true, VIP::VIPClientUtil::GetMaximumLuckyCharmForLevel(rate));
}

void RaidConfirmationPopup::Cancel() {
    // The answer of a raid in flight books the raid; the popup waits for it rather than letting the
    // player walk away from charms that are being spent.
    if (_raiding) return;
    GenericConfirmationPopup::Cancel();
}

void RaidConfirmationPopup::OnIncreaseLuckyCharm() { VIP::VIPGUIUtil::IncreaseLuckyCharmClicked(LuckyCharmWidget); }

void RaidConfirmationPopup::OnDecreaseLuckyCharm() { VIP::VIPGUIUtil::DecreaseLuckyCharmClicked(LuckyCharmWidget); }

// The flag is set before anything else, so a second tap during the request sends nothing.
void RaidConfirmationPopup::OnRaid() {
    if (_raiding) return;
    _raiding = true;
    const int amount = LuckyCharmWidget.CurrentSelectedLuckyCharm;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player::Boss* boss = CurrentBoss();
    // Checked again because the button was enabled for the rate alone: at a rate of 5, a boss with
    // 12 charms passes on opening but falls short here once 15 are chosen.
    if (boss == nullptr || boss->LuckyCharm() < amount) {
        // No request was sent, so the popup must be free again for another try or a cancel.
        _raiding = false;
        VIP::VIPGUIUtil::ShowLuckyCharmRefillPopup();
        return;
    }
    // One raid per request: the amount carries how many steps the player spends.
    Assets::Scripts::Service::PlayerService::Instance()->Raid(
        handler->Player->Id, boss->Id, amount, _levelId, RaidQuantity,
        {this, [this, amount](const std::shared_ptr<POCO::RewardInfo>& answer) { OnRaidAnswer(answer, amount, RaidQuantity); }},
        {this, [this](Network::Service::BusinessErrors error) { OnRaidError(error); }});
}

// Books the spent charms at once, on the boss that is current when the answer arrives. The
// counters, quests and closing of the popup wait until the rewards have been processed.
void RaidConfirmationPopup::OnRaidAnswer(const std::shared_ptr<POCO::RewardInfo>& answer, int amount, int count) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player) return;
    handler->LastRaidedLevelId = _levelId;
    handler->LastRaidedQuantity = count;
    if (Players::Player::Boss* boss = handler->Player->CurrentBoss()) boss->SetLuckyCharm(boss->LuckyCharm() - amount);
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // The name is used only while the current level is still the raided one; otherwise the event
    // carries an empty name rather than another level's.
    const std::string levelName = level != nullptr && level->Id == _levelId ? level->Name : std::string();
    // The callback may run after the popup is gone, so it holds this reference instead of `this`.
    // It copies the answer, count and name for the same reason.
    const Platform::ObjectRef<RaidConfirmationPopup> self(this);
    handler->ProcessRewardInfos(answer, "Level - Raid", false, [self, answer, count, levelName] {
        Players::PlayerHandler* current = Players::PlayerHandler::Instance();
        if (current != nullptr && current->Player) current->Player->TimesRaidedLifetime += count;
        // Sends one event per raid, while the quests below advance by the whole count in one call.
        for (int i = 0; i < count; ++i) {
            Analytics::CVAnalytics::CustomEvent("Level - General", "Raid", levelName,
                                                Analytics::CVAnalyticsEventType::Design, true);
        }
        if (Entry::IRaidProgress* progress = Entry::IRaidProgress::Current) {
            progress->RaidQuestsAdvanced(count);
            progress->UnlockCompletedRaidAchievements();
        }
        // Everything above belongs to the player and happens even without the popup; only the rest
        // needs it.
        RaidConfirmationPopup* popup = self.Get();
        if (popup == nullptr) return;
        // The rewards are stored and the flag cleared before Confirm, so both are settled when it
        // runs.
        popup->_rewards = answer;
        popup->_raiding = false;
        popup->Confirm();
    });
}

// InvalidLevelRequirement is the one error handled here: it is explained in a simple popup, and
// clearing the flag lets the player cancel or try again.
void RaidConfirmationPopup::OnRaidError(Network::Service::BusinessErrors error) {
    if (error != Network::Service::BusinessErrors::InvalidLevelRequirement) {
        Players::ErrorUtil::ShowBusinessErrorPopupAndQuitStatic(error);
        return;
    }
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        // The button's handler captures nothing and closes the popup it is handed, so it doesn't
        // depend on the raid popup still existing.
        popups->OpenSimplePopup(
            [](bool, UI::GenericConfirmationPopup* popup) {
                if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            },
            Localization::LocalizationUtil::MainTableText("GenericErrorPopupTitle"),
            Localization::LocalizationUtil::MainTableText("InvalidLevelRequirement"),
            Localization::LocalizationUtil::MainTableText("GenericOk"));
    }
    _raiding = false;
}

// Points a copy's button and chooser at its own parts; left unmapped, they would still refer to
// those of the original.
void RaidConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    RaidButton = map.Map(RaidButton);
    for (auto& label : LuckyCharmWidget.References.CurrentAmmountLabels) label = map.Map(label);
    LuckyCharmWidget.References.IncreaseQuantityButton = map.Map(LuckyCharmWidget.References.IncreaseQuantityButton);
    LuckyCharmWidget.References.DecreaseQuantityButton = map.Map(LuckyCharmWidget.References.DecreaseQuantityButton);
}

}  // namespace Corvane::GUI::Panels
