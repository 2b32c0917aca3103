/*
 * Serves the ranked level panel with the world map's own pieces: each call looks up a component or
 * an installed service and hands its arguments on. A row without its objective component, or a run
 * without the special event service, is passed over silently. Missing popups or a missing boss are
 * logged, because the player's press then has no effect.
 */
#include "game/RankedLevelView.h"

#include "level/flow/Level.h"
#include "level/flow/LocationAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/entry/ILevelEntryPopups.h"
#include "screens/map/entry/LevelLaunch.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/worldmap/ISpecialEventObjectives.h"

namespace Corvane::Game {

void RankedLevelView::SetupObjectiveRow(Platform::GameObject& row, Gameplay::Level::ILevelCondition& condition, bool completed) {
    if (auto* objective = row.GetComponent<GUI::ObjectiveItemGui>()) objective->Setup(condition, completed);
}

void RankedLevelView::SetupSpecialObjectives(int levelId, Platform::GameObject* lastCondition, Platform::Transform& space,
                                             Platform::UI::Widget& widget, Platform::GameObject* objectivePrefab,
                                             Platform::Transform& parent) {
    if (auto* objectives = GUI::WorldMap::ISpecialEventObjectives::Current) {
        objectives->SetupLevelSpecialObjectives(levelId, lastCondition, space, widget, objectivePrefab, parent);
    }
}

void RankedLevelView::OpenPowerUpPopup(Level::Level& level, PowerUpsChosen chosen) {
    auto* popups = GUI::Entry::ILevelEntryPopups::Current;
    // Returning here drops the callback uncalled, so a caller can't count on an answer to its
    // request.
    if (popups == nullptr) {
        Platform::Debug::LogError("RankedLevelView: no level entry popups to choose power-ups in");
        return;
    }
    // The closure owns the callback, so it stays valid however late the popup answers, and it cuts
    // the popup's choice down to the selected power-ups.
    popups->OpenPowerUpPopup(level, [chosen = std::move(chosen)](bool confirmed, const GUI::Entry::ILevelEntryPopups::PowerUpChoice& choice) {
        if (chosen) chosen(confirmed, choice.SelectedPowerUps);
    });
}

void RankedLevelView::PlayLevel(Level::LocationAsset&, Level::Level& level, const PowerUps& powerUps) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    // Handler, player and boss are tested in turn; a gap at any step gives null and ends in the
    // error below.
    Players::Player::Boss* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
    if (boss == nullptr) {
        Platform::Debug::LogError("RankedLevelView: no current boss to play the ranked level with");
        return;
    }
    GUI::Entry::LevelLaunch::OpenLevel(level, *boss, powerUps, {});
}

}  // namespace Corvane::Game
