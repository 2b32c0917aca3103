/*
 * Takes the player through the power-up popup and then the boss-for-hire popup, paying for the
 * power-ups to be bought. ShowStep hands each step to InnerShowStep, which lifts the parts of
 * whichever popup is open and starts a waiter for one that is not; the waiter later runs
 * InnerShowStep again for that popup alone. PreparePowerUps grants the money and counts purchases
 * until the target completes the step. OnPowerUpNext presses on to the second popup, whose opening
 * completes a step. Flags guard the grant, the press and the registrations against repeats.
 */
#include "tutorial/lair/PowerUpBossForHireTutorialScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TextFormat.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/HolderAssetRows.h"
#include "meta/powerups/PowerUpAsset.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "ui/PopupHandler.h"

namespace Corvane::Tutorials {

namespace {

using BossForHireScript = PowerUpBossForHireTutorialScript;
using PowerUpEvent = Corvane::Gameplay::Callbacks::Action<const PowerUps::PowerUpAsset*>;
using PopupEvent = Corvane::Gameplay::Callbacks::Action<UI::GenericConfirmationPopup*>;

// The currencies of a power-up's price, as the power-up popup charges them.
constexpr int SoftCurrency = 1;
constexpr int HardCurrency = 2;

// Limits a sum to the range of int: 3000000000 becomes 2147483647 instead of wrapping to a
// negative number.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The popup while it shows: its instance outlives neither its opening nor its closing for long, but
// an instance going inactive is closed all the same.
template <class P>
P* Open() {
    P* popup = P::Instance.Get();
    // Null stands both for a popup not yet made and for one hidden, so the waiters treat the two
    // alike.
    return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() ? popup : nullptr;
}

// The pointers are borrowed from the holder's assets and used only within the call that fetched
// them. Without a holder or its power-ups the list is empty, which PricesAt turns into a count of
// 0, and PreparePowerUps then completes the step.
std::vector<const PowerUps::PowerUpAsset*> Definitions() {
    std::vector<const PowerUps::PowerUpAsset*> list;
    auto* holder = Utils::ConfigAssetHolder::Instance();
    if (holder == nullptr) return list;
    const auto powerUps = holder->Get<PowerUps::Slots::PowerUps>();
    if (!powerUps) return list;
    for (const auto& powerUp : *powerUps) {
        if (powerUp) list.push_back(powerUp.get());
    }
    return list;
}

}  // namespace

// Adds up what one of each known power-up costs at this level, split by currency. A health
// power-up at 100 in currency 1 and a loot one at 5 in currency 2 give Soft 100, Hard 5 and
// Counted 2; Counted becomes the number of purchases the step waits for.
BossForHireScript::Prices PowerUpBossForHireTutorialScript::PricesAt(const std::vector<const PowerUps::PowerUpAsset*>& powerUps, const Level::Level& level) {
    // Summed in 64 bits, so several large prices cannot overflow before Saturated limits the
    // total.
    std::int64_t soft = 0;
    std::int64_t hard = 0;
    Prices prices;
    for (const PowerUps::PowerUpAsset* powerUp : powerUps) {
        if (powerUp == nullptr) continue;
        std::int64_t price = 0;
        switch (powerUp->Type) {
            case PowerUps::PowerUpType::Health: price = level.PowerUpHealthPrice; break;
            case PowerUps::PowerUpType::AttackPower: price = level.PowerUpAttackPrice; break;
            case PowerUps::PowerUpType::Loot: price = level.PowerUpLootPrice; break;
            case PowerUps::PowerUpType::Xp: price = level.PowerUpXpPrice; break;
            default:
                // The popup shows no item for it, so it is neither paid for nor waited for.
                Platform::Debug::LogError("PowerUpBossForHireTutorialScript: power-up " + std::to_string(powerUp->Id) + " has the unknown type " +
                                          std::to_string(static_cast<int>(powerUp->Type)) + "; it is skipped");
                continue;
        }
        ++prices.Counted;
        if (powerUp->CurrencyType == HardCurrency) hard += price;
        if (powerUp->CurrencyType == SoftCurrency) soft += price;
    }
    prices.Soft = Saturated(soft);
    prices.Hard = Saturated(hard);
    return prices;
}

// Fills the format with the bonuses in percent. The first power-up of a type decides its number,
// so a Multiplier of 0.25 gives 25, and a type without a power-up gives 0.
std::string PowerUpBossForHireTutorialScript::BonusText(std::string_view format, const std::vector<const PowerUps::PowerUpAsset*>& powerUps) {
    const auto percent = [&powerUps](PowerUps::PowerUpType type) {
        for (const PowerUps::PowerUpAsset* powerUp : powerUps) {
            if (powerUp != nullptr && powerUp->Type == type) return Platform::Format::General(powerUp->Multiplier * 100.0f);
        }
        return Platform::Format::General(0.0f);
    };
    const std::string attack = percent(PowerUps::PowerUpType::AttackPower);
    const std::string health = percent(PowerUps::PowerUpType::Health);
    const std::string xp = percent(PowerUps::PowerUpType::Xp);
    const std::string loot = percent(PowerUps::PowerUpType::Loot);
    // The order of these values must match the places in the localized format; a swap would show
    // one bonus under another's name.
    return Util::TextFormat::FormatOrAsIs(format, {attack, health, xp, loot});
}

void PowerUpBossForHireTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void PowerUpBossForHireTutorialScript::ShowStep(int index, float cooldown) {
    // The base stops the script's tasks as it shows a step: the popup waiters are started after it.
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // With the waiters stopped, a flag left set would keep InnerShowStep from starting a new one.
    _waitingPowerUp = _waitingBossForHire = false;
    if (Finished()) return;
    InnerShowStep(index, true, true);
}

// Lifts the parts that belong to this index, row by row, for the popups asked for. ShowStep asks
// for both; a waiter asks for its own popup alone, so the other's parts are not lifted a second
// time. A part whose popup is closed only marks that popup as awaited, and the waiters start once
// all rows have been read.
void PowerUpBossForHireTutorialScript::InnerShowStep(int index, bool powerUpRows, bool bossForHireRows) {
    GUI::Panels::PowerUpPopup* powerUps = Open<GUI::Panels::PowerUpPopup>();
    GUI::Panels::BossForHirePopup* bossForHire = Open<GUI::Panels::BossForHirePopup>();
    bool waitPowerUp = false;
    bool waitBossForHire = false;
    // Every row that holds acts: templates may give several of these steps one index.
    if (powerUpRows) {
        const auto lift = [&](bool holds, int step, Platform::GameObject* object) {
            if (!holds) return;
            if (powerUps == nullptr) {
                waitPowerUp = true;
                return;
            }
            LiftIntoStep(step, object);
        };
        // A part lifted while the step before shows is looked for again as its own step shows: its
        // popup may have opened only then.
        lift(index == PowerUpsStep - 1 || index == PowerUpsStep, PowerUpsStep, powerUps != nullptr ? powerUps->PowerUpItemsTransform.Get() : nullptr);
        // If PowerUpsStepNext is 4, the button is lifted at index 3 and looked for again at 4.
        lift(index == PowerUpsStepNext - 1 || index == PowerUpsStepNext, PowerUpsStepNext,
             powerUps != nullptr ? powerUps->ButtonNextTransform.Get() : nullptr);
        Platform::GameObject* potion = nullptr;
        if (powerUps != nullptr && powerUps->PotionEquip.Get() != nullptr) potion = powerUps->PotionEquip.Get()->GetGameObject();
        lift(index == PotionStep - 1 || index == PotionStep, PotionStep, potion);
        lift(index == LuckyCharmStep, LuckyCharmStep, powerUps != nullptr ? powerUps->LuckyCharmHolder.Get() : nullptr);
    }
    if (bossForHireRows) {
        const auto lift = [&](bool holds, int step, Platform::GameObject* object) {
            if (!holds) return;
            if (bossForHire == nullptr) {
                waitBossForHire = true;
                return;
            }
            LiftIntoStep(step, object);
        };
        Platform::GameObject* grid = nullptr;
        if (bossForHire != nullptr && bossForHire->BossListGrid.Get() != nullptr) grid = bossForHire->BossListGrid.Get()->GetGameObject();
        lift(index == BossForHireBossListStep, BossForHireBossListStep, grid);
        Platform::GameObject* next = nullptr;
        if (bossForHire != nullptr && bossForHire->NextButton.Get() != nullptr) next = bossForHire->NextButton.Get()->GetGameObject();
        lift(index == BossForHireNextStep - 1 || index == BossForHireNextStep, BossForHireNextStep, next);
    }
    if (powerUpRows) {
        if (index == PowerUpsStep) {
            if (powerUps == nullptr) {
                waitPowerUp = true;
            } else {
                // Paying and counting start only with an open popup, since the purchase events are
                // registered on it.
                PreparePowerUps(*powerUps);
            }
        } else if (index == PowerUpsAlertStep) {
            ShowBonusText(index);
        }
    }
    // Several rows may ask for the same popup, but one waiter serves them all.
    if (waitPowerUp && !_waitingPowerUp) {
        _waitingPowerUp = true;
        StartCoroutine(WaitPowerUpPopupAndCallIndex(index));
    }
    if (waitBossForHire && !_waitingBossForHire) {
        _waitingBossForHire = true;
        StartCoroutine(WaitBossForhirePopupAndCallIndex(index));
    }
}

Platform::Task PowerUpBossForHireTutorialScript::WaitPowerUpPopupAndCallIndex(int index) { return WaitPopupAndCallIndex(Popup::PowerUp, index); }

Platform::Task PowerUpBossForHireTutorialScript::WaitBossForhirePopupAndCallIndex(int index) {
    return WaitPopupAndCallIndex(Popup::BossForHire, index);
}

Platform::Task PowerUpBossForHireTutorialScript::WaitPopupAndCallIndex(Popup popup, int index) {
    if (popup == Popup::PowerUp) {
        while (Open<GUI::Panels::PowerUpPopup>() == nullptr) co_yield nullptr;
        // Cleared before the rows run again, so that InnerShowStep can start a new waiter if it
        // needs one.
        _waitingPowerUp = false;
    } else {
        while (Open<GUI::Panels::BossForHirePopup>() == nullptr) co_yield nullptr;
        _waitingBossForHire = false;
    }
    // The step may have moved on meanwhile: the rows were those of the step that waited.
    if (GetCurrentStep() != index || Finished()) co_return;
    InnerShowStep(index, popup == Popup::PowerUp, popup == Popup::BossForHire);
}

void PowerUpBossForHireTutorialScript::PreparePowerUps(GUI::Panels::PowerUpPopup& popup) {
    // Once: a second preparation (the popup waited for twice) would pay twice.
    if (_grantedOnce) return;
    const Level::Level* level = Level::LevelManager::CurrentLevel.Get();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (level == nullptr || player == nullptr) {
        Platform::Debug::LogError("PowerUpBossForHireTutorialScript: no level or player to pay the power-ups for");
        // Left before _grantedOnce is set, so a later show of the step can still pay.
        return;
    }
    const std::vector<const PowerUps::PowerUpAsset*> definitions = Definitions();
    _granted = PricesAt(definitions, *level);
    _grantedOnce = true;
    player->GiveCurrencies(_granted.Soft, _granted.Hard, 0, 0, 0, "", false, false);
    _powerUpQuantity = 0;
    _powerUpQuantityTarget = _granted.Counted;
    if (_powerUpQuantityTarget == 0) {
        // Nothing to buy: the step would wait for purchases that cannot come.
        CompleteStep(0.2f);
        return;
    }
    popup.PowerUpBought.Register(PowerUpEvent(this, &BossForHireScript::OnPowerUpBought));
    popup.PowerUpCancel.Register(PowerUpEvent(this, &BossForHireScript::OnPowerUpCancel));
    // Remembered so that StopCounting unregisters from the popup that was registered on, even if
    // another instance has opened since.
    _countedPopup = &popup;
    _counting = true;
}

void PowerUpBossForHireTutorialScript::ShowBonusText(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size()) return;
    InterfaceTutorialScriptItem& step = Items[static_cast<std::size_t>(index)];
    // The step's text is the format's key, read straight from the table.
    const std::string format = Localization::LocalizationUtil::MainTableText(step.Text);
    step.Text = BonusText(format, Definitions());
    // The base's ShowStep ran before this, so changing the item alone may come too late for the
    // speaker on screen.
    if (InterfaceTutorialDialogueBox* speaker = CurrentSpeaker()) speaker->ShowText(step.Text);
}

