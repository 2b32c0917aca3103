#include "units/core/queries/EntitiesByTeamInAreaQuery.h"

#include <algorithm>

#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/world/WorldManager.h"

namespace Corvane::Gameplay::Unit::Queries {

void EntitiesByTeamInAreaQuery::Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount,
                                        QueryResult<IEntity*>& result, EntitiesByTeamInAreaWrapper& context,
                                        const QueryOptions& options) {
    const Platform::Vector3 centre(options.PositionToStartQuery.x, 0.0f, options.PositionToStartQuery.z);
    const float radius = options.Diameter / 2.0f;
    const float maxSqr = radius * radius;
    // Each unit is found at most once: a list with room for every unit of the world never grows in
    // mid-fight, as the crowd under a lasting area shifts and beats its record. It grows to the
    // world's own start room at least, and past it to twice the crowd, so that units coming in one by
    // one do not grow it each time.
    const int population = World::WorldManager::AllEntities() != nullptr ? World::WorldManager::AllEntities()->Count() : 0;
    const int room = std::max(2 * population, World::WorldManager::MaxEntityCount);
    if (result.Data.Capacity() - result.Data.Count < population) result.Data.SetCapacity(result.Data.Count + room);
    for (int n = 0; n < nodeCount; ++n) {
        const auto& entities = nodes[static_cast<std::size_t>(n)]->Entities;
        for (int i = 0; i < entities.Count; ++i) {
            Components::WorldEntityComponent* world = entities[i];
            IEntity* entity = world->Entity();
            if (entity == nullptr) continue;
            if (!context.ConsiderCaster && entity == executer) continue;
            if (context.Hash->Contains(entity->Id())) continue;
            auto* unit = EntityComponentCast::Get<Components::IUnitComponent>(*entity, EntityComponentIds::UnitComponent);
            if (unit == nullptr || !TeamUtil::IsInTeam(unit->GetTeam(), context.Team)) continue;
            context.Hash->Add(entity->Id());
            if ((world->Transform->Position() - centre).sqrMagnitude() < maxSqr) result.Data.Add(entity);
        }
    }
}

}  // namespace Corvane::Gameplay::Unit::Queries
