#include "CampaignRoad.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "AllocationCount.h"
#include "LevelsRoad.h"
#include "RoadScripts.h"
#include "app/localization/LocalizationUtil.h"
#include "core/collections/EnumCache.h"
#include "game/LevelPlayReport.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/effects/AttributeInstance.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"

namespace {

namespace Unit = Corvane::Gameplay::Unit;

// The outpost and the ambush of the first location, after the first level.
constexpr int OutpostLevel = 1103;
constexpr int AmbushLevel = 1104;

// What the road has seen of the learned passives: per level, the passives it named and those it saw
// act; over the road, the acting passives learned and those seen acting somewhere.
struct PassivesInPlay {
    int Level = -1;
    std::set<int> Named;
    std::set<int> ActedHere;
    std::set<int> Acting;
    std::set<int> Acted;
};

std::string NameOf(const Corvane::Units::PassiveSkillInfo& info) {
    return Corvane::Localization::LocalizationUtil::GetLocalizedText(info.Name) + " (" + std::to_string(info.Id) + ")";
}

// The largest lowering of the attribute that a living enemy of the boss carries, 0 for none.
float LoweredOnAnEnemy(const Unit::Bosses::Boss& boss, Corvane::Units::AttributeType type, float& duration) {
    float lowest = 0.0f;
    const auto team = boss.UnitComponent.GetTeam();
    Unit::UnitRegister::Entities().ExecuteOnAll([&](Unit::Components::IUnitComponent* unit) {
        auto* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr || unit->GetTeam() == team || Unit::AliveUtil::IsDead(*entity)) return;
        auto* effects = entity->GetEntityComponent<Unit::Components::ApplicableEffectComponent>(Unit::EntityComponentIds::ApplicableEffectComponent);
        if (effects == nullptr) return;
        for (const Unit::AttributeInstance* change : effects->Attributes) {
            if (change == nullptr || change->Info.Type != type || change->AddedAdditive >= lowest) continue;
            lowest = change->AddedAdditive;
            duration = change->Info.Duration;
        }
    });
    return lowest;
}

// Each frame in a level: the learned passives named once, and an acting one's effect logged the first
// time the level shows it.
void WatchPassives(Road& road, PassivesInPlay& play) {
    // Read only: the sets it keeps are the runner's own record.
    const AllocationCount::RunnersOwn own;
    const auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
    const auto report = Corvane::Game::LevelPlayReport::Current();
    if (boss == nullptr || !report.Started || report.Ended || !Unit::UnitRegister::IsSetup()) return;
    if (play.Level != report.LevelId) {
        play = PassivesInPlay{report.LevelId, {}, {}, play.Acting, play.Acted};
    }
    for (const auto& instance : boss->PassiveSkillInstances) {
        const Corvane::Units::PassiveSkillInfo* info = instance.SkillInfo;
        if (info == nullptr) continue;
        const bool constant = info->Trigger == Corvane::Units::PassiveSkillTrigger::Constant;
        if (play.Named.insert(info->Id).second) {
            road.Log().Line("passives", "level " + std::to_string(report.LevelId) + ": the boss carries " + NameOf(*info) + " at level " +
                                            std::to_string(instance.SkillLevel) + (constant ? ", in its numbers from the start" : ", acting on its trigger"));
        }
        if (constant) continue;
        play.Acting.insert(info->Id);
        if (play.ActedHere.count(info->Id) != 0 || info->Action != Corvane::Units::PassiveSkillAction::AttributeEffect || info->Params.empty()) {
            continue;
        }
        // An attribute change put on the unit hit: the struck enemy carries it, lowered.
        float duration = 0.0f;
        const float lowered = LoweredOnAnEnemy(*boss, info->Params.front().ValueAttribute, duration);
        if (info->ApplyOnSelf || lowered >= 0.0f) continue;
        play.ActedHere.insert(info->Id);
        play.Acted.insert(info->Id);
        char what[96];
        std::snprintf(what, sizeof what, " lowered by %.1f for %.1f s", static_cast<double>(-lowered), static_cast<double>(duration));
        road.Log().Line("passives", "level " + std::to_string(report.LevelId) + ": " + NameOf(*info) + " acted: a struck enemy's " +
                                        Corvane::Utils::EnumCache<Corvane::Units::AttributeType>::String(info->Params.front().ValueAttribute) + what);
    }
}

// The road's last stage: each acting passive the boss carried acted in some level.
RoadStage PassivesActed(Road& road, const std::shared_ptr<PassivesInPlay>& play) {
    RoadStage stage;
    stage.Name = "each learned passive that acts was seen acting";
    stage.FrameBudget = 60;
    stage.Begin = [play, logging = &road] {
        if (play->Acting.empty()) return std::string("the boss carried no acting passive into a level");
        for (int id : play->Acting) {
            if (play->Acted.count(id) == 0) return "the passive " + std::to_string(id) + " was never seen acting";
        }
        logging->Log().Line("passives", "each of the " + std::to_string(play->Acting.size()) + " acting passives was seen acting in a level");
        return std::string();
    };
    stage.Done = [](std::string&) { return true; };
    return stage;
}

}  // namespace

void CampaignRoad::Build(Road& road) {
    auto play = std::make_shared<PassivesInPlay>();
    road.Watch([&road, play] { WatchPassives(road, *play); });
    RoadScripts::AddFirstLevelPlayed(road);
    road.Add(LevelsRoad::BarCast(road));
    RoadScripts::AddFirstLevelWon(road);
    LevelsRoad::AddClassPassivesLearned(road);
    // Each level chosen from the list, its opening stage, a cast from the bar, the boss led onto its
    // enemies to the end, its results and the way back to the lair.
    const auto played = [&road](int levelId, RoadStage opening) {
        LevelsRoad::AddLevelChosen(road, levelId);
        road.Add(std::move(opening));
        road.Add(LevelsRoad::BarCast(road));
        road.Add(LevelsRoad::BossLed(road));
        RoadScripts::AddLevelResults(road);
        RoadScripts::AddWayBack(road);
    };
    played(OutpostLevel, LevelsRoad::PassivesCarriedInTheLevel(road));
    played(AmbushLevel, LevelsRoad::HeroesCutscene(road));
    road.Add(PassivesActed(road, play));
    road.EndsWith("the campaign's levels were played with the class skill tree's passives: the first level won, and again for its "
                  "experience, the tree's two passives learned (the second's tier locked until the first, raised, had used its points), then the outpost and the ambush, each cast from the skill bar, every level naming the passives "
                  "the boss carried and what the acting one did in play");
}