// Counts purchase events up to the target. With a target of 4, three purchases, one cancellation
// and two more purchases give 3, 2 and 4, and the last completes the step.
void PowerUpBossForHireTutorialScript::OnPowerUpBought(const PowerUps::PowerUpAsset*) {
    _powerUpQuantity = std::min(_powerUpQuantityTarget, _powerUpQuantity + 1);
    if (_powerUpQuantity != _powerUpQuantityTarget) return;
    // Stopped first, so further purchases or cancellations no longer move the count or complete
    // another step.
    StopCounting();
    // The last purchase comes once: held past the step's cooldown rather than dropped.
    CompleteStep(0.2f);
}

// A cancellation at 0 stays at 0, so it cannot raise the number of purchases still needed.
void PowerUpBossForHireTutorialScript::OnPowerUpCancel(const PowerUps::PowerUpAsset*) { _powerUpQuantity = std::max(0, _powerUpQuantity - 1); }

// Presses the popup's next button on the player's behalf and leaves the step open until the
// boss-for-hire popup appears.
void PowerUpBossForHireTutorialScript::OnPowerUpNext() {
    if (_nextPressed) return;
    GUI::Panels::PowerUpPopup* popup = Open<GUI::Panels::PowerUpPopup>();
    // Without an open popup _nextPressed stays false, so the press can be repeated.
    if (popup == nullptr) return;
    _nextPressed = true;
    if (auto* service = Assets::Scripts::Service::PlayerService::Instance()) service->UseMock(false, false);
    // Listening before the press: the boss-for-hire popup may open while the press is handled.
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance(); handler != nullptr && !_onPopupOpen) {
        handler->OnPopupOpened.Register(PopupEvent(this, &BossForHireScript::OnPopupOpen));
        // The handler is kept so that the unregistering reaches the one registered on.
        _popups = handler;
        _onPopupOpen = true;
    }
    popup->Next();
    HideCurrentSpeaker();
    // The next button goes with its popup, not with the tutorial's highlight.
    ReturnLiftedObjects();
}

