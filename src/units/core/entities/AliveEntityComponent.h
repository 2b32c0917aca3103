#pragma once

#include <string>

#include "core/collections/Callback.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/Attribute.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/HealthBarConfig.h"

namespace Corvane::Gameplay::Unit::Components {

class CombatantComponent;

// Life of a unit: health and regeneration, what plays when it dies, its heal request and the events
// of its health. Health changes go through AttributeUtil, which raises OnHealthChange.
class AliveEntityComponent final : public EntityComponentBase<EntityComponentIds::AliveEntityComponent> {
public:
    Attribute Health;
    Attribute LifeRegen;
    std::string DyingSound;
    std::string DeathAnimationName;
    // The pooled effect template played where the unit dies; none for no effect.
    Platform::ObjectRef<Platform::GameObject> DeathGfx;
    HealthBarConfig HealthBar;
    int ShieldHealth = 0;
    std::string TakeDamageSound;
    float RequestHealThreshold = 0.0f;
    bool IsRegisterForHeal = false;
    int CurrentHealers = 0;
    // What a health change writes and reads (the last change, the heal request's threshold and mark,
    // the event's list) shares one line: a crowd's hits and regeneration steps each read it.
    float Delta = 0.0f;
    // Room for the unit's controller, its health bar and the level's listeners, made with the unit (a
    // pooled one at the level's set-up) rather than as it is handed out mid-level.
    Callback<AliveEntityComponent*> OnHealthChange{4};
    Callback<AliveEntityComponent*, CombatantComponent*, DamageResult> OnTakeDamage{4};
    Callback<AliveEntityComponent*, float, int> OnExtraEffectReceived{1};
};

}  // namespace Corvane::Gameplay::Unit::Components
