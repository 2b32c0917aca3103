#pragma once

#include <optional>

#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace Corvane::Multiplayer {

// The mode's lair scene's set-up: on its first frame the scene's frame loop, timed callbacks, task
// scheduler, vertex lighting (switched to its authored variant on the persistent host when asked) and
// interface pool, its interface (entering the mode's lair), then the mode's pool, the loading
// screen's removal and the mode's music. It lives until the next scene has loaded, then releases what
// it set up and goes; the mode's pool stays for the match (the lair's own screens drop it).
class MultiplayerLairConfig final : public Platform::Component {
public:
    static constexpr float MusicVolume = 0.5f;
    static constexpr float MusicFadeSeconds = 1.0f;

    bool SetVertexLightVariant = false;
    Gameplay::Lighting::VertexLightingTimeIndex VariantToSet = Gameplay::Lighting::VertexLightingTimeIndex::None;
    // Without one the scene is not lit by vertex lighting at all.
    std::optional<Gameplay::Lighting::VertexLightingSceneConfig> VertexLightingConfig;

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
    bool _lit = false;
    int _sceneLoadedSubscription = 0;
};

}  // namespace Corvane::Multiplayer
