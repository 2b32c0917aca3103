/*
 * Varies an object's rotation, position and scale at random around the placement it had at the
 * first Randomize. Each Randomize saves the current placement on three parallel history lists
 * before changing it, and Revert takes the newest one back. Reset returns to the first placement
 * and leaves the history alone.
 */
#include "tools/components/RandomizeTransform.h"

#include "core/util/CVRandom.h"
#include "platform/engine/Transform.h"

namespace Corvane::Tools {

namespace {

// Draws from the shared global generator, so adding or reordering calls changes what later draws
// get.
float Spread(float most) { return Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(-most, most); }

}  // namespace

void RandomizeTransform::Apply(const Platform::Vector3& angles, const Platform::Vector3& position,
                               const Platform::Vector3& scale) {
    auto& transform = *GetTransform();
    transform.SetEulerAngles(angles);
    transform.SetPosition(position);
    transform.SetLocalScale(scale);
}

void RandomizeTransform::Randomize() {
    auto& transform = *GetTransform();
    // Recorded once only: each variation starts from this placement, so repeated calls do not
    // drift away from it.
    if (!_firstInteraction) {
        _firstInteraction = true;
        _originalAngles = transform.EulerAngles();
        _originalPosition = transform.Position();
        _originalScale = transform.LocalScale();
    }
    _angleHistory.push_back(transform.EulerAngles());
    _positionHistory.push_back(transform.Position());
    _scaleHistory.push_back(transform.LocalScale());
    Reset();
    Platform::Vector3 angles = _originalAngles;
    angles.x += Spread(RandomRotation.x);
    angles.y += Spread(RandomRotation.y);
    angles.z += Spread(RandomRotation.z);
    // One factor for all three axes keeps the proportions; a RandomScale of 0.1 gives 0.9 to 1.1
    // times the original scale.
    const float factor = Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(1.0f - RandomScale, 1.0f + RandomScale);
    Platform::Vector3 position = _originalPosition;
    position.x += Spread(RandomPosition.x);
    position.y += Spread(RandomPosition.y);
    position.z += Spread(RandomPosition.z);
    Apply(angles, position, _originalScale * factor);
}

void RandomizeTransform::Reset() {
    // A zero scale is taken to mean that no original is recorded; applying it would shrink the
    // object to nothing.
    if (_originalScale == Platform::Vector3::zero) return;
    Apply(_originalAngles, _originalPosition, _originalScale);
}

void RandomizeTransform::Revert() {
    // The three lists are pushed and popped together, so testing one for emptiness covers them
    // all.
    if (_angleHistory.empty()) return;
    const Platform::Vector3 angles = _angleHistory.back();
    const Platform::Vector3 position = _positionHistory.back();
    const Platform::Vector3 scale = _scaleHistory.back();
    _angleHistory.pop_back();
    _positionHistory.pop_back();
    _scaleHistory.pop_back();
    Apply(angles, position, scale);
}

}  // namespace Corvane::Tools
