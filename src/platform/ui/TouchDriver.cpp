#include "platform/ui/TouchDriver.h"

#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/ITouchReceiver.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Panel.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Touch.h"
#include "platform/ui/TouchArea.h"

namespace Platform::UI {

namespace {

std::optional<Touch>& Finger() {
    static std::optional<Touch> finger;
    return finger;
}

struct LastClick {
    ObjectRef<GameObject> Object;
    float At = -1.0f;
};

LastClick& LastClicked() {
    static LastClick last;
    return last;
}

// The receivers' lists of the sends in progress, one per depth (a receiver may touch again): kept with
// their room, so that a touch in a level's steady frames asks the heap for nothing.
struct ReceiverLists {
    std::vector<std::vector<ObjectRef<Component>>> Lists;
    std::size_t Depth = 0;
};

ReceiverLists& Receivers() {
    static ReceiverLists lists;
    return lists;
}

// Sends one message to every receiver on the object; receivers destroyed by an earlier one are skipped.
template <class F>
void Send(GameObject* object, F message) {
    if (object == nullptr) return;
    ReceiverLists& lists = Receivers();
    if (lists.Lists.size() <= lists.Depth) lists.Lists.resize(lists.Depth + 1);
    const std::size_t depth = lists.Depth++;
    struct Leave {
        ReceiverLists& Lists;
        std::size_t Depth;
        ~Leave() {
            Lists.Lists[Depth].clear();
            Lists.Depth = Depth;
        }
    } leave{lists, depth};
    std::vector<ObjectRef<Component>>& receivers = lists.Lists[depth];
    receivers.clear();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (dynamic_cast<ITouchReceiver*>(c) != nullptr) receivers.emplace_back(c);
    }
    // By index: a nested send may grow the outer list of lists, never this depth's own list.
    for (std::size_t i = 0; i < lists.Lists[depth].size(); ++i) {
        Component* c = lists.Lists[depth][i].Get();
        if (c == nullptr || c->IsDestroyPending()) continue;
        message(*dynamic_cast<ITouchReceiver*>(c));
    }
}

bool Touchable(const GameObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy() || object->IsDestroyPending()) return false;
    // Walked in place rather than gathered: a touch mid-level asks the heap for nothing.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        const auto* area = dynamic_cast<const TouchArea*>(object->GetComponentAt(i));
        if (area != nullptr && area->Enabled()) return true;
    }
    return false;
}

void SetLongPress(Touch& touch, GameObject* object) {
    GameObject* previous = touch.LongPress.Get();
    if (previous == object) return;
    if (previous != nullptr) Send(previous, [](ITouchReceiver& r) { r.OnLongPress(false, false); });
    touch.LongPress = object;
    if (object != nullptr) Send(object, [](ITouchReceiver& r) { r.OnLongPress(true, false); });
}

DragDropItem* ItemOf(GameObject* object) { return object != nullptr ? object->GetComponent<DragDropItem>() : nullptr; }

}  // namespace

TouchResult TouchDriver::Resolve(GameObject* target) {
    TouchResult result;
    if (target == nullptr || !target->ActiveInHierarchy()) return result;
    const int targetDepth = Panel::DepthOf(target);
    GameObject* blocker = nullptr;
    int blockerDepth = std::numeric_limits<int>::min();
    for (InputBlocker* b : Object::FindObjectsOfType<InputBlocker>()) {
        if (!b->Enabled() || b->IsDestroyPending()) continue;
        GameObject* go = b->GetGameObject();
        if (target->GetTransform().IsChildOf(&go->GetTransform())) continue;
        const int depth = Panel::DepthOf(go);
        if (depth >= targetDepth && depth > blockerDepth) {
            blocker = go;
            blockerDepth = depth;
        }
    }
    if (blocker != nullptr) {
        result.Hit = blocker;
        result.Blocked = true;
        return result;
    }
    if (!Touchable(target)) return result;
    result.Hit = target;
    result.Reached = true;
    return result;
}

TouchResult TouchDriver::Press(GameObject* target) {
    if (Finger()) Release();
    TouchResult result = Resolve(target);
    Finger().emplace();
    Touch& touch = *Finger();
    touch.Current = result.Hit;
    touch.Pressed = result.Hit;
    touch.Last = result.Hit;
    if (!result.Hit) return result;
    Send(result.Hit.Get(), [](ITouchReceiver& r) { r.OnHover(true); });
    Send(result.Hit.Get(), [](ITouchReceiver& r) { r.OnPress(true); });
    if (Finger() && result.Hit) SetLongPress(*Finger(), result.Hit.Get());
    return result;
}

TouchResult TouchDriver::MoveTo(GameObject* target) {
    if (!Finger()) return Press(target);
    TouchResult result = Resolve(target);
    Touch& touch = *Finger();
    GameObject* previous = touch.Current.Get();
    GameObject* hit = result.Hit.Get();
    if (previous == hit) return result;
    if (touch.Dragging) {
        if (DragDropItem* original = ItemOf(touch.DragOriginal.Get())) {
            if (previous != nullptr) original->OnDragOutOriginal(previous);
            if (!Finger()) return result;
            if (result.Hit) original->OnDragOverOriginal(result.Hit.Get());
        }
        if (Finger()) Finger()->Current = result.Hit;
        return result;
    }
    if (previous != nullptr) Send(previous, [](ITouchReceiver& r) { r.OnHover(false); });
    if (!Finger()) return result;
    Finger()->Current = result.Hit;
    if (result.Hit) Send(result.Hit.Get(), [](ITouchReceiver& r) { r.OnHover(true); });
    // A press that slides off its object hands the long press to what is under the finger now.
    if (Finger() && result.Hit) SetLongPress(*Finger(), result.Hit.Get());
    return result;
}

