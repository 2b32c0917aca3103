/*
 * Lets the menu camera pick bosses and races and learn a boss's scale without knowing the panels
 * behind them. Panels and handlers are looked up on each call, and a missing one gives an empty
 * answer, 0 or no action.
 */
#include "screens/lair/MenuCameraPanels.h"

#include "items/bosses/CharacterCreationHandler.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/RaceSelectionPanel.h"

namespace Corvane::Lair {

bool MenuCameraPanels::HasCharacterSelectionPanel() { return CharacterSelectionPanel::Instance() != nullptr; }

std::optional<float> MenuCameraPanels::SelectBoss(int index, bool overrideChecks) {
    CharacterSelectionPanel* panel = CharacterSelectionPanel::Instance();
    if (panel == nullptr) return std::nullopt;
    const CharacterSelectionPanel::BossPtr boss = panel->SelectBoss(index, overrideChecks);
    // An empty result covers both a missing panel and a selection that gave no boss, so the caller
    // cannot tell them apart.
    if (boss == nullptr) return std::nullopt;
    return boss->Scale();
}

int MenuCameraPanels::SelectedSlot() {
    const auto* creation = Units::Items::CharacterCreationHandler::Instance();
    // 0 also stands for a missing handler, so it does not prove that a slot was chosen.
    return creation != nullptr ? creation->SelectedSlot : 0;
}

bool MenuCameraPanels::HasRaceSelectionPanel() {
    return Platform::Object::FindObjectOfType<RaceSelectionPanel>() != nullptr;
}

void MenuCameraPanels::SelectRace(int index, bool overrideChecks) {
    // The panel is searched for again here, so calling HasRaceSelectionPanel first is not
    // required.
    if (auto* panel = Platform::Object::FindObjectOfType<RaceSelectionPanel>()) panel->SelectBoss(index, overrideChecks);
}

std::optional<float> MenuCameraPanels::CurrentBossScale() {
    // The player is read from the handler directly, so LairPlayer's Override has no effect here.
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || handler->Player == nullptr) return std::nullopt;
    const auto* boss = handler->Player->CurrentBoss();
    if (boss == nullptr) return std::nullopt;
    return boss->Scale();
}

}  // namespace Corvane::Lair
