#pragma once

#include <vector>

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Multiplayer {

// A void opened on the target's place for a while: enemies that come into its radius are caught,
// stopped once, and dragged towards its centre until it closes. Its voids outlive the cast.
//
// Lifetime contract: Release closes every void (its effect stopped) and takes the skill off the frame
// loop; caught units are held weakly, so one that goes meanwhile is skipped.
class VoidSkillComponent final : public DefaultSkillBase, public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr int KindId = 14080;

    float Duration = 0.0f;
    float PullVelocity = 0.0f;
    float CheckCollisionInterval = 0.0f;
    Platform::ObjectRef<Platform::GameObject> LoopGfx;

    VoidSkillComponent() = default;
    VoidSkillComponent(const VoidSkillComponent& other);
    ~VoidSkillComponent() override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    int OpenVoids() const { return static_cast<int>(_instances.size()); }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    struct VoidInstance {
        Platform::Vector3 CenterPosition;
        int GfxInstance = 0;
        float EndTime = 0.0f;
        float NextTickTime = 0.0f;
        std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>> PulledEntities;
        Gameplay::Collections::CVHash PulledEntitiesHash{8};
    };
    void Close(std::size_t index);
    void Catch(VoidInstance& open);
    void Unregister();

    std::vector<VoidInstance> _instances;
    std::vector<VoidInstance> _spare;
    bool _registered = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
