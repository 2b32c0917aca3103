/*
 * Flies UI objects to a world position by tween while a blocker keeps input back, and keeps the
 * references of the current drag. CloneTo goes through CloneAndFly, which copies the object, lets
 * the caller prepare the copy and picks a MoveTo overload; MoveTo settles the duration, adds a
 * scale tween where asked, and ends in Fly. Fly takes a blocker hold before the move starts and
 * gives it back at the end, so holds and releases must stay paired. A time set with SetTime serves
 * one flight and is then used up.
 */
#include "ui/UIDragDropUtils.h"

#include "core/registry/AwakeInstances.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "ui/FlightBlockerHold.h"
#include "ui/ScreenBlocker.h"

namespace Corvane::UI {

using Platform::Vector3;
using Platform::Tweening::TransformTweens;

// Asked every frame by the back key's watch, in scenes that mostly have none.
UIDragDropUtils* UIDragDropUtils::Instance() { return Utils::AwakeInstances<UIDragDropUtils>::Find(); }

// Instance() finds this object only between this call and the removal in OnDestroy.
void UIDragDropUtils::Awake() { Utils::AwakeInstances<UIDragDropUtils>::Add(this); }

void UIDragDropUtils::OnDestroy() { Utils::AwakeInstances<UIDragDropUtils>::Remove(this); }

void UIDragDropUtils::StartDrag(Platform::UI::DragDropItem* original, Platform::UI::DragDropItem* clone) {
    DraggedOriginal = original;
    DraggedClone = clone;
}

void UIDragDropUtils::StopDrag() {
    DraggedOriginal.Reset();
    DraggedClone.Reset();
}

// Reading the time also clears it, so call this once per flight. After SetTime(0.8f) the first
// call returns 0.8 and the next returns DefaultTime; a time of zero or less counts as not set.
float UIDragDropUtils::GetTime() {
    const float t = _time > 0.0f ? _time : DefaultTime;
    _time = 0.0f;
    return t;
}

void UIDragDropUtils::Fly(Platform::Transform* clone, Vector3 worldPosition, float duration,
                          std::function<void()> onComplete) {
    FlightBlockerHold* taken = HoldBlockerFor(clone);
    Platform::ObjectRef<FlightBlockerHold> hold(taken);
    // The raw pointer only tells whether a hold was taken on an object; it is never read through.
    auto done = [taken, hold, onComplete = std::move(onComplete)] {
        // The hold goes back before the callback runs, so a callback that starts another flight
        // takes a fresh hold of its own.
        ReleaseBlocker(taken, hold);
        if (onComplete) onComplete();
    };
    auto tween = TransformTweens::Move(clone, worldPosition, duration);
    // An inactive tween counts as a flight already over: done runs at once, so the blocker is not
    // left on and the caller still gets its completion.
    if (!tween.IsActive()) {
        done();
        return;
    }
    tween.OnComplete(done);
}

// The hold lives as a component on the flying object, which ties it to that object's lifetime.
// Without a clone the screen blocker is switched on directly, and the null result tells
// ReleaseBlocker to switch it off the same way.
FlightBlockerHold* UIDragDropUtils::HoldBlockerFor(Platform::Transform* clone) {
    if (clone == nullptr) {
        ScreenBlockerUtil::Activate();
        return nullptr;
    }
    Platform::GameObject* object = clone->GetGameObject();
    auto* hold = object->GetComponent<FlightBlockerHold>();
    // A second flight of the same object reuses the component and calls Hold on it again.
    if (hold == nullptr) hold = object->AddComponent<FlightBlockerHold>();
    hold->Hold();
    return hold;
}

void UIDragDropUtils::ReleaseBlocker(FlightBlockerHold* taken, const Platform::ObjectRef<FlightBlockerHold>& hold) {
    if (taken == nullptr) {
        ScreenBlockerUtil::Deactivate();
        return;
    }
    // A hold that is gone let go of the blocker when its object was destroyed.
    if (FlightBlockerHold* h = hold.Get()) h->Release();
}

void UIDragDropUtils::MoveTo(Platform::Transform* clone, Vector3 worldPosition, std::function<void()> onComplete) {
    Fly(clone, worldPosition, GetTime(), std::move(onComplete));
}

void UIDragDropUtils::MoveTo(Platform::Transform* clone, Vector3 worldPosition, Platform::UI::Widget* cloneWidget,
                             Platform::UI::Widget* referenceWidget, std::function<void()> onComplete) {
    // Read once and shared by both tweens; a second GetTime would return DefaultTime and let scale
    // and move drift apart.
    const float duration = GetTime();
    // The sizes of the clone's widget are divisors below, so a zero width or height skips the
    // scaling and the clone just flies.
    if (clone != nullptr && cloneWidget != nullptr && referenceWidget != nullptr && cloneWidget->Width() > 0 &&
        cloneWidget->Height() > 0) {
        const Vector3 s = clone->LocalScale();
        // A clone at scale 1 with a 200 wide widget and a 100 wide reference goes to 1 * 100 / 200
        // = 0.5. Width and height are scaled apart, so the proportions may change.
        const Vector3 target(s.x * static_cast<float>(referenceWidget->Width()) / static_cast<float>(cloneWidget->Width()),
                             s.y * static_cast<float>(referenceWidget->Height()) / static_cast<float>(cloneWidget->Height()),
                             1.0f);
        TransformTweens::Scale(clone, target, duration);
    }
    Fly(clone, worldPosition, duration, std::move(onComplete));
}

void UIDragDropUtils::MoveTo(Platform::Transform* clone, Vector3 worldPosition, Vector3 scale,
                             std::function<void()> onComplete) {
    const float duration = GetTime();
    // The scale change fills the second half of the flight and ends at 0.49 + 0.5 = 0.99 of it,
    // just before landing. For 0.3 seconds it waits 0.147, runs 0.15 and is done at 0.297.
    TransformTweens::Scale(clone, scale, duration * 0.5f)
        .SetEase(Platform::Tweening::Ease::InQuad)
        .SetDelay(0.49f * duration);
    Fly(clone, worldPosition, duration, std::move(onComplete));
}

Platform::GameObject* UIDragDropUtils::Clone(Platform::GameObject* original) {
    if (original == nullptr) return nullptr;
    Platform::GameObject* panel = DragPanel.Get();
    Platform::GameObject* copy =
        Platform::Object::Instantiate(original, panel != nullptr ? &panel->GetTransform() : nullptr);
    // Set after the copy has its parent, so the flight starts from where the original stands.
    copy->GetTransform().SetPosition(original->GetTransform().Position());
    return copy;
}

void UIDragDropUtils::CloneTo(Platform::GameObject* original, Vector3 worldPosition, CallbackClone onStart,
                              CallbackClone onComplete) {
    CloneAndFly(original, worldPosition, nullptr, nullptr, std::move(onStart), std::move(onComplete));
}

void UIDragDropUtils::CloneTo(Platform::GameObject* original, Vector3 worldPosition,
                              Platform::UI::Widget* referenceWidget, CallbackClone onStart, CallbackClone onComplete) {
    CloneAndFly(original, worldPosition, nullptr, referenceWidget, std::move(onStart), std::move(onComplete));
}

void UIDragDropUtils::CloneTo(Platform::GameObject* original, Vector3 worldPosition, Vector3 landingScale,
                              CallbackClone onStart, CallbackClone onComplete) {
    CloneAndFly(original, worldPosition, &landingScale, nullptr, std::move(onStart), std::move(onComplete));
}

// A landing scale wins over a reference widget, and with neither the copy keeps its size. A null
// original ends the call with neither callback run.
void UIDragDropUtils::CloneAndFly(Platform::GameObject* original, Vector3 worldPosition, const Vector3* landingScale,
                                  Platform::UI::Widget* referenceWidget, CallbackClone onStart, CallbackClone onComplete) {
    Platform::GameObject* copy = Clone(original);
    if (copy == nullptr) return;
    if (auto* area = copy->GetComponentInChildren<Platform::UI::TouchArea>()) area->SetEnabled(false);
    // Runs before the flight's tweens are created, so changes made here to the copy's scale are
    // what the reference sizing starts from. The callback must leave the copy alive, as its
    // transform is used next.
    if (onStart) onStart(copy);
    Platform::ObjectRef<Platform::GameObject> ref(copy);
    auto landed = [ref, onComplete = std::move(onComplete)] {
        if (Platform::GameObject* c = ref.Get(); c != nullptr && onComplete) onComplete(c);
    };
    if (landingScale != nullptr) {
        MoveTo(&copy->GetTransform(), worldPosition, *landingScale, std::move(landed));
    } else if (referenceWidget != nullptr) {
        MoveTo(&copy->GetTransform(), worldPosition, copy->GetComponent<Platform::UI::Widget>(), referenceWidget,
               std::move(landed));
    } else {
        MoveTo(&copy->GetTransform(), worldPosition, std::move(landed));
    }
}

}  // namespace Corvane::UI
