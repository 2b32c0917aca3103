#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::UI {

// On click, sends a named message to a target object (no receiver required).
class UIButtonGeneric : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    std::string methodName;
    Platform::ObjectRef<Platform::GameObject> targetObject;

    void OnClick() override;
};

}  // namespace Corvane::UI
