#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Bosses {

// Who drives a boss (not to be confused with the player boss controller class).
enum class BossController : std::int32_t { None = 0, Player = 1, AI = 2 };
enum class BossClass : std::int32_t { Warrior = 1, Mage = 10, Archer = 20, Any = 30 };
enum class BossRace : std::int32_t { Skeleton = 1, Dragon = 10, Squid = 20, EvilBoss = 30, Minion = 40 };
enum class BossSpec : std::int32_t { SpecOne = 1, SpecTwo = 10, SpecThree = 20, AnySpec = 30 };

// What kind of boss a unit is.
struct BossType {
    BossController Controller = BossController::None;
    BossClass Class = BossClass::Warrior;
    BossRace Race = BossRace::Skeleton;
    BossSpec Spec = BossSpec::AnySpec;
};

}  // namespace Corvane::Gameplay::Unit::Bosses
