#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The level's parts the dynamic skill tutorial shows, placed on the level's scene beforehand: the
// skill button by its object's name (the bar makes it at the level's start) and the ball's arrow,
// both found by the tutorial as it shows its first step.
class DynamicSkillTutorialReferences : public Platform::Component {
public:
    // The step that lifts the skill button.
    int SkillItemIndex = 0;
    std::string SkillButtonName;
    // Authored beside the others; the arrow shows at the second step and hides at the third whatever
    // it says.
    int BallArrowItemIndex = 0;

    Platform::ObjectRef<Platform::GameObject> SkillButtonReference;
    Platform::ObjectRef<Platform::GameObject> BallArrowReference;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
