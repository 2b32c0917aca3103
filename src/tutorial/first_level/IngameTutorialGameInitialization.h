#pragma once

#include <memory>

#include "app/starters/GameInitialization.h"
#include "core/registry/InstallList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {
class CVUIStateMachine;
}

namespace Corvane::Tutorials {

// The start of the first level's scene: on its first frame, or once the state machine has announced
// the tutorial's scene state entered when that state's change loads the scene, the tutorial level (the
// first level of the current location when it is id -1, else of the first location that starts with
// one) becomes the current one, the level scene starts as
// any level's does, and the tutorial scene controller on the same object sets the level up, handed
// GameLogicHolder. From then until the component goes with its scene, the initial tutorial counts as
// playing and the tutorial's player handler stands in for the real one, which comes back however the
// scene ends (the tutorial's end puts it back earlier).
class IngameTutorialGameInitialization : public App::GameInitialization {
public:
    Platform::ObjectRef<Platform::GameObject> GameLogicHolder;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override { GameLogicHolder = map.Map(GameLogicHolder); }

private:
    static bool EnteringTutorialState(const UI::CVUIStateMachine& machine);
    Platform::Task BeginOnceEntered();
    void Begin();

    bool _playing = false;
    // What the scene puts in place for its life; shared only so that the component stays copyable.
    std::shared_ptr<Util::InstallList> _installs;
};

}  // namespace Corvane::Tutorials
