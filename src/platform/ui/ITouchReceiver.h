#pragma once

namespace Platform {
class GameObject;
}

namespace Platform::UI {

// The messages the touch driver sends to the components of the object a finger is on, as the
// toolkit's event camera would. Every component of that object that implements this receives them.
class ITouchReceiver {
public:
    virtual ~ITouchReceiver() = default;

    virtual void OnPress(bool pressed) { (void)pressed; }
    virtual void OnHover(bool over) { (void)over; }
    // Release of a tap that did not turn into a drag, over the object it pressed.
    virtual void OnClick() {}
    // A second click within the toolkit's double-click time.
    virtual void OnDoubleClick() {}
    // Press and release as the finger moves: (true, false) when a press starts on the object or the
    // finger slides onto it, (false, false) when it slides off onto another object, (false, true) when
    // it is lifted over the object that last received (true, false).
    virtual void OnLongPress(bool pressed, bool released) {
        (void)pressed;
        (void)released;
    }
};

}  // namespace Platform::UI
