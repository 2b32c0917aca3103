#pragma once

#include <memory>

#include "app/states/GameplayState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::Level {
class LocationAsset;
}

namespace Corvane::UI {

class CVUIStateMachine;

// The first-battle tutorial's scene state. Its scene is fixed, so it takes none of the level states'
// hooks; instead, each time it is entered, its tutorial location becomes the level manager's current
// one and a copy of its player-handler template (the tutorial's stand-in, which loads nothing) is
// made, kept across scene loads and made the current player handler. It listens only while enabled.
class InitialTutorialState : public GameplayState {
public:
    std::shared_ptr<Level::LocationAsset> InitialTutorialLocation;
    // The dormant original of the handler's object; copied at each entry.
    Platform::ObjectRef<Platform::GameObject> MockupPlayerHandler;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCreated() override {}

private:
    void OnEnterStateStarted(CVUIPanelType type);

    Platform::ObjectRef<CVUIStateMachine> _machine;
};

}  // namespace Corvane::UI
