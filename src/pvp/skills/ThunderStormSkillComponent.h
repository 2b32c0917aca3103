#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/TickableSkillBase.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

// A storm cloud over the caster for its channel, sending at each tick one bolt at an enemy near it,
// drawn from those in reach; the same enemy may be struck again.
class ThunderStormSkillComponent : public TickableSkillBase {
public:
    static constexpr int KindId = 14020;

    Gameplay::Unit::ReparentedGFX CloudGfx;
    float StartWidth = 0.0f;
    float EndWidth = 0.0f;
    Platform::Vector3 CloudOffset;
    Platform::ObjectRef<Platform::GameObject> LightiningGfx;

    ThunderStormSkillComponent() = default;
    ThunderStormSkillComponent(const ThunderStormSkillComponent& other)
        : TickableSkillBase(other), CloudGfx(other.CloudGfx), StartWidth(other.StartWidth), EndWidth(other.EndWidth), CloudOffset(other.CloudOffset),
          LightiningGfx(other.LightiningGfx) {}

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubEndSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void ApplyTick() override;

private:
    int _currentCloud = 0;
    bool _showCloud = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
