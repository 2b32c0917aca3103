/*
 * Holds the one table of level seams and reports which of its rows are set. Installers and callers
 * reach the same object through Held, so a row written in one place is seen everywhere. Filled
 * reads that table without changing it or calling a hook, which lets two reports taken at
 * different times be compared as plain text.
 */
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Level {

LevelSeams& LevelSeams::Held() {
    // Built on the first call, so code that runs during static initialization can already install
    // into it.
    static LevelSeams table;
    return table;
}


// Tells only whether a row is set, not what it holds: a service swapped for another gives the same
// text. The names are written by hand, so a row added to the struct shows up only once it has a
// line here.
std::string LevelSeams::Filled() const {
    std::string out;
    const auto row = [&out](const char* name, bool filled) {
        if (!filled) return;
        // The space goes before each name but the first: with just LevelManager and BossHandOver
        // set, the result is "LevelManager BossHandOver", and with nothing set it is empty.
        if (!out.empty()) out += ' ';
        out += name;
    };
    // The cast is spelled out because std::function converts to bool only explicitly; plain
    // pointers take the same form.
    row("LevelManager", static_cast<bool>(LevelManager));
    row("LootController", static_cast<bool>(LootController));
    row("BossBuildSource", static_cast<bool>(BossBuildSource));
    row("BossHandOver", static_cast<bool>(BossHandOver));
    row("DifficultyWarning", static_cast<bool>(DifficultyWarning));
    row("SpawnCutscenes", static_cast<bool>(SpawnCutscenes));
    row("LevelSceneHost", static_cast<bool>(LevelSceneHost));
    row("LuckyCharmSource", static_cast<bool>(LuckyCharmSource));
    row("SoccerServices", static_cast<bool>(SoccerServices));
    row("TutorialSkillBar", static_cast<bool>(TutorialSkillBar));
    row("ResultStates", static_cast<bool>(ResultStates));
    row("FindDesiredTier", static_cast<bool>(FindDesiredTier));
    row("UpdateScore", static_cast<bool>(UpdateScore));
    // Tests the hook itself, not the event it would return.
    row("SceneUnloadEvent", static_cast<bool>(SceneUnloadEvent));
    row("LevelCompleteEvent", static_cast<bool>(LevelCompleteEvent));
    row("SendGameplayStats", static_cast<bool>(SendGameplayStats));
    row("TrackerTemplates", static_cast<bool>(TrackerTemplates));
    row("CurrentQuality", static_cast<bool>(CurrentQuality));
    row("LightingAssets", static_cast<bool>(LightingAssets));
    row("CutsceneServices", static_cast<bool>(CutsceneServices));
    row("CutsceneLevelHandler", static_cast<bool>(CutsceneLevelHandler));
    row("CutsceneCueMethod", static_cast<bool>(CutsceneCueMethod));
    row("CurrentBossRace", static_cast<bool>(CurrentBossRace));
    row("LoadMinionTexture", static_cast<bool>(LoadMinionTexture));
    row("MenuCameraPanels", static_cast<bool>(MenuCameraPanels));
    row("HandLookup", static_cast<bool>(HandLookup));
    row("RankedLevelCheck", static_cast<bool>(RankedLevelCheck));
    row("WeaponToggle", static_cast<bool>(WeaponToggle));
    row("ChatBubblesEnabled", static_cast<bool>(ChatBubblesEnabled));
    row("IsUnitOnGroup", static_cast<bool>(IsUnitOnGroup));
    row("PlayerBossAnchor", static_cast<bool>(PlayerBossAnchor));
    row("LoadTooltipTemplate", static_cast<bool>(LoadTooltipTemplate));
    row("TooltipValueWriter", static_cast<bool>(TooltipValueWriter));
    row("TooltipGroupWriter", static_cast<bool>(TooltipGroupWriter));
    row("MinigameWidgetAlpha", static_cast<bool>(MinigameWidgetAlpha));
    row("MinigamePanelElement", static_cast<bool>(MinigamePanelElement));
    row("MinigameCounter", static_cast<bool>(MinigameCounter));
    row("MinigameTimer", static_cast<bool>(MinigameTimer));
    return out;
}

}  // namespace Corvane::Gameplay::Level
