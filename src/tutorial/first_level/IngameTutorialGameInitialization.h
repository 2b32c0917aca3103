#pragma once

#include "app/starters/GameInitialization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Tutorials {

// The start of the first level's scene: on its first frame the tutorial level (the first level, id
// -1, of the first location that starts with one) becomes the current one, the level scene starts as
// any level's does, and the tutorial scene controller on the same object sets the level up, handed
// GameLogicHolder. From then until the component goes with its scene, the initial tutorial counts as
// playing.
class IngameTutorialGameInitialization : public App::GameInitialization {
public:
    Platform::ObjectRef<Platform::GameObject> GameLogicHolder;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override { GameLogicHolder = map.Map(GameLogicHolder); }

private:
    bool _playing = false;
};

}  // namespace Corvane::Tutorials
