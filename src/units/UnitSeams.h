#pragma once

#include <string>

#include "core/registry/TableSlot.h"

namespace Corvane::Gameplay::Placeables {
class IPlaceablePresentation;
}
namespace Corvane::Gameplay::Unit {
class IApplicableEffectService;
class IBossSkillAssetSource;
class IBossSkillGizmoHost;
class IEffectVisuals;
class IHexModelHost;
class ILevelDifficultySource;
class IUnitDebugActions;
class IUnitPresentation;
class IUnitRegister;
}  // namespace Corvane::Gameplay::Unit
namespace Corvane::Gameplay::Unit::BossSkills {
class IBallController;
class IBossProjectiles;
class IBossSkillServices;
class IGeniusMinigame;
class IHammerTimeMinigame;
}  // namespace Corvane::Gameplay::Unit::BossSkills
namespace Corvane::Gameplay::Unit::Bosses {
class IBossControllerServices;
}
namespace Corvane::Gameplay::Unit::Skills {
class ISkillClipSource;
}
namespace Corvane::Gameplay::Unit::Controllers {
class IPlayerControlledBossSource;
}
namespace Corvane::Gameplay::Unit::Encounters {
class IEncounterPresentation;
class IMinigameServices;
class ISoccerBallServices;
}  // namespace Corvane::Gameplay::Unit::Encounters
namespace Corvane::Gameplay::Unit::Npc {
class INpcPresentation;
class INpcProjectiles;
}  // namespace Corvane::Gameplay::Unit::Npc
namespace Corvane::Gameplay::Unit::Potions {
class IPotionHost;
}

namespace Corvane::Gameplay::Unit {

// Every seam the units call above them, in one list: what the composition root installs for the
// program and what a fight's unit context fills for its life (put back at its end). Each interface
// names its row as its own slot (`INpcPresentation::Current` is the row NpcPresentation); empty, the
// units do without. The one table is the units' only install state.
struct UnitSeams {
    Npc::INpcPresentation* NpcPresentation = nullptr;
    Npc::INpcProjectiles* NpcProjectiles = nullptr;
    Encounters::IEncounterPresentation* EncounterPresentation = nullptr;
    Encounters::ISoccerBallServices* SoccerBallServices = nullptr;
    Encounters::IMinigameServices* MinigameServices = nullptr;
    Bosses::IBossControllerServices* BossControllerServices = nullptr;
    // The entity id of the boss hired for the level, from the player's record.
    int (*HiredBossIdSource)() = nullptr;
    Controllers::IPlayerControlledBossSource* PlayerControlledBossSource = nullptr;
    BossSkills::IBossProjectiles* BossProjectiles = nullptr;
    BossSkills::IBossSkillServices* BossSkillServices = nullptr;
    BossSkills::IBallController* BallController = nullptr;
    BossSkills::IGeniusMinigame* GeniusMinigame = nullptr;
    BossSkills::IHammerTimeMinigame* HammerTimeMinigame = nullptr;
    IEffectVisuals* EffectVisuals = nullptr;
    IHexModelHost* HexModelHost = nullptr;
    IBossSkillGizmoHost* BossSkillGizmoHost = nullptr;
    IApplicableEffectService* ApplicableEffectService = nullptr;
    IBossSkillAssetSource* BossSkillAssetSource = nullptr;
    Skills::ISkillClipSource* SkillClipSource = nullptr;
    ILevelDifficultySource* LevelDifficultySource = nullptr;
    IUnitPresentation* UnitPresentation = nullptr;
    IUnitDebugActions* UnitDebugActions = nullptr;
    IUnitRegister* UnitRegister = nullptr;
    Placeables::IPlaceablePresentation* PlaceablePresentation = nullptr;
    Potions::IPotionHost* PotionHost = nullptr;

    static UnitSeams& Held();
    // The names of the rows that hold something, in the table's order (the level repeat test and the
    // runner compare it before and after a level).
    std::string Filled() const;
};

}  // namespace Corvane::Gameplay::Unit
