/*
 * Shows the formation equipped in the player's current slot through two card lists, one for the
 * formation and one for its minions. Start sets both lists up and draws them once; after that
 * LateUpdate reads the player model each frame and passes on fresh data. Whether a formation is
 * equipped also decides which container is visible, and that is updated when the slot or the
 * answer changes.
 */
#include "pvp/team/inventory/EquippedFormationRenderer.h"

#include "platform/engine/CloneMap.h"
#include "platform/ui/Sprite.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/team/inventory/ItemRendererList.h"

namespace Corvane::Multiplayer {

void EquippedFormationRenderer::RemapReferences(const Platform::CloneMap& map) {
    PartyList = map.Map(PartyList);
    FormationList = map.Map(FormationList);
    EmptyFormationContainer = map.Map(EmptyFormationContainer);
    CurrentFormationContainer = map.Map(CurrentFormationContainer);
    PartyFrame = map.Map(PartyFrame);
}

// Null when there is no player, data or inventory, or when the slot holds nothing. The pointer
// leads into the inventory's own map, so use it within the frame and do not store it.
ItemFormation* EquippedFormationRenderer::Equipped() const {
    auto* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->MultiplayerData || player->MultiplayerInventory == nullptr) return nullptr;
    auto& slots = player->MultiplayerInventory->Equipped;
    const auto found = slots.find(player->MultiplayerData->CurrentFormationSlot);
    return found != slots.end() ? &found->second : nullptr;
}

void EquippedFormationRenderer::TakeLists() {
    // Looked up every frame: a reloaded model replaces the slot's entry without changing the slot,
    // and an entry kept from before would be a stale one.
    ItemFormation* equipped = Equipped();
    if (equipped != nullptr) {
        // The list renderer takes a vector, so the single formation is copied into a list sized
        // for one element.
        _originalFormationList[0] = equipped->Formation;
        _currentFormationList = &_originalFormationList;
        _currentPartyList = &equipped->Minions;
    } else {
        _currentFormationList = &EmptyList;
        _currentPartyList = &EmptyList;
    }
}

void EquippedFormationRenderer::UpdateParty() {
    const bool equipped = Equipped() != nullptr;
    if (Platform::GameObject* empty = EmptyFormationContainer.Get()) empty->SetActive(!equipped);
    if (Platform::GameObject* current = CurrentFormationContainer.Get()) current->SetActive(equipped);
    if (Platform::UI::Sprite* frame = PartyFrame.Get()) frame->SetEnabled(equipped);
}

void EquippedFormationRenderer::Start() {
    // The remembered state begins as slot 0 with nothing equipped; a first frame that matches it
    // triggers no update, so the containers are set here.
    UpdateParty();
    TakeLists();
    if (ItemRendererList* formation = FormationList.Get()) {
        formation->Setup();
        formation->DrawFirstItems(*_currentFormationList, 0);
    }
    if (ItemRendererList* party = PartyList.Get()) {
        party->Setup();
        party->DrawFirstItems(*_currentPartyList, 0);
    }
    // LateUpdate waits for this flag, so it cannot render into lists that have not been through
    // Setup.
    _started = true;
}

void EquippedFormationRenderer::LateUpdate() {
    if (!_started) return;
    const auto* player = Players::PlayerHandler::CurrentPlayer();
    const int slot = player != nullptr && player->MultiplayerData ? player->MultiplayerData->CurrentFormationSlot : 0;
    const bool containsKey = Equipped() != nullptr;
    if (slot != _previousParty || containsKey != _previousContainsKey) {
        UpdateParty();
        _previousParty = slot;
        _previousContainsKey = containsKey;
    }
    TakeLists();
    if (ItemRendererList* party = PartyList.Get()) party->RenderItems(*_currentPartyList, 0);
    if (ItemRendererList* formation = FormationList.Get()) formation->RenderItems(*_currentFormationList, 0);
}

}  // namespace Corvane::Multiplayer
