#pragma once

#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Multiplayer {

// Strikes every enemy in a widened circle in front of the caster once, with an effect at the circle's
// centre when it hit anyone.
class SuperCritSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 13070;

    Platform::ObjectRef<Platform::GameObject> GfxOnHit;

    SuperCritSkillComponent() = default;
    SuperCritSkillComponent(const SuperCritSkillComponent& other) : DefaultSkillBase(other), GfxOnHit(other.GfxOnHit) {}

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;

private:
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
