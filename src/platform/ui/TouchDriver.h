#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {

struct Touch;

// Where a touch landed. A touch aimed at an object reaches it only when the object is active, has an
// enabled touch area, and no active input blocker lies over it; a blocked touch lands on the blocker
// and reaches nothing else.
struct TouchResult {
    ObjectRef<GameObject> Hit;  // what the finger landed on (empty: nothing, or gone since)
    bool Blocked = false;
    bool Reached = false;  // the aimed-at object received the touch
};

// The one finger of the headless interface, driven by tests and the runner. It aims at objects, not at
// screen positions: what a finger would hit is the object itself unless a blocker covers it. It sends
// the event camera's messages (press, hover, click, double click, the long-press pairs, drag start,
// over and out, drop) to the components of the objects involved.
class TouchDriver {
public:
    // Seconds of real time within which a second click on one object is a double click.
    static constexpr float DoubleClickTime = 0.25f;

    // Press and release on one object.
    static TouchResult Tap(GameObject* target);
    // The finger goes down on an object and stays.
    static TouchResult Press(GameObject* target);
    // The pressed finger slides onto another object (during a drag: the drag enters it).
    static TouchResult MoveTo(GameObject* target);
    // The pressed finger turns its press into a drag of the pressed object (when it is draggable).
    static bool BeginDrag();
    // The finger is lifted where it is.
    static TouchResult Release();
    // Press on the item, drag it onto the surface, release there.
    static TouchResult Drag(GameObject* item, GameObject* surface);
    // Press on the object, move the finger by delta (and pinch by scale: 1 is none) over it, lift
    // it: the object's transform gestures hear the change and its end; the lifted finger clicks
    // nothing, as a finger that moved makes no tap.
    static TouchResult Swipe(GameObject* target, const Vector3& delta, float scale = 1.0f);

    // The finger while it is down; nullptr otherwise.
    static Touch* CurrentTouch();
    static bool IsTouching();
    // Where a touch aimed at the object would land now.
    static TouchResult Resolve(GameObject* target);
    // Drops the finger without messages (the engine's reset calls it).
    static void Reset();
};

}  // namespace Platform::UI
