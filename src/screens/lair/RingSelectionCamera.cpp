/*
 * Passes turns and touch enabling on to the ring camera chosen in the constructor, and does
 * nothing while the scene has no such camera.
 */
#include "screens/lair/RingSelectionCamera.h"

#include "level/presentation/cameras/CharacterSelectionCamera.h"
#include "level/presentation/cameras/RaceSelectionCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/TouchLayer.h"

namespace Corvane::Lair {

Gameplay::Cameras::CharacterCreationBaseCamera* RingSelectionCamera::Camera() const {
    if (_ring == Ring::BossSelection) return Gameplay::Cameras::CharacterSelectionCamera::Instance();
    return Gameplay::Cameras::RaceSelectionCamera::Instance();
}

void RingSelectionCamera::TurnTo(int slot) {
    if (auto* camera = Camera()) camera->SelectSpecificIndex(slot);
}

void RingSelectionCamera::EnableTouch() {
    auto* camera = Camera();
    if (camera == nullptr) return;
    // The true argument includes inactive children, so a touch layer on a switched-off object is
    // found as well.
    if (auto* layer = camera->GetGameObject()->GetComponentInChildren<Platform::TouchLayer>(true)) layer->Enabled = true;
}

}  // namespace Corvane::Lair
