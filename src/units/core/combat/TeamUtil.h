#pragma once

#include <cstdint>
#include <vector>

#include "units/core/combat/Teams.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/IUnitRegister.h"

namespace Corvane::Gameplay::Unit {

// Who is hostile to whom. Every team is hostile to every other team; the global enemies are hostile
// to themselves too and have no allies, and unlisted values take their masks. Header only, so the
// core framework can ask without linking the units.
class TeamUtil {
public:
    static constexpr std::int32_t PlayerTeamEnemies = 252;
    static constexpr std::int32_t PlayerTeamAllies = 2;
    static constexpr std::int32_t HeroesTeamEnemies = 250;
    static constexpr std::int32_t HeroesTeamAllies = 4;
    static constexpr std::int32_t GlobalEnemiesTeamEnemies = 254;
    static constexpr std::int32_t GlobalEnemiesTeamAllies = 0;
    static constexpr std::int32_t TempTeam1Enemies = 238;
    static constexpr std::int32_t TempTeam1Allies = 16;
    static constexpr std::int32_t TempTeam2Enemies = 222;
    static constexpr std::int32_t TempTeam2Allies = 32;
    static constexpr std::int32_t TempTeam3Enemies = 190;
    static constexpr std::int32_t TempTeam3Allies = 64;
    static constexpr std::int32_t TempTeam4Enemies = 126;
    static constexpr std::int32_t TempTeam4Allies = 128;

    // otherTeam lies inside the enemy mask of myTeam (so the empty team is everyone's enemy).
    static constexpr bool IsEnemy(Teams myTeam, Teams otherTeam) {
        return (otherTeam & GetEnemyTeams(myTeam)) == otherTeam;
    }
    // entityTeam lies inside the mask otherTeam.
    static constexpr bool IsInTeam(Teams entityTeam, Teams otherTeam) { return (entityTeam & otherTeam) == entityTeam; }

    static constexpr Teams GetEnemyTeams(Teams entityTeam) {
        switch (entityTeam) {
            case Teams::PlayerTeam: return static_cast<Teams>(PlayerTeamEnemies);
            case Teams::HeroesTeam: return static_cast<Teams>(HeroesTeamEnemies);
            case Teams::GlobalEnemiesTeam: return static_cast<Teams>(GlobalEnemiesTeamEnemies);
            case Teams::GenericTeam1: return static_cast<Teams>(TempTeam1Enemies);
            case Teams::GenericTeam2: return static_cast<Teams>(TempTeam2Enemies);
            case Teams::GenericTeam3: return static_cast<Teams>(TempTeam3Enemies);
            case Teams::GenericTeam4: return static_cast<Teams>(TempTeam4Enemies);
            default: return static_cast<Teams>(GlobalEnemiesTeamEnemies);
        }
    }

    static constexpr Teams GetAlliedTeams(Teams entityTeam) {
        switch (entityTeam) {
            case Teams::PlayerTeam: return static_cast<Teams>(PlayerTeamAllies);
            case Teams::HeroesTeam: return static_cast<Teams>(HeroesTeamAllies);
            case Teams::GlobalEnemiesTeam: return static_cast<Teams>(GlobalEnemiesTeamAllies);
            case Teams::GenericTeam1: return static_cast<Teams>(TempTeam1Allies);
            case Teams::GenericTeam2: return static_cast<Teams>(TempTeam2Allies);
            case Teams::GenericTeam3: return static_cast<Teams>(TempTeam3Allies);
            case Teams::GenericTeam4: return static_cast<Teams>(TempTeam4Allies);
            default: return static_cast<Teams>(GlobalEnemiesTeamAllies);
        }
    }

    // The registered units hostile to the unit's team (the unit itself when its team is hostile to
    // itself), in register order.
    static std::vector<IEntity*> GetEnemyEntities(Components::IUnitComponent& unit) {
        std::vector<IEntity*> found;
        FillEnemyEntities(unit, found);
        return found;
    }
    // The registered units other than the unit whose team is not hostile to its team.
    static std::vector<IEntity*> GetAllyEntities(Components::IUnitComponent& unit) {
        std::vector<IEntity*> found;
        Walk(unit, found, false);
        return found;
    }
    // GetAllyEntities into a list the caller reuses (appends).
    static void FillAllyEntities(Components::IUnitComponent& unit, std::vector<IEntity*>& found) { Walk(unit, found, false); }
    // GetEnemyEntities into a list the caller reuses (appends).
    static void FillEnemyEntities(Components::IUnitComponent& unit, std::vector<IEntity*>& found) { Walk(unit, found, true); }

private:
    static void Walk(Components::IUnitComponent& unit, std::vector<IEntity*>& found, bool enemies) {
        if (IUnitRegister::Current == nullptr) return;
        const Teams team = unit.GetTeam();
        IUnitRegister::Current->AllEntities().ExecuteOnAll([&](Components::IUnitComponent* other) {
            if (other->Entity() == nullptr) return;
            const bool hostile = IsEnemy(team, other->GetTeam());
            if (enemies ? hostile : (!hostile && other != &unit)) found.push_back(other->Entity());
        });
    }
};

}  // namespace Corvane::Gameplay::Unit
