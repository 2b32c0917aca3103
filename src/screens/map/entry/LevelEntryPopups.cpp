/*
 * Opens the map roads' popups and turns what each one holds into plain values for the caller. Most
 * methods hand OpenTypedPopup an opener of the popup handler, a setup step and an adapter that
 * reads the typed popup before calling the caller's result. The popup pointer given to an adapter
 * can be null, so the adapters that read it fall back to empty values. The raid rewards go through
 * their own opener, and cancelling reaches open popups through their Instance.
 */
#include "screens/map/entry/LevelEntryPopups.h"

#include "level/flow/scene/LevelManager.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/OpenTypedPopup.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/raid/RaidRewardsPopups.h"

namespace Corvane::GUI::Entry {

using UI::PopupHandler;

void LevelEntryPopups::OpenPowerUpPopup(Level::Level&, PowerUpResult result) {
    OpenTypedPopup<Panels::PowerUpPopup>(
        &PopupHandler::OpenPowerUpPopup,
        // The level is read when the template arrives: a reference kept across the load could
        // outlive the location that holds it.
        [](Panels::PowerUpPopup& popup) { popup.Setup(Level::LevelManager::CurrentLevel); },
        [result = std::move(result)](bool confirmed, Panels::PowerUpPopup* popup) {
            // The spending is copied whether or not the popup was confirmed, because currency can
            // be gone by the time the player cancels: 30 rubies spent before a cancel still arrive
            // as HardCurrencySpent 30. Without a popup the choice keeps its defaults, no power-ups
            // and zero amounts.
            PowerUpChoice choice;
            if (popup != nullptr) {
                choice.SelectedPowerUps = popup->SelectedPowerUps;
                choice.HardCurrencySpent = popup->HardCurrencySpent;
                choice.SoftCurrencySpent = popup->SoftCurrencySpent;
                choice.VipPointsEarned = popup->VipPointsEarned;
            }
            if (result) result(confirmed, choice);
        });
}

void LevelEntryPopups::OpenBossForHirePopup(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                                            BossForHireResult result) {
    // The list is captured by copy, so its shared pointers keep the boss records alive until the
    // setup step runs.
    OpenTypedPopup<Panels::BossForHirePopup>(
        &PopupHandler::OpenBossForHirePopup, [bosses](Panels::BossForHirePopup& popup) { popup.Setup(bosses); },
        [result = std::move(result)](bool confirmed, Panels::BossForHirePopup*) {
            if (result) result(confirmed);
        });
}

void LevelEntryPopups::OpenRaidConfirmationPopup(Level::Level&, RaidResult result) {
    // The popup reads the current level itself as it opens.
    OpenTypedPopup<Panels::RaidConfirmationPopup>(
        &PopupHandler::OpenRaidConfirmationPopup, nullptr,
        [result = std::move(result)](bool confirmed, Panels::RaidConfirmationPopup* popup) {
            // Rewards are null when there is no popup, so the receiver has to check them.
            if (result) result(confirmed, popup != nullptr ? popup->Rewards() : nullptr);
        });
}

void LevelEntryPopups::OpenRaidRewardsPopup(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& title,
                                            const std::string& description, std::function<void()> loaded,
                                            std::function<void()> collected) {
    Panels::RaidRewardsPopups::Options options;
    options.Icons = Rewards::IconsToCreate::Currency | Rewards::IconsToCreate::Booster;
    options.ShowDoubleLoot = true;
    Panels::RaidRewardsPopups::Open(rewards, title, description, options, std::move(loaded), std::move(collected));
}

void LevelEntryPopups::CancelLaunchPopups() {
    // The two popups are tested separately, as either may be open without the other. The raid
    // popups are not touched.
    if (Panels::PowerUpPopup* popup = Panels::PowerUpPopup::Instance.Get()) popup->Cancel();
    if (Panels::BossForHirePopup* popup = Panels::BossForHirePopup::Instance.Get()) popup->Cancel();
}

}  // namespace Corvane::GUI::Entry
