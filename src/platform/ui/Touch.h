#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::UI {

// The record of the finger on the screen, as the event camera keeps it. A drag may hand the finger
// to another object (a dragged clone) by rewriting these.
struct Touch {
    ObjectRef<GameObject> Current;    // under the finger
    ObjectRef<GameObject> Pressed;    // where the press began (or what took the finger over)
    ObjectRef<GameObject> Dragged;    // what moves with the finger during a drag
    ObjectRef<GameObject> Last;
    ObjectRef<GameObject> LongPress;  // the object that last received OnLongPress(true, false)
    ObjectRef<GameObject> DragOriginal;  // the item whose drag is in progress
    bool Dragging = false;
};

}  // namespace Platform::UI
