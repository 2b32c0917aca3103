#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Platform {
class Renderer;
}

namespace Corvane::Multiplayer {

// A blink to striking range of the target, hidden and beyond harm until the strike begins, then a hit
// on the target.
//
// Lifetime contract: the start and the end of the strike cast both show the caster again and give back
// the damage flag it took, so an interrupted blink never leaves the caster hidden or unharmed; the
// model's parts are held weakly.
class BlinkAttackSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 13010;

    Gameplay::Unit::ReparentedGFX BlinkGfx;

    BlinkAttackSkillComponent() = default;
    BlinkAttackSkillComponent(const BlinkAttackSkillComponent& other) : DefaultSkillBase(other), BlinkGfx(other.BlinkGfx) {}

    bool Hidden() const { return _hidden; }

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubCast() override;
    void SubStartSkillCast() override;
    void SubEndSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    void Show();
    // Shown again, and able to take damage whatever it was before the blink.
    void ShowAndRestoreDamage();

    std::vector<Platform::ObjectRef<Platform::Renderer>> _renderers;
    std::vector<bool> _rendererStates;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _particleSystems;
    std::vector<bool> _particleStates;
    bool _hidden = false;
    // Whether the blink took the caster's damage flag: a skill released mid-blink gives it back.
    bool _tookDamageFlag = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
