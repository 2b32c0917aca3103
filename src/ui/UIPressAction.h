#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"

namespace Platform {
class GameObject;
}

namespace Corvane::UI {

// A hold on this object as a scene lays it out: while a finger presses it the named press action runs
// on the target object (this object when no target is given), and when the finger is lifted or slides
// off, the release action. Both come from the click actions' table (UIClickAction), so a template
// naming an action the table lacks fails to load.
//
// Lifetime contract: the target is held weakly and read at each press and release; a target gone
// meanwhile receives nothing.
class UIPressAction : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    Platform::ObjectRef<Platform::GameObject> Target;
    std::string PressMethod;
    std::string ReleaseMethod;

    void OnPress(bool pressed) override;
    void RemapReferences(const Platform::CloneMap& map) override;
    bool Pressed() const { return _pressed; }

private:
    void Run(const std::string& method);
    bool _pressed = false;
};

}  // namespace Corvane::UI
