#pragma once

#include <string>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Multiplayer {

class MultiplayerUnit;

// Copies of the caster stand behind it, tinted, each with a skill of its own, a share of the caster's
// attack and health and a health that drains through a negative regeneration; they die when their
// health runs out or once the caster has died.
//
// Lifetime contract: the skill stays on the frame loop only while a clone lives, and its release (or
// its end) takes it off and forgets the clones, which are held weakly, so a clone that went is
// dropped, never reached; the bake's pooled copies of the caster go back at the release.
class MirrorImageSkillComponent final : public DefaultSkillBase, public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr int KindId = 13120;
    static constexpr int PooledCopies = 2;
    // How far behind the caster the clones stand.
    static constexpr float CloneDistance = 3.0f;
    static constexpr const char* TintColor = "_Color";
    static constexpr const char* TintLerp = "_Lerp";

    float HealthFromSummoner = 100.0f;
    float AttackFromSummoner = 100.0f;
    float PercentHealthToSelfDamage = 2.0f;
    int NumberOfClones = 2;
    // The skill asset every clone fights with.
    std::string Skill;
    // The shader that tints the clones.
    std::string ShaderVertexColorTintLerp;

    MirrorImageSkillComponent() = default;
    MirrorImageSkillComponent(const MirrorImageSkillComponent& other)
        : DefaultSkillBase(other), IUpdatable(), HealthFromSummoner(other.HealthFromSummoner), AttackFromSummoner(other.AttackFromSummoner),
          PercentHealthToSelfDamage(other.PercentHealthToSelfDamage), NumberOfClones(other.NumberOfClones), Skill(other.Skill),
          ShaderVertexColorTintLerp(other.ShaderVertexColorTintLerp) {}
    ~MirrorImageSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    // The living clones of all casts.
    std::vector<MultiplayerUnit*> ActiveClones() const;
    bool KillAllClones() const { return _killAllClones; }
    Gameplay::Unit::Skills::IUnitSkillComponent* SkillInstance() const { return _skillInstance; }

    // Where a clone stands: behind the caster, to its left or to its right, at the clone distance.
    static Platform::Vector3 GetPositionToSpawnClone(const Platform::Transform& caster, bool left);
    // Every mesh renderer under the clone draws with the tint shader, blue, half lerped.
    void ChangeCloneRender(Platform::GameObject& clone) const;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;

private:
    void SetupSkillOnClone(MultiplayerUnit& clone);
    void StopUpdating();

    Platform::ObjectRef<MultiplayerUnit> _unitToClone;
    Gameplay::Unit::Skills::IUnitSkillComponent* _skillInstance = nullptr;
    std::vector<Platform::ObjectRef<MultiplayerUnit>> _activeClones;
    bool _killAllClones = false;
    bool _registered = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