bool TouchDriver::BeginDrag() {
    if (!Finger() || Finger()->Dragging) return false;
    Touch& touch = *Finger();
    GameObject* pressed = touch.Pressed.Get();
    DragDropItem* item = ItemOf(pressed);
    if (item == nullptr || !item->Interactable) return false;
    touch.DragOriginal = pressed;
    item->SetPressed(true);
    item->StartDragging();
    if (!Finger()) return false;
    if (!Finger()->Dragged) {
        // The item refused the drag.
        Finger()->DragOriginal.Reset();
        return false;
    }
    Finger()->Dragging = true;
    if (GameObject* held = Finger()->LongPress.Get()) {
        Finger()->LongPress.Reset();
        Send(held, [](ITouchReceiver& r) { r.OnLongPress(false, false); });
    }
    return true;
}

TouchResult TouchDriver::Release() {
    TouchResult result;
    if (!Finger()) return result;
    Touch touch = *Finger();
    GameObject* current = touch.Current.Get();
    result.Hit = current;
    result.Reached = current != nullptr && Touchable(current);
    if (touch.Dragging) {
        // The finger stays down while the drop is told, so the items can still read it.
        if (DragDropItem* original = ItemOf(touch.DragOriginal.Get())) {
            if (current != nullptr) original->OnDragOutOriginal(current);
        }
        if (DragDropItem* dragged = ItemOf(touch.Dragged.Get())) dragged->OnDragDropRelease(touch.Current.Get());
        Finger().reset();
        return result;
    }
    // Each message may destroy what the next one goes to: objects are read through their handles.
    if (GameObject* pressed = touch.Pressed.Get()) Send(pressed, [](ITouchReceiver& r) { r.OnPress(false); });
    GameObject* pressed = touch.Pressed.Get();
    if (pressed != nullptr && pressed == touch.Current.Get()) {
        LastClick& last = LastClicked();
        const float now = Time::realtimeSinceStartup();
        const bool twice = last.Object.Get() == pressed && last.At >= 0.0f && now - last.At <= DoubleClickTime;
        const ObjectRef<GameObject> clicked(pressed);
        Send(pressed, [](ITouchReceiver& r) { r.OnClick(); });
        if (twice) {
            if (GameObject* again = clicked.Get()) Send(again, [](ITouchReceiver& r) { r.OnDoubleClick(); });
            last = LastClick{};
        } else {
            last = LastClick{clicked, now};
        }
    }
    // The finger may have been replaced by a handler above (a new press); only this touch ends here.
    if (GameObject* held = touch.LongPress.Get()) Send(held, [](ITouchReceiver& r) { r.OnLongPress(false, true); });
    if (GameObject* under = touch.Current.Get()) Send(under, [](ITouchReceiver& r) { r.OnHover(false); });
    Finger().reset();
    return result;
}

TouchResult TouchDriver::Tap(GameObject* target) {
    TouchResult pressed = Press(target);
    Release();
    return pressed;
}

TouchResult TouchDriver::Drag(GameObject* item, GameObject* surface) {
    TouchResult start = Press(item);
    if (!start.Reached) {
        Release();
        return start;
    }
    BeginDrag();
    TouchResult over = MoveTo(surface);
    Release();
    return over;
}

TouchResult TouchDriver::Swipe(GameObject* target, const Vector3& delta, float scale) {
    TouchResult start = Press(target);
    if (start.Reached) {
        std::vector<ObjectRef<ScreenTransformGesture>> gestures;
        for (ScreenTransformGesture* gesture : target->GetComponents<ScreenTransformGesture>()) gestures.emplace_back(gesture);
        for (auto& ref : gestures) {
            if (ScreenTransformGesture* gesture = ref.Get()) gesture->Change(delta, scale);
        }
        for (auto& ref : gestures) {
            if (ScreenTransformGesture* gesture = ref.Get()) gesture->Complete();
        }
        // A scroll view under the finger (or the one a widget of it drags) is dragged by the slide
        // and coasts on after it.
        if (ScrollView* view = DragScrollView::DraggedBy(*target)) {
            ObjectRef<ScrollView> dragged(view);
            view->SetDragging(true);
            if (ScrollView* still = dragged.Get()) still->Drag(delta);
            if (ScrollView* still = dragged.Get()) still->SetDragging(false);
        }
        // The finger slid: what it lets go of hears no click and no long press's release.
        if (Finger()) {
            SetLongPress(*Finger(), nullptr);
            if (Finger()) Finger()->Current.Reset();
        }
    }
    Release();
    return start;
}

Touch* TouchDriver::CurrentTouch() { return Finger() ? &*Finger() : nullptr; }

bool TouchDriver::IsTouching() { return Finger().has_value(); }

void TouchDriver::Reset() {
    Finger().reset();
    LastClicked() = LastClick{};
}

}  // namespace Platform::UI
