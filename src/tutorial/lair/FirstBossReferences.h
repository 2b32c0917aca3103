#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The boss creation screens' parts the first boss's tutorial lifts above its dim, placed on the boss
// selection scene beforehand: the tutorial's template only finds them there.
class FirstBossReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> RaceSelectionLeftButton;
    Platform::ObjectRef<Platform::GameObject> RaceSelectionRightButton;
    Platform::ObjectRef<Platform::GameObject> RaceSelectionSelectButton;
    Platform::ObjectRef<Platform::GameObject> ClassSelectionKnightButton;
    Platform::ObjectRef<Platform::GameObject> ClassSelectionRangerButton;
    Platform::ObjectRef<Platform::GameObject> ClassSelectionMageButton;
    Platform::ObjectRef<Platform::GameObject> ClassSelectionReturnButton;
    Platform::ObjectRef<Platform::GameObject> NameCreationPanel;
    // Carries the button behaviour the naming step switches off.
    Platform::ObjectRef<Platform::GameObject> NameCreationCancel;
    Platform::ObjectRef<Platform::GameObject> CharSelectionSelectButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
