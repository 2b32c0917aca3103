#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/Callback.h"
#include "core/registry/TableSlot.h"
#include "level/flow/conditions/TrackerIndex.h"
#include "level/presentation/GraphicsQuality.h"
#include "level/presentation/followers/DialogueAction.h"
#include "units/npc/encounters/minigames/InGameCounterTween.h"

namespace Platform {
class Component;
class GameObject;
class Transform;
struct Vector3;
}  // namespace Platform
namespace Corvane::Gameplay {
struct AdditionalPanel;
}
namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}
namespace Corvane::Gameplay::Cameras {
class IMenuCameraPanels;
}
namespace Corvane::Gameplay::Cutscenes {
class CutsceneHandler;
class ICutsceneServices;
}  // namespace Corvane::Gameplay::Cutscenes
namespace Corvane::Gameplay::Lighting {
class ILightingAssets;
}
namespace Corvane::Gameplay::Level {
class IBossBuildSource;
class IBossHandOver;
class IDifficultyWarning;
class ILevelManager;
class ILootController;
class ISpawnCutscenes;
}  // namespace Corvane::Gameplay::Level
namespace Corvane::Level {
class CombatLogEntry;
class IGameplayResultStates;
class ILevelSceneHost;
class ILuckyCharmSource;
class ISoccerServices;
class ITutorialSkillBar;
}  // namespace Corvane::Level

namespace Corvane::Gameplay::Level {

// Every seam a level calls above it, in one list: the install slots and hooks the composition root
// fills for the program, and the slots a level's context fills for its life (scene host, boss build
// and hand-over, spawn cutscenes, difficulty warning, soccer, lucky charms), put back at its end.
// Each class names its row as its own slot (`ILevelSceneHost::Current` is the row LevelSceneHost);
// empty, the level does without. The one table is the level's only install state.
struct LevelSeams {
    // The rules of a level.
    ILevelManager* LevelManager = nullptr;
    ILootController* LootController = nullptr;
    IBossBuildSource* BossBuildSource = nullptr;
    IBossHandOver* BossHandOver = nullptr;
    IDifficultyWarning* DifficultyWarning = nullptr;
    ISpawnCutscenes* SpawnCutscenes = nullptr;
    ::Corvane::Level::ILevelSceneHost* LevelSceneHost = nullptr;
    ::Corvane::Level::ILuckyCharmSource* LuckyCharmSource = nullptr;
    ::Corvane::Level::ISoccerServices* SoccerServices = nullptr;
    ::Corvane::Level::ITutorialSkillBar* TutorialSkillBar = nullptr;
    ::Corvane::Level::IGameplayResultStates* ResultStates = nullptr;
    // The difficulty tier of an experience level: the player's boss helpers' rule, one for the game.
    int (*FindDesiredTier)(int experienceLevel) = nullptr;
    void (*UpdateScore)(int score) = nullptr;
    ::Callback<std::string>* (*SceneUnloadEvent)() = nullptr;
    ::Callback<bool>* (*LevelCompleteEvent)() = nullptr;
    void (*SendGameplayStats)(std::vector<::Corvane::Level::CombatLogEntry> entries) = nullptr;
    std::function<Platform::GameObject*(TrackerIndex)> TrackerTemplates{};

    // The look and sound of a level.
    Gfx::GraphicsQuality (*CurrentQuality)() = nullptr;
    Lighting::ILightingAssets* LightingAssets = nullptr;
    Cutscenes::ICutsceneServices* CutsceneServices = nullptr;
    std::function<Cutscenes::CutsceneHandler*()> CutsceneLevelHandler;
    // The scene objects' methods a cutscene's timeline may call by name (`CutsceneCueBinding`); an
    // unknown name gives an empty method.
    std::function<std::function<void(Platform::GameObject&)>(std::string_view method)> CutsceneCueMethod;
    std::function<std::string()> CurrentBossRace;
    std::function<void(const std::string& pose, std::function<void(const std::string&)> loaded)> LoadMinionTexture;
    Cameras::IMenuCameraPanels* MenuCameraPanels = nullptr;
    Platform::Transform* (*HandLookup)(Unit::Bosses::Boss& boss) = nullptr;
    bool (*RankedLevelCheck)() = nullptr;
    void (*WeaponToggle)(Unit::Bosses::Boss& boss, bool shown) = nullptr;
    std::function<bool()> ChatBubblesEnabled;
    std::function<bool(int specific, Dialogue::UnitGroup group)> IsUnitOnGroup;
    std::function<bool(Platform::Vector3&)> PlayerBossAnchor;
    std::function<void(const std::string& bundle, const std::string& asset,
                       std::function<void(Platform::GameObject*)> arrived)>
        LoadTooltipTemplate;
    void (*TooltipValueWriter)(Platform::Component* localizedLabel, const std::string& value,
                               const std::string& format) = nullptr;
    void (*TooltipGroupWriter)(Platform::Component* labelGroup, const std::string& text) = nullptr;

    // The minigames' display, which lives above the level.
    void (*MinigameWidgetAlpha)(Unit::Encounters::InGameDefaultWidget widget, float alpha) = nullptr;
    void (*MinigamePanelElement)(const AdditionalPanel& panel) = nullptr;
    void (*MinigameCounter)(int value, Unit::Encounters::InGameCounterTween tween) = nullptr;
    void (*MinigameTimer)(int seconds, Unit::Encounters::InGameCounterTween tween) = nullptr;

    static LevelSeams& Held();
    // The names of the rows that hold something, in the table's order (the level repeat test and the
    // runner compare it before and after a level).
    std::string Filled() const;
};

}  // namespace Corvane::Gameplay::Level
