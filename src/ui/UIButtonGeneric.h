#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::UI {

// On click, sends a named message to a target object (no receiver required). A copy of a template
// sends to the copy's own target.
class UIButtonGeneric : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    std::string methodName;
    Platform::ObjectRef<Platform::GameObject> targetObject;

    void OnClick() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::UI