void PowerUpBossForHireTutorialScript::OnPopupOpen(UI::GenericConfirmationPopup* popup) {
    // Other popups, and null, fail the cast and leave the script listening.
    if (dynamic_cast<GUI::Panels::BossForHirePopup*>(popup) == nullptr) return;
    // Ended before the step completes, so a second opening cannot complete the next step.
    StopWaitingForPopups();
    CompleteStep(0.2f);
}

// May be called repeatedly: a popup already gone needs no unregistering, and the flag is cleared
// either way.
void PowerUpBossForHireTutorialScript::StopCounting() {
    if (GUI::Panels::PowerUpPopup* popup = _countedPopup.Get(); popup != nullptr && _counting) {
        popup->PowerUpBought.Unregister(PowerUpEvent(this, &BossForHireScript::OnPowerUpBought));
        popup->PowerUpCancel.Unregister(PowerUpEvent(this, &BossForHireScript::OnPowerUpCancel));
    }
    _counting = false;
}

void PowerUpBossForHireTutorialScript::StopWaitingForPopups() {
    if (UI::PopupHandler* handler = _popups.Get(); handler != nullptr && _onPopupOpen) {
        handler->OnPopupOpened.Unregister(PopupEvent(this, &BossForHireScript::OnPopupOpen));
    }
    _onPopupOpen = false;
}

