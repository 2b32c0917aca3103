#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
class Transform;
}

namespace Platform::UI {

struct Touch;

// An object a finger can drag. The touch driver calls StartDragging when a press turns into a drag,
// tells the original item when the drag enters and leaves objects, and calls OnDragDropRelease on the
// dragged object (the item, or its clone with CloneOnDrag) with the object under the finger at the
// end, which may be absent.
class DragDropItem : public Component {
public:
    bool CloneOnDrag = false;
    bool Interactable = true;

    bool IsDragging() const { return dragging_; }
    bool IsPressed() const { return pressed_; }
    // The finger driving the drag, while it is down.
    static Touch* GetTouch();
    Transform* OriginalParent() const { return originalParent_.Get(); }

    // The toolkit's behaviour: drag the item itself, or a clone of it placed beside it that takes the
    // finger over. Derived items replace it.
    virtual void StartDragging();
    // The toolkit's end of a drag: a clone is destroyed; the item itself drops into the container
    // under the finger, or goes back under its original parent.
    virtual void OnDragDropRelease(GameObject* surface);
    virtual void OnDragOverOriginal(GameObject* surface) { (void)surface; }
    virtual void OnDragOutOriginal(GameObject* surface) { (void)surface; }

    void SetPressed(bool pressed) { pressed_ = pressed; }
    void SetDragging(bool dragging) { dragging_ = dragging; }

protected:
    // Remembers where the item sits; the drag has begun.
    void OnDragDropStart();
    // Puts the item into the container under `surface`, or back.
    void DropInto(GameObject* surface);

private:
    bool dragging_ = false;
    bool pressed_ = false;
    ObjectRef<Transform> originalParent_;
};

}  // namespace Platform::UI
