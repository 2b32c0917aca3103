#pragma once

#include "core/registry/SingletonComponent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::UI {

// The scene's one holder of the label on its own object, found through its instance; it takes the
// label when it is created.
class TimeConditionLabel : public Utils::SingletonComponent<TimeConditionLabel> {
public:
    Platform::ObjectRef<Platform::UI::Label> Label;

    void Awake() override;
};

}  // namespace Corvane::UI