void PowerUpBossForHireTutorialScript::OnDestroy() {
    // The popup and the handler may outlive the script and must not keep handlers bound to it.
    StopCounting();
    StopWaitingForPopups();
    InterfaceTutorialScript::OnDestroy();
}

void PowerUpBossForHireTutorialScript::FinishTutorial() {
    StopCounting();
    StopWaitingForPopups();
    TutorialStepReport::Finished(VersionId);
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Level::Level* level = Level::LevelManager::CurrentLevel.Get();
    // With nothing to record against, the tutorial still ends here, so the player is not held in
    // it.
    if (service == nullptr || player == nullptr || level == nullptr) {
        Platform::Debug::LogError("PowerUpBossForHireTutorialScript: no player or level to record the boss-for-hire tutorial for");
        FinishCurrentTutorial();
        return;
    }
    // A reference rather than a plain pointer: the answer may arrive after the script is
    // destroyed, and self then yields null.
    Platform::ObjectRef<BossForHireScript> self(this);
    service->FinishBossForHireTutorial(player->Id, level->Id, [self] {
        // Recorded with the answer, whether or not the script is still there.
        if (Players::Player* current = Players::PlayerHandler::CurrentPlayer()) current->FinishedBossForHireTutorial = true;
        if (BossForHireScript* script = self.Get()) script->FinishCurrentTutorial();
        // The player waits on the popup for the tutorial's end: the level goes on with its choice.
        if (GUI::Panels::BossForHirePopup* popup = GUI::Panels::BossForHirePopup::Instance.Get()) popup->Confirm();
    });
}

}  // namespace Corvane::Tutorials
