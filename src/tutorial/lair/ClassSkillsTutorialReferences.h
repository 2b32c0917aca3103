#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}
namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Tutorials {

// The lair's parts the class-skills tutorial, and the lair tutorials that close the same way, lift
// above their dim; placed on the lair screen beforehand, since a template only finds them there.
class ClassSkillsTutorialReferences : public Platform::Component {
public:
    using Objects = std::vector<Platform::ObjectRef<Platform::GameObject>>;

    // The first entry names the lair button that switches to the boss's screen.
    Objects BossButton;
    Platform::ObjectRef<Platform::GameObject> SkillPointsWindow;
    Objects PassiveSkills;
    Objects SkillDescriptionWindow;
    Platform::ObjectRef<Platform::GameObject> SkillLevelWindow;
    Platform::ObjectRef<Platform::GameObject> BuyButton;
    Platform::ObjectRef<Platform::GameObject> ResetButton;
    Objects ActiveSkills;
    Platform::ObjectRef<Platform::GameObject> BackButton;
    Platform::ObjectRef<Platform::GameObject> PlayButtonTransform;
    Platform::ObjectRef<UI::UIButtonEnhanced> PlayButtonButton;
    Platform::ObjectRef<Platform::GameObject> LairWorldMapState;
    Platform::ObjectRef<UI::UIButtonEnhanced> MapButtonInnerButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
