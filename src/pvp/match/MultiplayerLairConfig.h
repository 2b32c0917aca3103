#pragma once

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace Corvane::Multiplayer {

// The mode's lair scene's set-up: on its first frame the scene's frame loop, timed callbacks and
// interface pool, its interface (entering the mode's lair), then the mode's pool, the loading
// screen's removal and the mode's music. It lives until the next scene has loaded, then releases what
// it set up and goes; the mode's pool stays for the match (the lair's own screens drop it).
class MultiplayerLairConfig final : public Platform::Component {
public:
    static constexpr float MusicVolume = 0.5f;
    static constexpr float MusicFadeSeconds = 1.0f;

    void Start() override;
    void OnDestroy() override;
    // Released once; also when the component goes before a next scene.
    void Release();
    bool IsSetUp() const { return _setUp; }
    // The initialisation has run to its end: the pool stands and the loading screen went.
    bool IsReady() const { return _ready; }

private:
    Platform::Task Initialise();

    bool _setUp = false;
    bool _ready = false;
    int _sceneLoadedSubscription = 0;
};

}  // namespace Corvane::Multiplayer
