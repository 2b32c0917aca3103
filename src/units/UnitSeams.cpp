/*
 * Keeps the one table of the units' interface pointers and turns it into text for comparison. Held
 * creates the table on first use and returns the same object by reference afterwards, so a row
 * written through it is seen by other readers. Filled only tests pointers and calls nothing
 * through them.
 */
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {

UnitSeams& UnitSeams::Held() {
    static UnitSeams table;
    return table;
}


std::string UnitSeams::Filled() const {
    std::string out;
    // A space goes before each name but the first: with just NpcPresentation and PotionHost set,
    // the result is "NpcPresentation PotionHost".
    const auto row = [&out](const char* name, bool filled) {
        if (!filled) return;
        if (!out.empty()) out += ' ';
        out += name;
    };
    // The order of these calls is the order of the names, so moving or renaming a row changes the
    // text. Swapping one object for another in a row does not.
    row("NpcPresentation", static_cast<bool>(NpcPresentation));
    row("NpcProjectiles", static_cast<bool>(NpcProjectiles));
    row("EncounterPresentation", static_cast<bool>(EncounterPresentation));
    row("SoccerBallServices", static_cast<bool>(SoccerBallServices));
    row("MinigameServices", static_cast<bool>(MinigameServices));
    row("BossControllerServices", static_cast<bool>(BossControllerServices));
    // This row is a function pointer; it is tested for null, not called.
    row("HiredBossIdSource", static_cast<bool>(HiredBossIdSource));
    row("PlayerControlledBossSource", static_cast<bool>(PlayerControlledBossSource));
    row("BossProjectiles", static_cast<bool>(BossProjectiles));
    row("BossSkillServices", static_cast<bool>(BossSkillServices));
    row("BallController", static_cast<bool>(BallController));
    row("GeniusMinigame", static_cast<bool>(GeniusMinigame));
    row("HammerTimeMinigame", static_cast<bool>(HammerTimeMinigame));
    row("EffectVisuals", static_cast<bool>(EffectVisuals));
    row("HexModelHost", static_cast<bool>(HexModelHost));
    row("BossSkillGizmoHost", static_cast<bool>(BossSkillGizmoHost));
    row("ApplicableEffectService", static_cast<bool>(ApplicableEffectService));
    row("BossSkillAssetSource", static_cast<bool>(BossSkillAssetSource));
    row("LevelDifficultySource", static_cast<bool>(LevelDifficultySource));
    row("UnitPresentation", static_cast<bool>(UnitPresentation));
    row("UnitDebugActions", static_cast<bool>(UnitDebugActions));
    row("UnitRegister", static_cast<bool>(UnitRegister));
    row("PlaceablePresentation", static_cast<bool>(PlaceablePresentation));
    row("PotionHost", static_cast<bool>(PotionHost));
    return out;
}

}  // namespace Corvane::Gameplay::Unit
