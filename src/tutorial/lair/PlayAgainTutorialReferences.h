#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
namespace UI {
class Panel;
}
}  // namespace Platform

namespace Corvane::Tutorials {

// The lair's parts the play-again tutorial lifts, placed on the lair screen beforehand.
class PlayAgainTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> MapButton;
    Platform::ObjectRef<Platform::GameObject> WailingCavernsButton;
    Platform::ObjectRef<Platform::GameObject> QuestDescriptionHolder;
    Platform::ObjectRef<Platform::UI::Panel> QuestDescriptionPanel;
    Platform::ObjectRef<Platform::GameObject> PlayButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
