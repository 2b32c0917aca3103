#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::App {
class GameManager;
}

namespace Corvane::Tutorials {

// Starts the dynamic skill tutorial as the level that carries it starts (content places it beside the
// level's `DynamicSkillTutorialReferences`): once per device, until the tutorial's finish has left
// its mark, and only when no other tutorial runs. A level already playing when it wakes starts it
// at once.
class DynamicSkillTutorialStarter : public Platform::Component {
public:
    // Whether the level's start would run the tutorial now: its mark unset and no tutorial running.
    static bool Due();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LevelStarted();
    void StopListening();

    Platform::ObjectRef<App::GameManager> _gameManager;
    bool _listening = false;
};

}  // namespace Corvane::Tutorials
