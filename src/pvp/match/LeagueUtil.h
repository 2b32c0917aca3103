#pragma once

#include <array>
#include <memory>
#include <string>

#include "net/records/pvp/MinionArchetype.h"

namespace POCO::Multiplayer {
struct ChampionshipChest;
struct ChestContent;
struct MultiplayerData;
}  // namespace POCO::Multiplayer
namespace Corvane::Units {
struct PassiveSkillInfo;
}

namespace Corvane::Multiplayer {

class MultiplayerConfiguration;

// What reaching a league grants.
enum class LeagueRewardType : int { NONE = 0, CHEST = 1, ACTIVE_SKILL = 2, PASSIVE_SKILL = 3 };

// The championship's leagues on the client: a won match adds experience and may promote by one
// league, a lost one takes some away (never below 0, never a demotion); the maximum league pins the
// bar full. The last result's promotion, previous experience and chest stay for the end-of-match
// screen. The player's record and the mode's configuration are read through the registry; the forms
// taking both are the rules themselves.
class LeagueUtil {
public:
    static inline bool ChangedLeague = false;
    static inline int LastPlayerExperience = 0;
    static inline std::shared_ptr<POCO::Multiplayer::ChestContent> ChestWon;

    // The Roman numerals' letters and their numbers, smallest first; a numeral is written from the
    // largest down.
    static constexpr std::array<const char*, 13> ROMAM_NUMERAL = {"I", "IV", "V", "IX", "X", "XL", "L", "XC", "C", "CD", "D", "CM", "M"};
    static constexpr std::array<int, 13> ARABIC_NUMERAL = {1, 4, 5, 9, 10, 40, 50, 90, 100, 400, 500, 900, 1000};

    static constexpr const char* ASSETBUNDLE_PATH = "sprites/multiplayer/league";
    static constexpr const char* GFX_GENERAL_ASSETBUNDLE_PATH = "interfaces/generalgfx";
    static constexpr const char* REWARD_NAMEKEY_FORMAT = "{0}NameKey";
    static constexpr const char* REWARD_DESCKEY_FORMAT = "{0}DescKey";
    static constexpr const char* LEAGUE_NAMEKEY_FORMAT = "League{0:D3}Key";
    static constexpr const char* LEAGUE_ICON_FORMAT = "League0{0}";

    static void IncrementExperience();
    static void DecrementExperience();
    static void IncrementExperience(POCO::Multiplayer::MultiplayerData& data, const MultiplayerConfiguration& config);
    static void DecrementExperience(POCO::Multiplayer::MultiplayerData& data, const MultiplayerConfiguration& config);

    // The experience to leave that league; -1 for a league the table has no threshold for.
    static int GetExperienceToNextLeague(int league, const MultiplayerConfiguration& config);
    static int GetExperienceToNextLeague(int league);
    static bool PlayerWithMaxLeague();
    static int GetCurrentExperience();
    static int GetPlayerCurrentLeague();

    // Texts and pictures of a league, by its rank (leagues grouped by the configuration's skulls per
    // league) and its tier within the rank; a league below 1 is taken as league 1.
    static std::string GetLeagueNameKey(int league, int skullsPerLeague);
    static std::string GetGFXLeagueName(int league, int skullsPerLeague);
    static std::string GetLeagueIconName(int league, int skullsPerLeague);
    static std::string GetLeagueTier(int league, int skullsPerLeague);
    // The same with the configuration's skulls per league.
    static std::string GetLeagueNameKey(int league);
    static std::string GetGFXLeagueName(int league);
    static std::string GetLeagueIconName(int league);
    static std::string GetLeagueTier(int league);
    static std::string ToRoman(int value);

    // The reward for reaching a league, from the league rewards (their first entry is league 2's):
    // a passive skill before an active one, else the league's chest. A league the rewards do not
    // reach grants its chest by default, with nothing to name.
    static void Cache();
    // The league rewards hold an entry for reaching that league.
    static bool HasLeagueReward(int league);
    static LeagueRewardType GetRewardType(int league);
    // The passive skill's sprite, the active skill's name, or empty for a chest.
    static std::string GetRewardKey(int league);
    static const Units::PassiveSkillInfo* GetPassiveSkill(int id);
    // "{key}NameKey", "CommonCageNameKey" for a chest; its text straight from the loaded table (a key
    // the table lacks shows itself).
    static std::string GetRewardNameKey(int league);
    static std::string GetRewardNameLocalized(int league);
    // A chest's content as its description, else the skill's "{key}DescKey" text.
    static std::string GetRewardDescriptionLocalized(int league);
    static std::string GetSkillGenericDescription(const std::string& descriptionKey);
    // The archetype kind of the skill reward's archetype; ANY when none matches.
    static POCO::Multiplayer::MinionArchetype GetRewardSkillArchetype(int league);

private:
    static POCO::Multiplayer::MultiplayerData* Data();
    static const MultiplayerConfiguration* Config();
    static std::shared_ptr<POCO::Multiplayer::ChampionshipChest> LeagueCage(int league);
};

}  // namespace Corvane::Multiplayer
