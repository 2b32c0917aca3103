/*
 * Moves the row with the finger and lets it glide on after release. Press starts a gesture, Drag
 * shifts the row and records momentum, and LateUpdate spends that momentum once the finger is up.
 * Past the limits given by the InventoryList, SpringContainer takes an additional offset that
 * SpringBack draws to zero again. The jump methods clear momentum and spring before they place the
 * row.
 */
#include "pvp/team/inventory/CustomScrollView.h"

#include <cmath>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "pvp/team/inventory/InventoryList.h"

namespace Corvane::Multiplayer {

using Platform::Vector3;
using Platform::Tweening::Tweens;

void CustomScrollView::Awake() { _defaultPosition = GetTransform()->LocalPosition(); }

void CustomScrollView::RemapReferences(const Platform::CloneMap& map) {
    InventoryListRef = map.Map(InventoryListRef);
    SpringContainer = map.Map(SpringContainer);
}

// The loss is applied per millisecond, so it hardly depends on the frame rate: at strength 10, 16
// ms leave 0.99^16, about 0.85, and two such frames leave the same as one of 32 ms. The step is
// capped at one second.
Vector3 CustomScrollView::Dampen(Vector3 momentum, float strength, float dt) {
    if (dt > 1.0f) dt = 1.0f;
    const int ms = Platform::Mathf::RoundToInt(dt * 1000.0f);
    const float factor = std::pow(1.0f - strength * 0.001f, static_cast<float>(ms));
    return momentum * factor;
}

// Every press or release lets the next drag choose its direction anew; a press also stops the
// glide.
void CustomScrollView::Press(bool pressed) {
    _firstDragDone = false;
    _shouldMove = true;
    _pressed = pressed;
    if (pressed) _momentum = Vector3();
}

void CustomScrollView::Drag(Vector3 delta) {
    const InventoryList* list = InventoryListRef.Get();
    if (list == nullptr || !list->HasMoreItemsToShow()) return;
    if (!_firstDragDone) {
        _firstDragDone = true;
        // Only the first delta of a gesture decides. (3, 5) is mostly vertical and holds the row
        // still until the next Press; a tie counts as vertical too.
        if (std::fabs(delta.x) <= std::fabs(delta.y)) _shouldMove = false;
    }
    if (!_shouldMove) return;
    Platform::Transform* own = GetTransform();
    // A jump still being tweened would overwrite the position set below.
    Tweens::Kill(own);
    // A screen reporting no width leaves the finger's pixels as they are.
    const int width = Platform::DeviceInfo::screenWidth();
    const float toUnits = width > 0 ? ReferenceWidth / static_cast<float>(width) : 1.0f;
    Vector3 position = own->LocalPosition();
    position.x += delta.x * toUnits;
    own->SetLocalPosition(position);
    if (IsMovingTowardsSpringedValue(delta.x) && CanSpring()) {
        Spring(delta.x);
    } else {
        SpringBack();
    }
    // Signed on purpose: a drag back against the momentum never replaces it.
    if (std::fabs(delta.x) > _momentum.x) _momentum = Vector3(delta.x, delta.y, 0.0f);
}

// A scroll step becomes a purely horizontal drag, so it gets the same scaling, spring and momentum
// as a finger.
void CustomScrollView::Scroll(float delta) { Drag(Vector3(-delta * ScrollModifier, 0.0f, 0.0f)); }

void CustomScrollView::LateUpdate() {
    // Unscaled time keeps the damping going while the game's time scale is 0.
    const float dt = Platform::Time::unscaledDeltaTime();
    if (_pressed) {
        // Momentum fades while the finger rests, so holding still before letting go releases the
        // row with little or no glide.
        _momentum = Dampen(_momentum, PressedDampening, dt);
        return;
    }
    Platform::Transform* own = GetTransform();
    Vector3 position = own->LocalPosition();
    position.x += _momentum.x;
    own->SetLocalPosition(position);
    _momentum = Dampen(_momentum, DampenStrength, dt);
    // Past a limit the momentum also feeds the spring and is damped a second time, so the glide
    // dies sooner there.
    if (CanSpring()) {
        Spring(_momentum.x);
        _momentum = Dampen(_momentum, PressedDampening, dt);
    }
    SpringBack();
}

bool CustomScrollView::IsMovingTowardsSpringedValue(float speed) const {
    if (speed == 0.0f) return true;
    const Platform::Transform* spring = SpringContainer.Get();
    const float x = spring != nullptr ? spring->LocalPosition().x : 0.0f;
    return Platform::Mathf::Sign(speed) == Platform::Mathf::Sign(x);
}

// True only strictly outside the list's limits; without a list the row never springs.
bool CustomScrollView::CanSpring() const {
    const InventoryList* list = InventoryListRef.Get();
    if (list == nullptr) return false;
    const float x = GetTransform()->LocalPosition().x;
    return x > list->GetMaxPos() || x < list->GetMinPos();
}

void CustomScrollView::Spring(float speed) {
    Platform::Transform* spring = SpringContainer.Get();
    if (spring == nullptr) return;
    Vector3 position = spring->LocalPosition();
    // Resistance grows with the offset: with a maximum of 100 and an offset of 25, a speed of 8
    // adds 0.75 * 8 = 6, and from 100 on nothing is added. A maximum of 0 or less turns the
    // resistance off.
    const float f = MaxSpringDistance <= 0.0f ? 1.0f : Platform::Mathf::Clamp01(1.0f - std::fabs(position.x) / MaxSpringDistance);
    position.x += f * speed;
    spring->SetLocalPosition(position);
}

void CustomScrollView::SpringBack() {
    Platform::Transform* spring = SpringContainer.Get();
    if (spring == nullptr) return;
    // Each call removes a fixed share of the offset: at a SpringSpeed of 0.1, 50 becomes 45, then
    // 40.5.
    spring->SetLocalPosition(Vector3::Lerp(spring->LocalPosition(), Vector3(), SpringSpeed));
}

void CustomScrollView::JumpToPosition(Vector3 position, float duration) {
    if (Platform::Transform* spring = SpringContainer.Get()) spring->SetLocalPosition(Vector3());
    // Leftover momentum would be added by LateUpdate on top of the jump and push the row off its
    // target.
    _momentum = Vector3();
    Platform::Transform* own = GetTransform();
    Tweens::Kill(own, true);
    if (duration > 0.0f) {
        Platform::Tweening::TransformTweens::LocalMove(own, position, duration);
    } else {
        own->SetLocalPosition(position);
    }
}

void CustomScrollView::JumpToStart() { JumpToPosition(_defaultPosition, 0.0f); }

void CustomScrollView::JumpToEnd(float duration) {
    const InventoryList* list = InventoryListRef.Get();
    if (list == nullptr) return;
    const Vector3 current = GetTransform()->LocalPosition();
    // The end is the smallest x, because the row moves left to show later items; y and z are kept.
    JumpToPosition(Vector3(list->GetMinPos(), current.y, current.z), duration);
}

// Stops tweens only; momentum is cleared by a press or a jump.
void CustomScrollView::StopMoving() { Tweens::Kill(GetTransform()); }

}  // namespace Corvane::Multiplayer
