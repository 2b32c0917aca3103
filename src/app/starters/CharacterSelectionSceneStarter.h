#pragma once

#include <optional>

#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "platform/engine/Component.h"

namespace Corvane::App {

// The start-up of the boss-selection and creation scene: on its first frame the frame loop, the
// timers, the scene's vertex lighting (and its variant, when asked), the interface pool and the
// scene's UI state holder; the first scene loaded after that releases them again and removes the
// starter's object.
//
// Lifetime contract: the services are released exactly once, by that scene-loaded event or, when
// the starter is destroyed first, by its destruction.
class CharacterSelectionSceneStarter : public Platform::Component {
public:
    bool SetVertexLightVariant = false;
    Gameplay::Lighting::VertexLightingTimeIndex VariantToSet = Gameplay::Lighting::VertexLightingTimeIndex::None;
    std::optional<Gameplay::Lighting::VertexLightingSceneConfig> VertexLightingConfig;

    void Start() override;
    void OnDestroy() override;
    void Release();
    bool IsReleased() const { return _released; }

private:
    int _sceneLoadedSubscription = 0;
    bool _started = false;
    bool _released = false;
};

}  // namespace Corvane::App
