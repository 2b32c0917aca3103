#pragma once

#include <vector>

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/DefaultSkillBase.h"

namespace Corvane::Gameplay::Unit {
class Entity;
class IEntity;
}

namespace Corvane::Multiplayer {

// Lightning that strikes the enemies near the caster, then jumps step by step from every unit it
// struck to one unit more, until one cast has struck its count of different units. Its chains outlive
// the cast; several may run at once.
//
// Lifetime contract: a chain that has struck its count, or whose heads find nobody more, ends; Release
// ends every chain and takes the skill off the frame loop, so the frame loop never reaches a released
// skill.
class ChainLightningSkillComponent final : public DefaultSkillBase, public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr int KindId = 14020;

    Platform::ObjectRef<Platform::GameObject> Lightning;
    float StartWidth = 0.0f;
    float EndWidth = 0.0f;
    float JumpInterval = 0.0f;
    int MaxInitialLightningCount = 0;
    float JumpRange = 0.0f;
    int AlltimeMaxJumps = 0;

    ChainLightningSkillComponent() = default;
    ChainLightningSkillComponent(const ChainLightningSkillComponent& other);
    ~ChainLightningSkillComponent() override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    int RunningChains() const { return static_cast<int>(_instances.size()); }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    struct ChainLightningInstance {
        Gameplay::Collections::CVHash VisitedEntities{8};
        // The units the chain jumps from at its next step, held weakly: one may go meanwhile.
        std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>> CurrentEntities;
        float NextJumpTime = 0.0f;
    };
    void Jump(ChainLightningInstance& chain, Gameplay::Unit::IEntity& from, int limit);
    bool Done(const ChainLightningInstance& chain) const { return chain.VisitedEntities.Count() >= AlltimeMaxJumps; }
    void Free(std::size_t index);
    void Unregister();

    Platform::Transform* _projectileHolder = nullptr;
    std::vector<ChainLightningInstance> _instances;
    std::vector<ChainLightningInstance> _spare;
    bool _firstJump = false;
    bool _registered = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
