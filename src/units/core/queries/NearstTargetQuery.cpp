/*
 * Walks the nodes in the order given and gathers the eligible units of the first node that yields
 * one. Which node counts as nearest therefore rests on the caller's order, not on a comparison
 * made here. The executer supplies the position for the score and the team for the filter; without
 * its world or unit component nothing is added. The context carries the ids already judged from
 * node to node.
 */
#include "units/core/queries/NearstTargetQuery.h"

#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit::Queries {

void NearstTargetQuery::Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount,
                                QueryResult<QueryScoredData<IEntity*>>& result, Collections::CVHash& context, const QueryOptions&) {
    if (executer == nullptr) return;
    auto* casterWorld = EntityComponentCast::Get<Components::WorldEntityComponent>(*executer, EntityComponentIds::WorldEntityComponent);
    auto* casterUnit = EntityComponentCast::Get<Components::IUnitComponent>(*executer, EntityComponentIds::UnitComponent);
    if (casterWorld == nullptr || casterUnit == nullptr) return;
    const Platform::Vector3 casterPosition = casterWorld->Transform->Position();
    const Teams casterTeam = casterUnit->GetTeam();
    for (int n = 0; n < nodeCount; ++n) {
        World::WorldNode* node = nodes[static_cast<std::size_t>(n)];
        const auto& entities = node->Entities;
        if (entities.Count == 0) continue;
        const float d = (casterPosition - node->Position).sqrMagnitude();
        bool found = false;
        for (int i = 0; i < entities.Count; ++i) {
            IEntity* entity = entities[i]->Entity();
            if (entity == nullptr || entity == executer) continue;
            if (!InitialTutorialPlaying && !entity->HasFlag(EntityContraint::CanTakeDamage)) continue;
            if (context.Contains(entity->Id())) continue;
            // Marked before the unit and team checks, so a unit listed in several nodes is judged
            // once, even when it is turned down below. One refused by the damage flag above is not
            // marked.
            context.Add(entity->Id());
            auto* unit = EntityComponentCast::Get<Components::IUnitComponent>(*entity, EntityComponentIds::UnitComponent);
            if (unit == nullptr) continue;
            const bool eligible = _allies ? TeamUtil::IsInTeam(unit->GetTeam(), casterTeam) : TeamUtil::IsEnemy(casterTeam, unit->GetTeam());
            if (!eligible) continue;
            float attackers = 0.0f;
            if (auto* combatant = EntityComponentCast::Get<Components::CombatantComponent>(*entity, EntityComponentIds::CombatantComponent)) {
                if (combatant->CurrentAttackers > 0) attackers = static_cast<float>(combatant->CurrentAttackers);
            }
            // The distance is shared by the whole node, so within it only the attackers separate
            // the units: with d = 4 a free unit scores 4, one with two attackers 4 + 100 x 4 =
            // 404.
            result.Data.Add(QueryScoredData<IEntity*>{entity, d + 100.0f * attackers * attackers, node->Position});
            found = true;
        }
        // Checked after the inner loop, so that all eligible units of this node reach the result
        // and can be compared by score.
        if (found) {
            result.StopQuery = true;
            return;
        }
    }
}

}  // namespace Corvane::Gameplay::Unit::Queries
