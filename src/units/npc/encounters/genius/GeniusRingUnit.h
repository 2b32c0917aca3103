#pragma once

#include "core/pools/scene/IBakeable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/npc/encounters/genius/GeniusRingComponents.h"
#include "units/npc/encounters/genius/GeniusRingType.h"

namespace Corvane::Gameplay::Unit::Encounters {

// One coloured ring of the Genius minigame: a unit that neither moves nor fights; it lights up when
// the sequence shows it and when the boss's shot hits it in turn. The ring controller holds it.
class GeniusRingUnit final : public Entity, public Pool::Scene::IBakeable {
public:
    GeniusRingType Type = GeniusRingType::BLUE;
    GeniusRingComponents Components;
    Platform::ObjectRef<Platform::GameObject> FireGfx;
    Platform::ObjectRef<Platform::GameObject> HitGfx;
    float NextTimeUpdate = 0.0f;

    GeniusRingUnit() = default;
    GeniusRingUnit(const GeniusRingUnit& other);
    GeniusRingUnit& operator=(const GeniusRingUnit&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void Bake() override;

private:
    bool _setUp = false;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
