#pragma once

#include <memory>
#include <string>

namespace POCO::Multiplayer {
struct ChestContent;
struct MultiplayerData;
}  // namespace POCO::Multiplayer

namespace Corvane::Multiplayer {

class MultiplayerConfiguration;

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
    static std::string ToRoman(int value);

private:
    static POCO::Multiplayer::MultiplayerData* Data();
    static const MultiplayerConfiguration* Config();
};

}  // namespace Corvane::Multiplayer
