/*
 * Keeps the last slot asked for and hands it to the selection panel from Update, once the panel is
 * active.
 */
#include "RunnerSelectionCamera.h"

#include "platform/engine/GameObject.h"
#include "screens/lair/CharacterSelectionPanel.h"

using Corvane::Lair::CharacterSelectionPanel;

void RunnerSelectionCamera::Awake() { Current = this; }

void RunnerSelectionCamera::OnDestroy() {
    // Another camera may have become current since; it must stay so.
    if (Current == this) Current = nullptr;
}

void RunnerSelectionCamera::TurnTo(int slot) {
    if (slot >= 0) pending_ = slot;
}

void RunnerSelectionCamera::Update() {
    if (pending_ < 0) return;
    CharacterSelectionPanel* panel = CharacterSelectionPanel::Instance();
    // The camera settles once the panel is on screen.
    if (panel == nullptr || !panel->GetGameObject()->ActiveInHierarchy()) return;
    const int slot = pending_;
    // Cleared before the call, so a turn requested during SelectBoss is kept for the next Update.
    pending_ = -1;
    panel->SelectBoss(slot, false);
}
