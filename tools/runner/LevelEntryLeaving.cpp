/*
 * Leaves a level at its power-up popup so that it is not played. Hold installs a hook that answers
 * true while this popup is the current one, and the stage from Leave taps its cancel button, waits
 * for it to close and clears the hook. Leave does not install the hook itself, so Hold has to be
 * called beforehand.
 */
#include "LevelEntryLeaving.h"

#include <memory>

#include "Autopilot.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::GUI::Panels::PowerUpPopup;

// Null when no popup is up and also when the current one is of another type.
PowerUpPopup* ShownPowerUpPopup() {
    auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr ? dynamic_cast<PowerUpPopup*>(handler->CurrentPopup()) : nullptr;
}

}  // namespace

void LevelEntryLeaving::Hold() {
    Autopilot::Holds = [](const std::string&) { return ShownPowerUpPopup() != nullptr; };
}

RoadStage LevelEntryLeaving::Leave(Road& road, std::string what, std::function<bool()> ready, std::string readyText) {
    RoadStage stage;
    stage.Name = "leave " + what + " at its power-up popup";
    stage.FrameBudget = 900;
    auto cancelled = std::make_shared<bool>(false);
    auto levelId = std::make_shared<int>(0);
    stage.Begin = [cancelled, levelId] {
        *cancelled = false;
        *levelId = 0;
        return std::string();
    };
    stage.Done = [cancelled, levelId, ready = std::move(ready), readyText = std::move(readyText), what, logging = &road](std::string& waiting) {
        auto* handler = Corvane::UI::PopupHandler::Instance();
        // Until the tap lands, each call tries again; afterwards only the closing is awaited, so
        // cancel is not tapped twice.
        if (!*cancelled) {
            waiting = readyText + " and the power-up popup to wait for an answer";
            PowerUpPopup* popup = ShownPowerUpPopup();
            if (popup == nullptr || popup->IsAnimating() || !ready()) return false;
            Corvane::UI::UIButtonEnhanced* cancel = popup->CancelButtonBehaviour.Get();
            if (cancel == nullptr || !cancel->GetGameObject()->ActiveInHierarchy() || !Platform::UI::TouchDriver::Tap(cancel->GetGameObject()).Reached) {
                return false;
            }
            const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
            *levelId = level != nullptr ? level->Id : 0;
            *cancelled = true;
            return false;
        }
        waiting = "the power-up popup to close";
        if (ShownPowerUpPopup() != nullptr || (handler != nullptr && handler->IsAnimating())) return false;
        // Cleared only after the popup is gone and the animation over, so the hook covers the
        // popup to its end.
        Autopilot::Holds = nullptr;
        logging->Log().Line("road", what + ": the power-up popup of level " + std::to_string(*levelId) + " is cancelled; the level is not played");
        return true;
    };
    return stage;
}
