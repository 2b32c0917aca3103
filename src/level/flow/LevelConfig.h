#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "level/flow/spawn/DifficultyRamperConfig.h"
#include "units/core/entities/EntityControllerType.h"
#include "units/npc/encounters/minigames/MinigameType.h"

namespace Corvane::Gameplay::Cutscenes {
class CutsceneHandler;
}

namespace Corvane::Gameplay::Level {

class BossSpawnPoint;
class HiredBossSpawnPoint;
class GuildBossSpawnPoint;
class SpawnPoint;

// Configuration on a level's spawner object.
class LevelConfig : public Platform::Component {
public:
    // The level's world grid cache, gzip-compressed (the world grid's cache format); none: the
    // level scene builds no world grid.
    std::shared_ptr<const std::string> WorldCachedData;
    // The most enemies alive at once.
    int32_t MaxEnemiesAlive = 20;
    // The object under which the level's spawn points lie; the scene switches it on when the level starts.
    Platform::ObjectRef<Platform::GameObject> SpawnPointHolders;
    // The kinds of NPC unit controllers the level needs, set up in this order.
    std::vector<Unit::EntityControllerType> NeededSpawners;
    // The spawn points of the player's boss and of the hired boss.
    Platform::ObjectRef<BossSpawnPoint> BossSpawner;
    Platform::ObjectRef<HiredBossSpawnPoint> HiredBossSpawner;
    // The short game the level plays instead of a fight, set up once the player's boss is in.
    Unit::Encounters::MinigameType Minigame = Unit::Encounters::MinigameType::NONE;
    // A panel of the level's own for the display's top anchor (the ranked level's score), by its
    // template's name in the display's templates; none: the display gets nothing more.
    std::string AdditionalPanel;
    // The Explosion Barrels pick-ups come with the level's assets, not with the game-wide minigame
    // configuration: the voucher's and the speed power-up's templates, objects of the level's spawner.
    Platform::ObjectRef<Platform::GameObject> CoinTemplate;
    Platform::ObjectRef<Platform::GameObject> PowerUpTemplate;
    // The guild raid's bosses, allies and enemies (the guild-boss condition counts them).
    std::vector<Platform::ObjectRef<GuildBossSpawnPoint>> GuildBossSpawners;
    // The level's cutscene player, an object of its spawner; none: the level plays no cutscene.
    Platform::ObjectRef<Cutscenes::CutsceneHandler> CutsceneHandler;
    // The spawn points whose heroes the kill-all and high-score conditions count.
    std::vector<Platform::ObjectRef<SpawnPoint>> SpawnPointReferences;
    // The authored difficulty ramp, else (when dynamic) the relative difficulty by these tiers.
    bool HasDifficultyRamp = false;
    DifficultyRamperConfig DifficultyRamp;
    bool HasDynamicDifficulty = false;
    std::vector<float> Tiers;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Level
