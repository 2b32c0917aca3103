#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "net/records/pvp/ArchetypeIds.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/MinionStat.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/pvp/UpgradeBoxConfig.h"

namespace POCO::Multiplayer {
struct Formation;
struct BuffAttribute;
}  // namespace POCO::Multiplayer

namespace Corvane::Multiplayer {

class ArchetypeInfo;
class MinionGameData;
struct DrawMinionRequest;
struct ShowMinionRequest;

// A minion's fighting values worked out from its record, in single precision and in the order the
// rules give (their results are rounded down, so the order of operations is part of the rule).
struct CalculatedMinion {
    int League = 0;
    int Level = 0;
    int Xp = 0;
    int Health = 0;
    int Attack = 0;
    float Speed = 0.0f;
    float Critical = 0.0f;

    CalculatedMinion operator-(const CalculatedMinion& other) const {
        return {League - other.League, Level - other.Level, Xp - other.Xp, Health - other.Health,
                Attack - other.Attack, Speed - other.Speed, Critical - other.Critical};
    }
};

// The statistics of a minion and the lookups around it: its archetype, its model data, its upgrade
// boxes, and the record builders the battle's test teams use. Reads the mode's configuration from
// the registry; a missing table or entry contributes nothing.
class MinionUtils {
public:
    using Stat = POCO::Multiplayer::MinionStat;

    static constexpr const char* MODELS_BUNDLE_PATH = "multiplayer/models";
    static constexpr const char* SKILLS_BUNDLE_PATH = "multiplayer/skills";
    static constexpr const char* UNIT_ASSET_NAME = "MultiplayerUnit";
    static constexpr int MAX_SKULLS = 5;

    static float GetMinionDV(const POCO::Multiplayer::Minion& minion, Stat stat);
    static float GetMinionStatPureValue(const POCO::Multiplayer::Minion& minion, Stat stat);
    static int GetMinionHealthOrAttackStat(int league, int level, int baseStat, float dv);
    static float GetSpeedStat(float speedBase, float speedDv);
    static int GetCriticalStat(float criticalBase, float criticalDv);
    static float GetMinionStatWithUpgradeActives(const POCO::Multiplayer::Minion& minion, Stat stat);
    static const POCO::Multiplayer::UpgradeBoxConfig* GetUpgradeBoxConfig(int upgradeBoxConfigId);
    // The catalogue entry's fields (an id the catalogue lacks: Any, HEALTH, 0).
    static POCO::Multiplayer::ArchetypeIds GetUpgradeBoxConfigArchetypeId(int upgradeBoxConfigId);
    static Stat GetUpgradeBoxConfigMinionStat(int upgradeBoxConfigId);
    static float GetUpgradeBoxConfigUpgradeValue(int upgradeBoxConfigId);
    static int GetUpgradeBoxStat(const POCO::Multiplayer::UpgradeBoxConfig& box, int league);
    // A statistic's shown name: health's and attack's own texts, every other the default text.
    static std::string GetMinionStatLocalizationKey(Stat stat);
    // The three texts a box's name and descriptions are formatted with: its archetype's name, its
    // statistic's name, and the owned box's value for its league (none given: a coloured "?").
    static std::array<std::string, 3> GetUpgradeBoxTextParameters(const POCO::Multiplayer::UpgradeBoxConfig& box,
                                                                  const POCO::Multiplayer::UpgradeBox* upgradeBox);
    // The box's name and description texts; an owned box naming no configuration gives none.
    static std::string GetUpgradeBoxLocalizedName(const POCO::Multiplayer::UpgradeBoxConfig& box);
    static std::string GetUpgradeBoxLocalizedDescriptionWithoutAttributValue(const POCO::Multiplayer::UpgradeBoxConfig& box);
    static std::string GetUpgradeBoxLocalizedDescriptionWithtAttributValue(const POCO::Multiplayer::UpgradeBox& upgradeBox);
    // The value a card shows with a team's buffs: rounded up, but SPEED.
    static float GetMinionStatWithBuffs(const POCO::Multiplayer::Minion& minion, const POCO::Multiplayer::Formation* formation, Stat stat,
                                        std::span<const POCO::Multiplayer::BuffAttribute> minionBuffs);
    static CalculatedMinion GetCalculatedMinion(const POCO::Multiplayer::Minion& minion);
    static CalculatedMinion GetCalculatedMinionWithBoxStat(CalculatedMinion calculated, const POCO::Multiplayer::UpgradeBoxConfig& box,
                                                           int league);

    static bool IsLevelMax(const POCO::Multiplayer::Minion& minion) { return IsLevelMax(minion.League, minion.Level); }
    static bool IsLevelMax(int league, int level);
    static float GetNextLevelRatio(const POCO::Multiplayer::Minion& minion) {
        return GetNextLevelRatio(minion.Experience, minion.League, minion.Level);
    }
    static float GetNextLevelRatio(int experience, int league, int level);
    // A copy of the minion's statistics and skills into `clone` (a new record when none): its buffs are
    // not copied, nor its id, model and creation date.
    static std::shared_ptr<POCO::Multiplayer::Minion> CloneMinion(const POCO::Multiplayer::Minion& minion,
                                                                  std::shared_ptr<POCO::Multiplayer::Minion> clone = nullptr);
    // The model id of the first minion data of the minion's archetype; unchanged when none.
    static void SetModel(POCO::Multiplayer::Minion* minion);

    // Lookups (none when nothing matches).
    static const MinionGameData* GetMinionGameData(int modelId);
    static const ArchetypeInfo* GetArchetypeInfoByArchetypeId(int id);
    // That archetype's kind (an id the collection lacks: ANY).
    static POCO::Multiplayer::MinionArchetype GetMinionArchetypeByArchetypeId(int id);
    // The model template of the minion's model data (none when its model is unknown).
    static std::string GetTemplatePathOfMinion(const POCO::Multiplayer::Minion& minion);
    // The model a chest shows for a minion: its game data's model, the empty text for a model id the
    // catalogue lacks.
    static std::string GetPrefabPathOfMinion(const POCO::Multiplayer::Minion& minion);
    static std::shared_ptr<POCO::Multiplayer::Minion> GetMinionInList(std::span<const std::shared_ptr<POCO::Multiplayer::Minion>> minions,
                                                                      int minionId);
    // A new minion of that archetype (-1: one drawn on the shared random source, never the first nor
    // the dummy; -2: none), at level 1 with the archetype's skills.
    static std::shared_ptr<POCO::Multiplayer::Minion> CreateModel(int league, int xp, int atcDv, int dfDv, int hDv, int sDv, int cDv,
                                                                  int archId);

    // What the minion's info block shows: names, statistics (raised by the request's formation and
    // buffs when it asks and they differ), buffs and skills; no long-press actions.
    static DrawMinionRequest GetDrawMinionRequest(const POCO::Multiplayer::Minion& minion, const ShowMinionRequest& request);
};

}  // namespace Corvane::Multiplayer
