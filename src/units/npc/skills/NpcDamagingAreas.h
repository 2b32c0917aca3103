#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The damaging areas a skill leaves on the ground: each ticks from its start plus the initial delay,
// then every interval after the frame of its previous tick, until its end; the end test comes first,
// so a tick due at the end does not run. Areas outlive the cast that placed them. `Area` is the skill's
// own record of an area (AreaContinuousInstance, RangedExplosiveAoEInstance): a NextTickTime, an
// EndTime, a Position and the GfxInstance of its playing effect (0 for none).
template <class Area>
class NpcDamagingAreas {
public:
    void Reserve(std::size_t capacity) { _areas.reserve(capacity); }

    void Add(Platform::Vector3 position, int gfxInstance, const TicksSkillDefinitionWrapper& ticks, float now) {
        Area area;
        area.NextTickTime = now + ticks.InitialDelay;
        area.EndTime = now + ticks.InitialDelay + ticks.Interval * static_cast<float>(ticks.Quantity);
        area.Position = position;
        area.GfxInstance = gfxInstance;
        _areas.push_back(area);
    }

    // One frame: areas whose time is up have their effect stopped and leave (the one that takes the
    // place is walked next); due areas tick (tick(position)).
    template <class Tick>
    void Step(float now, float interval, Tick&& tick) {
        for (std::size_t i = 0; i < _areas.size();) {
            Area& area = _areas[i];
            if (now >= area.EndTime) {
                StopGfx(area);
                _areas[i] = _areas.back();
                _areas.pop_back();
                continue;
            }
            if (now >= area.NextTickTime) {
                area.NextTickTime = now + interval;
                tick(area.Position);
            }
            ++i;
        }
    }

    // Every area ends at once, its effect stopped (not immediately).
    void StopAll() {
        for (Area& area : _areas) StopGfx(area);
        _areas.clear();
    }

    bool Empty() const { return _areas.empty(); }
    std::size_t Count() const { return _areas.size(); }

private:
    static void StopGfx(Area& area) {
        if (area.GfxInstance != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->StopGfx(area.GfxInstance, false);
        area.GfxInstance = 0;
    }

    std::vector<Area> _areas;
};

}  // namespace Corvane::Gameplay::Unit::Npc
