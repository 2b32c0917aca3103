/*
 * Adds a single stage that opens the boss's rename, types a name the server refuses, and backs out
 * again. The condition given to the tap acts as well as waits: each call looks at the top popup
 * and moves a shared record on from typed to refused to cancelled. Begin resets that record, notes
 * the name and the rubies and puts a hold on the runner's player; Done lifts the hold and compares
 * both values with what it finds.
 */
#include "NameInUseRoad.h"

#include <memory>
#include <string>

#include "Autopilot.h"
#include "RoadScripts.h"
#include "platform/ui/Input.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "ui/InputPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

// The seeded friend Orla's boss: a name the server holds taken.
constexpr const char* TakenName = "Morrow";
// The configured popup of a name in use, as its localised title reads.
constexpr const char* TakenTitle = "Name taken";

Corvane::UI::GenericConfirmationPopup* NameInUseTopPopup() {
    auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr ? handler->CurrentPopup() : nullptr;
}

// A popup without a title label reads as an empty title, which cannot equal TakenTitle.
std::string TitleOf(const Corvane::UI::GenericConfirmationPopup& popup) {
    return popup.PopupTitle ? popup.PopupTitle->PlainText() : std::string();
}

Corvane::Players::Player* NameInUsePlayer() {
    auto* handler = Corvane::Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

// Shared by the stage's lambdas: the rubies and the name from before the rename, and three flags
// that turn true in the order they stand. The flags keep a step from being repeated although the
// condition is asked again and again.
struct Rename {
    int Rubies = 0;
    std::string Name;
    bool Typed = false;
    bool Refused = false;
    bool Cancelled = false;
};

}  // namespace

void NameInUseRoad::Add(Road& road) {
    auto state = std::make_shared<Rename>();
    RoadStage rename = RoadScripts::Tap(
        "rename the boss to a name in use", "BossNameButton", 900,
        [state] {
            Corvane::UI::GenericConfirmationPopup* top = NameInUseTopPopup();
            // Null both when no popup is open and when the top one is not the name input.
            auto* input = dynamic_cast<Corvane::UI::InputPopup*>(top);
            // Typed while the popup opens, before the runner's player confirms it.
            if (input != nullptr && !state->Typed) {
                // While the field is missing Typed stays false, so the next call tries again.
                if (auto* field = input->Input.Get()) {
                    field->SetValue(TakenName);
                    state->Typed = true;
                }
                return false;
            }
            if (top != nullptr && state->Typed && TitleOf(*top) == TakenTitle) state->Refused = true;
            // Back on the input once the refusal was answered: the player gives up the rename.
            if (input != nullptr && state->Refused && !state->Cancelled && !input->IsAnimating()) {
                auto* cancel = input->CancelButtonBehaviour.Get();
                // Only a touch that reached the button counts as the cancel; otherwise the next
                // call taps again.
                if (cancel != nullptr && Platform::UI::TouchDriver::Tap(cancel->GetGameObject()).Reached) state->Cancelled = true;
                return false;
            }
            auto* handler = Corvane::UI::PopupHandler::Instance();
            // No open popups would also be true before the input has appeared, so the cancel must
            // have been made first.
            return state->Cancelled && handler != nullptr && handler->OpenCount() == 0;
        },
        "\"rename_boss\" to be refused, its popup answered and the rename cancelled");
    rename.ExpectedPopups = {"BossNamePopupValidationTitle", "Rename your boss", "", "Name your boss (3 to 20 characters)", TakenTitle};
    const auto tap = rename.Begin;
    // The record is reset in place, not replaced, because the other lambdas hold the same object.
    // Without a boss the reason is returned and the button is not tapped.
    rename.Begin = [tap, state] {
        *state = Rename{};
        auto* player = NameInUsePlayer();
        auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        if (boss == nullptr) return std::string("no boss to rename");
        state->Rubies = player->HardCurrency();
        state->Name = boss->Name;
        // Once refused, the input is the road's to cancel, not the runner's player's to confirm again.
        Autopilot::Holds = [state](const std::string& title) { return state->Refused && title.empty(); };
        return tap();
    };
    const auto done = rename.Done;
    rename.Done = [done, state, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        // Lifted before the comparison, so the hold is gone whether the stage passes or fails.
        Autopilot::Holds = nullptr;
        auto* player = NameInUsePlayer();
        auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        // A missing player also leaves the boss null, so the purse is read here only when both
        // exist. A boss named Grim with 40 rubies must still be Grim with 40; finding 30 would
        // fail the road. In the message, -1 rubies stands for no player.
        if (boss == nullptr || boss->Name != state->Name || player->HardCurrency() != state->Rubies) {
            logging->Fail("after the refused rename the boss is named '" + (boss != nullptr ? boss->Name : std::string()) +
                          "' and the purse holds " + std::to_string(player != nullptr ? player->HardCurrency() : -1) +
                          " rubies, not '" + state->Name + "' and " + std::to_string(state->Rubies));
            return false;
        }
        logging->Log().Line("rename", std::string("'") + TakenName + "' is a name in use: its popup '" + TakenTitle +
                                          "' was answered and the game went on; the boss is still " + state->Name +
                                          ", the purse still holds " + std::to_string(state->Rubies) + " rubies");
        return true;
    };
    road.Add(std::move(rename));
}
