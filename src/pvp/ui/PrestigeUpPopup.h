#pragma once

#include <functional>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// The prestige level reached once the mode's progression was reset, shown with its animation and
// sounds; closed, its emblem flies into the home screen's prestige badge.
class PrestigeUpPopup : public MultiplayerGenericConfirmationPopup {
public:
    static constexpr float FlightSeconds = 0.35f;

    Platform::ObjectRef<Platform::GameObject> PrestigeContainer;
    Platform::ObjectRef<Platform::UI::Label> Prestige;
    Platform::ObjectRef<Platform::Animator> PopupAnimator;
    Platform::ObjectRef<Platform::Animator> CircleAnimator;

    using MultiplayerGenericConfirmationPopup::Setup;
    void Setup(int prestigeLevel);
    int Level() const { return _level; }
    // The emblem, lifted above the screen, shrinks and flies to the target; when it lands onComplete
    // runs and the emblem goes. A target gone by then still ends the flight where it was.
    void Close(Platform::Transform* target, std::function<void()> onComplete);

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _level = 0;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
