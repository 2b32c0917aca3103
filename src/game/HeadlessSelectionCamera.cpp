/*
 * Holds one pending slot that TurnTo writes and Update hands to the matching panel's SelectBoss,
 * once that panel exists and its object is active.
 */
#include "game/HeadlessSelectionCamera.h"

#include "platform/engine/GameObject.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/RaceSelectionPanel.h"

namespace Corvane::Game {

using Lair::CharacterSelectionPanel;
using Lair::RaceSelectionPanel;

void HeadlessSelectionCamera::Awake() { (Races ? RaceCamera : Current) = this; }

void HeadlessSelectionCamera::OnDestroy() {
    // Each pointer is cleared only while it still names this camera, so one that registered later
    // stays current.
    if (Current == this) Current = nullptr;
    if (RaceCamera == this) RaceCamera = nullptr;
}

void HeadlessSelectionCamera::TurnTo(int slot) {
    if (slot >= 0) pending_ = slot;
}

void HeadlessSelectionCamera::Update() {
    if (pending_ < 0) return;
    Platform::Component* panel = Races ? static_cast<Platform::Component*>(RaceSelectionPanel::Instance())
                                       : static_cast<Platform::Component*>(CharacterSelectionPanel::Instance());
    // The camera settles once its panel is on screen.
    if (panel == nullptr || !panel->GetGameObject()->ActiveInHierarchy()) return;
    const int slot = pending_;
    // Cleared before the call below, so a TurnTo made from inside SelectBoss is kept for the next
    // Update rather than wiped.
    pending_ = -1;
    if (Races) {
        RaceSelectionPanel::Instance()->SelectBoss(slot, false);
    } else {
        CharacterSelectionPanel::Instance()->SelectBoss(slot, false);
    }
}

}  // namespace Corvane::Game
