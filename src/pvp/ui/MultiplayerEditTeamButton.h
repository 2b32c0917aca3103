#pragma once

#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {
class UIButtonEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {

// The home's edit-team button: it becomes active a moment after it shows, once the screen has settled.
// A button that is hidden or goes first cancels its pending activation.
class MultiplayerEditTeamButton final : public Platform::Component {
public:
    static constexpr float TurnOnSeconds = 0.75f;

    Platform::ObjectRef<UI::UIButtonEnhanced> Button;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void TurnButtonOn();
    // Unless the interface is between screens: inactive, still shown.
    void TurnButtonOff();
    bool Pending() const { return _pending.InstanceId != 0; }

private:
    void Cancel();

    Gameplay::Tasks::WaitForSecondsManager::WaitForSecondsInstance _pending;
};

}  // namespace Corvane::Multiplayer
