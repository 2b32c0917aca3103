#pragma once

#include <cstdint>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "core/registry/ContextStates.h"
#include "pvp/match/BattleStateSlot.h"
#include "pvp/skills/AreaEffects.h"
#include "pvp/skills/BasicPool.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Multiplayer {

// The battle's auras: every aura is re-checked every 5 frames (from its own creation frame); units of
// its side that entered get its effect, units that left (or went) lose it, and an aura whose time ran
// out or whose caster died or went ends, taking every effect and visual it started with it. The
// observer, its auras and its pools belong to the running battle's state: a second battle meets none of
// the first's, and the end of a battle unregisters the observer.
class AreaObserver final : public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr int POOL_COUNT = 8;
    static constexpr int VALIDATE_COLISION_FRAME_INTERVAL = 5;
    static constexpr int AREA_POOL_COUNT = 50;
    static constexpr int EFFECT_POOL_COUNT = 40;

    // The battle scene's set-up: new pools and lists, registered on the frame loop.
    static void Setup();
    static void Release();
    static bool IsSetUp();
    // The observer of the running battle (none before its set-up).
    static AreaObserver* Instance();

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    // Starts an aura with an effect object of that pool; the aura's first check comes 5 frames later.
    AreaHandle AddArea(AreaEffectInstance& areaInstance, const AreaApplierRequest& request, BasicPool<AreaEffectInstance>& pool,
                       const Gameplay::Unit::ReparentedGFX* targetGfxEffect);
    // Ends the aura at once; a handle to an aura that already ended changes nothing.
    void RemoveArea(const AreaHandle& handle);
    // Ends the skill's aura while it lives (nothing once it ended, or outside a battle) and forgets it.
    static void EndArea(AreaHandle& handle) {
        if (Instance() != nullptr && handle.Get() != nullptr) Instance()->RemoveArea(handle);
        handle = {};
    }
    int LiveAreaCount() const { return static_cast<int>(_areas.size()); }

    BasicPool<AreaEffectInstance>& DoTPool() { return _dotPool; }
    BasicPool<AreaEffectInstance>& HoTPool() { return _hotPool; }
    BasicPool<AreaEffectInstance>& ProtectorPool() { return _protectorPool; }

private:
    struct State;
    static State& S();

    void Validate(Area& area);
    void End(Area& area);
    void RemoveAllOf(Area& area, const std::vector<std::size_t>& leaving);
    void GetTargets(Area& area);

    bool _registered = false;
    BasicPool<Area> _areaPool;
    std::vector<Area*> _areas;
    std::vector<std::size_t> _toRemove;
    std::vector<Gameplay::Unit::Entity*> _toAdd;
    Gameplay::Unit::Queries::QueryResult<Gameplay::Unit::IEntity*> _unitsInAreaResult{16};
    BasicPool<AreaEffectInstance> _dotPool;
    BasicPool<AreaEffectInstance> _hotPool;
    BasicPool<AreaEffectInstance> _protectorPool;
};

}  // namespace Corvane::Multiplayer
