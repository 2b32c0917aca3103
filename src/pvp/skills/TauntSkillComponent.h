#pragma once

#include <memory>

#include "core/collections/Action.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/Entity.h"
#include "units/core/effects/TauntEffect.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Multiplayer {

// When an ally of the caster is under attack, the caster walks to that ally's attacker and forces every
// enemy around it to attack the caster; the caster's death frees them all.
//
// Lifetime contract: the death handler is registered with the caster's own death event from setup to
// release (kept across deaths, so a revived caster's taunts are freed at its next death); the attacker
// is held weakly; the query list is made once and reused by every apply.
class TauntSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11030;
    // The battle's whole crowd, the summons and clones that join it mid-fight included, so the list
    // never grows in a frame.
    static constexpr int QueryCapacity = 24;

    Gameplay::Unit::TauntEffect EffectToApply;

    TauntSkillComponent() = default;
    TauntSkillComponent(const TauntSkillComponent& other) : DefaultSkillBase(other), EffectToApply(other.EffectToApply) {}
    ~TauntSkillComponent() override;

    bool IsAvailable() override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    Gameplay::Unit::IEntity* CachedTarget() const { return _cachedTarget.Get(); }

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubSetup() override;
    void SubCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;

private:
    void OnDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    void Unsubscribe();

    Platform::ObjectRef<Gameplay::Unit::Entity> _cachedTarget;
    std::unique_ptr<Gameplay::Unit::Queries::QueryResult<Gameplay::Unit::IEntity*>> _enemies;
    Gameplay::Unit::Components::IUnitComponent* _unit = nullptr;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::IUnitComponent*> _onDeath;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
