/*
 * Points the race selection's camera at a random value between its first and last target, and
 * passes a chosen index to the race panel. The pick is made on enabling and repeated once the
 * panel exists, since FocusOnIndex drops a selection that comes before it.
 */
#include "level/presentation/cameras/RaceSelectionCamera.h"

#include "level/presentation/cameras/IMenuCameraPanels.h"
#include "platform/math/Random.h"

namespace Corvane::Gameplay::Cameras {

namespace {

Platform::Random& Generator() { return Platform::Random::Engine(); }

}  // namespace

RaceSelectionCamera* RaceSelectionCamera::Instance() {
    if (RaceSelectionCamera* stored = instance->Get()) return stored;
    RaceSelectionCamera* found = Platform::Object::FindObjectOfType<RaceSelectionCamera>();
    instance = found;
    return found;
}

void RaceSelectionCamera::OnDestroy() {
    // A camera that is not the stored one leaves the slot alone when it goes.
    if (instance->Get() == this) instance->Reset();
}

void RaceSelectionCamera::PickRandomTarget() {
    if (_cameraTargets.empty()) return;
    const float first = _cameraTargets.front();
    const float last = _cameraTargets.back();
    // With targets from 0 to 270, a draw of 0.5 gives 135.
    SetTarget(first + (last - first) * static_cast<float>(Generator().NextDouble()));
}

void RaceSelectionCamera::OnEnable() {
    Subscribe();
    PickRandomTarget();
    DetectTargetRotation(true, false);
}

Platform::Task RaceSelectionCamera::FirstFrame() {
    while (IMenuCameraPanels::Current == nullptr || !IMenuCameraPanels::Current->HasRaceSelectionPanel()) co_yield nullptr;
    PickRandomTarget();
    DetectTargetRotation(true, false);
}

void RaceSelectionCamera::FocusOnIndex(int index, bool overrideChecks) {
    IMenuCameraPanels* panels = IMenuCameraPanels::Current;
    if (panels != nullptr && panels->HasRaceSelectionPanel()) panels->SelectRace(index, overrideChecks);
}

}  // namespace Corvane::Gameplay::Cameras
