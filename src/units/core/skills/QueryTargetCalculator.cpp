/*
 * Chooses targets by running a grid query through WorldManager and turning what it finds into one
 * answer entry. The nearest-unit calculators run a radial query whose aggregator reduces the finds
 * to one; the support and melee calculators run an area query without an aggregator and go through
 * the scored entries in Result themselves. All of them share Query, Result and Context, which
 * Setup creates and which ClearRun empties once a run has been read. Setup therefore has to come
 * before the first calculation.
 */
#include "units/core/skills/QueryTargetCalculator.h"

#include <cmath>

#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/queries/NearestAllyQuery.h"
#include "units/core/skills/AIComponent.h"
#include "units/core/skills/SkillPriority.h"
#include "units/core/world/WorldManager.h"

namespace Corvane::Gameplay::Unit::Skills {

void QueryTargetCalculator::Setup() {
    // MakeQuery is virtual, so a subclass changes whom it searches for by supplying another query
    // and inherits the remaining steps.
    Query = MakeQuery();
    Aggregator = std::make_unique<Queries::MinScoreQueryAggregator<IEntity*>>();
    Result = std::make_unique<Queries::QueryResult<Queries::QueryScoredData<IEntity*>>>(10);
    Context = std::make_unique<Collections::CVHash>(10);
    // Discards options set earlier; callers fill them in after Setup.
    Options = Queries::QueryOptions{};
}

// The null checks let this run before Setup or twice in a row.
void QueryTargetCalculator::Release() {
    Query.reset();
    Aggregator.reset();
    if (Result != nullptr) Result->Data.Clear();
    Result.reset();
    if (Context != nullptr) Context->Clear();
    Context.reset();
}

std::unique_ptr<Queries::NearstTargetQuery> QueryTargetCalculator::MakeQuery() const { return std::make_unique<Queries::NearstTargetQuery>(); }

std::unique_ptr<Queries::NearstTargetQuery> NearestAllyCalculator::MakeQuery() const { return std::make_unique<Queries::NearestAllyQuery>(); }

void QueryTargetCalculator::ClearRun() {
    Result->Data.Clear();
    Context->Clear();
    // A stop flag left raised by one run must not carry over into the next, which reuses this
    // result.
    Result->StopQuery = false;
}

bool NearstTargetCalculator::CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int) {
    const auto best = World::WorldManager::ExecuteRadialQuery<Queries::QueryScoredData<IEntity*>, Collections::CVHash>(
        &entity, *Query, Aggregator.get(), *Result, *Context, Options);
    // Clearing here is fine because best is a copy, not a reference into Result.
    ClearRun();
    if (best.Data == nullptr) return false;
    // The entry gets the fixed maximum priority, so its score says nothing about how near the
    // target is.
    priorities[0] = TargetPriority{best.Data, SkillPriority::MaxPriority};
    return true;
}

namespace {

struct Candidate {
    Components::AttributeComponent* Attributes = nullptr;
    Components::StatusComponent* Status = nullptr;
};

// Either pointer may be null; callers skip a unit without attributes but still consider one
// without a status component.
Candidate Read(IEntity& unit) {
    return Candidate{unit.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent),
                     unit.GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent)};
}

// These three read a missing attribute as 0, so a unit without Defense is scored on health alone.
float Health(const Components::AttributeComponent& a) { return a.Health != nullptr ? a.Health->CurrentValue : 0.0f; }
float HealthChange(const Components::AttributeComponent& a) { return a.Health != nullptr ? a.Health->DeltaChange : 0.0f; }
float Defense(const Components::AttributeComponent& a) { return a.Defense != nullptr ? a.Defense->CurrentValue : 0.0f; }

}  // namespace

// Leaves the entries in Result for the caller, which must read them before it calls ClearRun.
void QueryTargetCalculator::RunAreaQuery(IEntity& entity) {
    World::WorldManager::ExecuteAreaQuery<Queries::QueryScoredData<IEntity*>, Collections::CVHash>(&entity, *Query, nullptr, *Result,
                                                                                                   *Context, Options);
}

bool RangedSupportTargetCalculator::CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int) {
    RunAreaQuery(entity);
    // Candidates are not compared with one another: each one taken replaces the one before, so the
    // last taken in the query's order is the answer, whatever the scores.
    bool taken = false;
    for (int i = 0; i < Result->Data.Count; ++i) {
        IEntity* unit = Result->Data[i].Data;
        // A null entry and the asking entity itself both become an empty Candidate, which the
        // attribute check below skips.
        const Candidate c = unit != nullptr && unit != &entity ? Read(*unit) : Candidate{};
        if (c.Attributes == nullptr) continue;
        const float health = Health(*c.Attributes);
        // Health 100, defence 20 and a change of 30 in either direction score 120, or -880 for a
        // healer. A change of 150 exceeds the health, so the score becomes the maximum priority
        // instead.
        float score = std::fabs(HealthChange(*c.Attributes)) <= health ? health + Defense(*c.Attributes) : SkillPriority::MaxPriority;
        auto* ai = unit->GetEntityComponent<AIComponent>(EntityComponentIds::AIComponent);
        if (ai != nullptr && ai->Bahviour == Behaviour::Healer) score -= 1000.0f;
        const bool disabled = c.Status != nullptr && StatusUtil::HasStatus(*c.Status, EntityStatus::Disabled);
        if (!disabled && score < SkillPriority::MaxPriority) {
            priorities[0] = TargetPriority{unit, score};
            taken = true;
        }
    }
    ClearRun();
    return taken;
}

bool MeleeDPSTargetCalculator::CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int) {
    RunAreaQuery(entity);
    // As the support target: the last unit taken in the query's order is the answer.
    bool taken = false;
    for (int i = 0; i < Result->Data.Count; ++i) {
        IEntity* unit = Result->Data[i].Data;
        const Candidate c = unit != nullptr && unit != &entity ? Read(*unit) : Candidate{};
        if (c.Attributes == nullptr) continue;
        const float health = Health(*c.Attributes);
        float score = health + Defense(*c.Attributes);
        // The change is compared with its sign here. Health 100, defence 20 and a change of 150
        // score 1120, and -11200 if the unit is also disabled.
        if (health < HealthChange(*c.Attributes)) score += 1000.0f;
        if (c.Status != nullptr) {
            // Leaving before the write keeps the answer taken from an earlier unit.
            if (StatusUtil::HasStatus(*c.Status, EntityStatus::Dead)) continue;
            if (StatusUtil::HasStatus(*c.Status, EntityStatus::Disabled)) score *= -10.0f;
        }
        if (score < SkillPriority::MaxPriority) {
            priorities[0] = TargetPriority{unit, score};
            taken = true;
        }
    }
    ClearRun();
    return taken;
}

}  // namespace Corvane::Gameplay::Unit::Skills
