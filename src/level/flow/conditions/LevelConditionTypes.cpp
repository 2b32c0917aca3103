/*
 * Turns a bare class name into a new condition object through a fixed table of names and factory
 * functions. Create walks the table and calls the factory of the matching row, so a name from
 * level data is only ever compared and never used to build anything by itself. The table is
 * constant and holds no objects, so calls share no state and each hit yields a separate condition
 * whose fields are still at their defaults.
 */
#include "level/flow/conditions/LevelConditionTypes.h"

#include "level/flow/conditions/BossMustKeepHealthAboveCondition.h"
#include "level/flow/conditions/CarryToTargetCondition.h"
#include "level/flow/conditions/CarryUnitToTargetCondition.h"
#include "level/flow/conditions/ChooseAnOptionTriggerCondition.h"
#include "level/flow/conditions/CompleteAllChildrenCondition.h"
#include "level/flow/conditions/CompleteChildrenInTime.h"
#include "level/flow/conditions/GoToTargetPositionAndStayAlive.h"
#include "level/flow/conditions/GoToTargetPositionCondition.h"
#include "level/flow/conditions/GroupSpawnPointMustDieCondition.h"
#include "level/flow/conditions/GroupSpawnPointWatcherCondition.h"
#include "level/flow/conditions/HighScoreCondition.h"
#include "level/flow/conditions/KillAllGuildBossesCondition.h"
#include "level/flow/conditions/KillAllHeroesAllSpawnPointsCondition.h"
#include "level/flow/conditions/KillXHeroesCondition.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/MultipleGoToTargetPositionAndStayAlive.h"
#include "level/flow/conditions/MultipleGoToTargetPositionCondition.h"
#include "level/flow/conditions/MultipleSpawnPointWatcherCondition.h"
#include "level/flow/conditions/MultipleUnitFromSpawnPointMustDieCondition.h"
#include "level/flow/conditions/SpawnPointWatcherCondition.h"
#include "level/flow/conditions/StayAliveCondition.h"
#include "level/flow/conditions/SurviveEndlessCondition.h"
#include "level/flow/conditions/SurviveTimeCondition.h"
#include "level/flow/conditions/TimeCondition.h"
#include "level/flow/conditions/TimeoutCondition.h"
#include "level/flow/conditions/UnitFromSpawnPointMustDieCondition.h"
#include "level/flow/conditions/UnitFromSpawnPointMustKeepHealthAboveCondition.h"
#include "level/flow/conditions/UnitFromSpawnPointMustSurviveCondition.h"

namespace Corvane::Gameplay::Level {

namespace {
// Gives every class a factory of one and the same signature, so that plain function pointers fit
// in the table. The class must be complete, default constructible and not abstract, which is why
// each header is included above; SpawnPointSetWatcherCondition, with its pure virtual
// CollectSpawnPoints, could not have a row.
template <class T>
std::shared_ptr<LevelCondition> Make() {
    return std::make_shared<T>();
}

// Name views a string literal, which lives as long as the program, so a row owns nothing.
struct Row {
    std::string_view Name;
    std::shared_ptr<LevelCondition> (*Create)();
};

// A new condition class needs its include and a row here before authored data can name it. The
// name is matched against authored texts, so renaming a row makes existing texts with the old name
// unknown. Keep names unique: the search stops at the first match and a later duplicate would
// never be reached.
constexpr Row Rows[] = {
    {"LevelCondition", &Make<LevelCondition>},
    {"KillXHeroesCondition", &Make<KillXHeroesCondition>},
    {"KillAllHeroesAllSpawnPointsCondition", &Make<KillAllHeroesAllSpawnPointsCondition>},
    {"KillAllGuildBossesCondition", &Make<KillAllGuildBossesCondition>},
    {"HighScoreCondition", &Make<HighScoreCondition>},
    {"StayAliveCondition", &Make<StayAliveCondition>},
    {"SurviveEndlessCondition", &Make<SurviveEndlessCondition>},
    {"BossMustKeepHealthAboveCondition", &Make<BossMustKeepHealthAboveCondition>},
    {"TimeCondition", &Make<TimeCondition>},
    {"SurviveTimeCondition", &Make<SurviveTimeCondition>},
    {"TimeoutCondition", &Make<TimeoutCondition>},
    {"CompleteChildrenInTime", &Make<CompleteChildrenInTime>},
    {"CompleteAllChildrenCondition", &Make<CompleteAllChildrenCondition>},
    {"SpawnPointWatcherCondition", &Make<SpawnPointWatcherCondition>},
    {"UnitFromSpawnPointMustDieCondition", &Make<UnitFromSpawnPointMustDieCondition>},
    {"UnitFromSpawnPointMustSurviveCondition", &Make<UnitFromSpawnPointMustSurviveCondition>},
    {"UnitFromSpawnPointMustKeepHealthAboveCondition", &Make<UnitFromSpawnPointMustKeepHealthAboveCondition>},
    {"GroupSpawnPointWatcherCondition", &Make<GroupSpawnPointWatcherCondition>},
    {"GroupSpawnPointMustDieCondition", &Make<GroupSpawnPointMustDieCondition>},
    {"MultipleSpawnPointWatcherCondition", &Make<MultipleSpawnPointWatcherCondition>},
    {"MultipleUnitFromSpawnPointMustDieCondition", &Make<MultipleUnitFromSpawnPointMustDieCondition>},
    {"GoToTargetPositionCondition", &Make<GoToTargetPositionCondition>},
    {"GoToTargetPositionAndStayAlive", &Make<GoToTargetPositionAndStayAlive>},
    {"MultipleGoToTargetPositionCondition", &Make<MultipleGoToTargetPositionCondition>},
    {"MultipleGoToTargetPositionAndStayAlive", &Make<MultipleGoToTargetPositionAndStayAlive>},
    {"CarryToTargetCondition", &Make<CarryToTargetCondition>},
    {"CarryUnitToTargetCondition", &Make<CarryUnitToTargetCondition>},
    {"ChooseAnOptionTriggerCondition", &Make<ChooseAnOptionTriggerCondition>},
};
}  // namespace

// The whole name must match, including case: "TimeCondition" does not find "SurviveTimeCondition",
// and a name with a namespace in front finds nothing, so the caller has to cut it down to the bare
// class name first.
std::shared_ptr<LevelCondition> LevelConditionTypes::Create(std::string_view className) {
    for (const auto& row : Rows) {
        if (row.Name == className) return row.Create();
    }
    return nullptr;
}

}  // namespace Corvane::Gameplay::Level
