#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {

// Locks a button until a tutorial has been played: the locked sprite shows and the button is
// deactivated without a message. It decides once, on its first frame.
class UIConditionalButton : public Platform::Component {
public:
    // A single-player tutorial type; 0 (none) means the player-against-player tutorial decides.
    int Condition = 0;
    int MultiplayerCondition = 0;
    Platform::ObjectRef<Platform::GameObject> LockedSprite;

    void SetLockedSprite(bool state);
    void CheckTypeAndDisable();
    void Start() override;
};

}  // namespace Corvane::UI
