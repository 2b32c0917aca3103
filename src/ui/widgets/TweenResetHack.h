#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/WidgetTween.h"

namespace Corvane::UI {

// Restarts the widget tweens of its object and children each time it is enabled, so that a panel
// shown again plays its entrance from the start. With TweenGroup empty it collects every tween under
// its object, inactive ones included.
class TweenResetHack : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::UI::WidgetTween>> TweenGroup;

    void OnEnable() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::UI
