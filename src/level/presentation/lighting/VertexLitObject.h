#pragma once

#include <cstdint>
#include <vector>

#include "level/presentation/lighting/VertexLitObjectColors.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"

namespace Corvane::Gameplay::Lighting {

// An object lit on the processor: its meshes get one vertex colour from the ambient (or a status
// colour) and the lights in reach, repainted when it moved, its colour changed enough, or it flashes
// after a hit.
class VertexLitObject : public Platform::Component {
public:
    static constexpr float RestMultiplier = 0.2f;

    bool CheckForDynamicMeshes = false;
    bool HasTakeDamageEffect = false;
    bool SetupAndRegisterOnEnable = true;
    bool IgnoreDistanceChecks = false;
    bool IgnoreColorProximityChecks = false;
    std::vector<Platform::ObjectRef<Platform::GameObject>> IgnoredObjects;
    bool IsSetup = false;
    bool HasAbnormalEffectColor = false;
    Platform::Color32 AbnormalEffectColor;
    std::vector<Platform::ObjectRef<Platform::MeshFilter>> MeshFilters;
    int MeshFiltersLength = 0;
    std::vector<VertexLitObjectColors> Colors;
    std::uint32_t FrameToUpdate = 0;
    Platform::Vector3 LastUpdatedPosition;
    float ColorMultiplier = RestMultiplier;
    Platform::Color32 LastColor;
    // The colour of the last paint before the multiplier, and the multiplier it was painted with:
    // the change test compares like with like, and a flash that has died down is painted away.
    Platform::Color32 LastRawColor;
    float LastPaintedMultiplier = RestMultiplier;
    bool IsRegistered = false;
    bool IsPaused = false;
    // Kept by the lighting: the slot of its ten-frame schedule it waits in (-1: none), and whether it
    // is in the list of flashes dying down. A copy (a clone) is in neither.
    struct ScheduleMark {
        int Slot = -1;
        bool FlashListed = false;
        ScheduleMark() = default;
        ScheduleMark(const ScheduleMark&) {}
        ScheduleMark& operator=(const ScheduleMark&) { return *this; }
    };
    ScheduleMark Schedule;

    void RemapReferences(const Platform::CloneMap& map) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Setup(bool forced);
    void Register();
    void Unregister();
    void SetAbnormalEffectColor(Platform::Color32 color);
    void UnsetAbnormalEffectColor();
    void PlayDamageEffect();
};

}  // namespace Corvane::Gameplay::Lighting
