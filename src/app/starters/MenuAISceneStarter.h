#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/world/WorldCacheData.h"

namespace Platform {
class Camera;
}

namespace Corvane::App {

// The start-up of a menu scene in which units walk and act: on its first frame the services of a
// small level (frame loop, alive rules, timers, unit register, spawn points, followers and health
// bars, movement, NPC controllers, skill animation, effects, path-finding, vertex lighting, the
// world grid from the scene's cached world, pools) and the scene's UI state holder; the first scene
// loaded after that releases them again and removes the starter's object. Without cached world data
// it logs "NO WORLD CACHED DATA LOADED" and sets up nothing.
//
// Lifetime contract: what it set up is released exactly once, by that scene-loaded event or, when
// the starter is destroyed first, by its destruction.
class MenuAISceneStarter : public Platform::Component {
public:
    bool SetVertexLightVariant = false;
    Gameplay::Lighting::VertexLightingTimeIndex VariantToSet = Gameplay::Lighting::VertexLightingTimeIndex::None;
    std::optional<Gameplay::Lighting::VertexLightingSceneConfig> VertexLightingConfig;
    // The scene's cached world grid (gzip), as the world's cache format has it.
    std::shared_ptr<std::vector<std::uint8_t>> WorldCachedData;
    Platform::ObjectRef<Platform::GameObject> SpawnPointHolders;
    // The interface's camera, over which health bars follow their units.
    Platform::ObjectRef<Platform::Camera> UICamera;
    // What starts with each lair scene once its services are up (the timed event watcher); installed
    // by the composition root, none until then.
    static inline void (*OnLairStarted)() = nullptr;

    MenuAISceneStarter() = default;
    // A copy (the scene's template copied into the scene) carries the authored fields; what the
    // original set up stays the original's.
    MenuAISceneStarter(const MenuAISceneStarter& other);
    MenuAISceneStarter& operator=(const MenuAISceneStarter&) = delete;
    void RemapReferences(const Platform::CloneMap& map) override;

    void Start() override;
    void OnDestroy() override;
    void Release();
    bool IsSetUp() const { return _setUp; }

private:
    std::unique_ptr<Gameplay::Unit::World::WorldCacheData> _data;
    int _sceneLoadedSubscription = 0;
    bool _setUp = false;
};

}  // namespace Corvane::App
