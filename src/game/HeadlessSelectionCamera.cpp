#include "game/HeadlessSelectionCamera.h"

#include "platform/engine/GameObject.h"
#include "screens/lair/CharacterSelectionPanel.h"

namespace Corvane::Game {

using Lair::CharacterSelectionPanel;

void HeadlessSelectionCamera::Awake() { Current = this; }

void HeadlessSelectionCamera::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void HeadlessSelectionCamera::TurnTo(int slot) {
    if (slot >= 0) pending_ = slot;
}

void HeadlessSelectionCamera::Update() {
    if (pending_ < 0) return;
    CharacterSelectionPanel* panel = CharacterSelectionPanel::Instance();
    // The camera settles once the panel is on screen.
    if (panel == nullptr || !panel->GetGameObject()->ActiveInHierarchy()) return;
    const int slot = pending_;
    pending_ = -1;
    panel->SelectBoss(slot, false);
}

}  // namespace Corvane::Game
