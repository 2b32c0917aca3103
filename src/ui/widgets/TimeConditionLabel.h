#pragma once

#include "core/registry/SingletonComponent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::UI {

// The scene's one holder of the label on its own object, which time-limited offers write their
// remaining time into.
class TimeConditionLabel : public Utils::SingletonComponent<TimeConditionLabel> {
public:
    Platform::ObjectRef<Platform::UI::Label> Label;

    void Awake() override;
};

}  // namespace Corvane::UI
