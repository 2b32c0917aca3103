/*
 * Reuses one panel for prize after prize: Setup opens it again, and RemoveItem ends a showing
 * without a closing animation or destruction.
 */
#include "screens/map/chests/OpenChestItemMultiplayerProperties.h"

namespace Corvane::GUI::Panels {

void OpenChestItemMultiplayerProperties::Setup() {
    FindAnimations();
    // The view opens again for every prize: the previous opening's listener goes first.
    StopListening();
    StartOpening();
}

void OpenChestItemMultiplayerProperties::OnAnimationComplete() {
    if (_hasSkipped) return;
    StopListening();
}

void OpenChestItemMultiplayerProperties::FinishAnimation() { _animationFinished = true; }

void OpenChestItemMultiplayerProperties::RemoveItem(Platform::GameObject* toDesactive) {
    if (!_animationFinished) SkipAnimations();
    if (Gameplay::Gfx::GFXLoop* loop = IconGFXLoop.Get()) loop->Stop(false);
    // Cleared so that the next opening's completion gets past the check in OnAnimationComplete and
    // drops its listener.
    _hasSkipped = false;
    if (toDesactive != nullptr) toDesactive->SetActive(false);
}

}  // namespace Corvane::GUI::Panels
