#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "level/presentation/lighting/ILightingAssets.h"
#include "level/presentation/lighting/VertexLightObject.h"
#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color32.h"
#include "platform/render/LightmapData.h"
#include "platform/tasks/Task.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Lighting {

class VertexLight;
class VertexLitObject;
class VertexLightDependentObject;

// Vertex lighting of a scene: set up and released by every scene's configuration. Lights and lit
// objects register themselves; what registers before the scene's variant has loaded waits in queues
// (and is dropped there if it is destroyed meanwhile). Each lit object is looked at every tenth frame
// of its own schedule and repainted only when it moved a unit, its colour changed by 50 or more on a
// channel, it flashes, or a flash has just ended. The ambient colour is kept across scenes.
// A frame visits only the objects due in it (one slot of ten) and the flashes dying down, so objects
// at rest cost nothing in the other nine frames.
class VertexLightingUtil final : public GameLoop::IUpdatable {
public:
    static constexpr std::uint8_t _proximityLevel = 50;
    static constexpr float _minMoveDistance = 1.0f;
    static constexpr int UpdateInterval = 10;
    static constexpr int ListCapacity = 50;

    // Installed by start-up; may stay empty.
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::LightingAssets> Assets{};

    static void Setup(const VertexLightingSceneConfig& config);
    static void Release();
    static bool IsSetUp();

    // Run by the scene after Setup. A Release while it waits abandons it.
    static Platform::Task SetVertexLightVariant(VertexLightingTimeIndex timeIndex, bool withDependencies);

    static void RegisterVertexLight(VertexLight* light);
    static void UnregisterVertexLight(VertexLight* light);
    static void RegisterVertexLitObject(VertexLitObject* obj);
    static void UnregisterVertexLitObject(VertexLitObject* obj);
    static void UnregisterVertexLitObjectAtIndex(int index);
    static void RegisterVertexLightDependentObject(VertexLightDependentObject* obj);
    static void CheckVertexLightDependentObject(VertexLightDependentObject* obj);
    static void ForcePaint(VertexLitObject* obj);
    // A registered object's flash fades from the next frame on.
    static void NoteFlash(VertexLitObject* obj);
    static void Paint(VertexLitObject* obj, bool ignoreProximity);
    static void OnLightMapLoaded(std::vector<Platform::LightmapData> lightmaps, const VertexLightingVariant& preset);
    static std::string GetSceneLightmapAssetBundlePath(const VertexLightingSceneConfig& config);
    static std::string GetSceneDefaultLightmapAssetBundleName(const std::string& sceneName);

    static Platform::Color32 AmbientColor();
    static VertexLightingTimeIndex CurrentTimeIndex();
    static int LightsCount();
    static int LitObjectsCount();
    static int QueuedLightsCount();
    static int QueuedLitObjectsCount();
    static int Paints();

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    static std::uint8_t ToChannel(float value);
    using LitList = std::vector<Platform::ObjectRef<VertexLitObject>>;
    static void Schedule(VertexLitObject* obj);
    static void Unschedule(VertexLitObject* obj);
    static void ForgetSchedules();
    static void FadeFlashes(float dt);
    static void DropGoneLitObjects();

    bool _registeredOnUpdate = false;

    // The loaded scene's lighting: its settings, lights, lit objects and their schedules (one scene is
    // loaded at a time; see the source).
    struct Scene;
    static Scene& S();
};

}  // namespace Corvane::Gameplay::Lighting
