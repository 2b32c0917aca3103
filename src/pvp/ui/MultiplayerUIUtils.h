#pragma once

#include <string>
#include <vector>

#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/Rarity.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"

namespace Corvane::Multiplayer {

// What every screen of the player-against-player mode shares for a minion's skill tooltip: the
// skill's description filled in with the minion's own numbers, shown and hidden through the
// tooltip handler.
class MultiplayerUIUtils {
public:
    using TooltipShowRequest = Followers::Tooltip::TooltipShowRequest;

    static constexpr const char* NAME_KEY_FORMAT = "{0}NameKey";
    static constexpr const char* DESC_KEY_FORMAT = "{0}DescKey";
    // A placeholder the tooltip cannot fill without the minion's numbers: a highlighted "?".
    static constexpr const char* UnknownValue = "[FDE05DFF]?[-]";

    static std::string GetSkillNameKey(const std::string& key) { return key + "NameKey"; }
    static std::string GetSkillDescriptionKey(const std::string& key) { return key + "DescKey"; }

    // Title and description of the request's skill on the handler's small tooltip of the mode, shown
    // at once on the request's target; tooltip becomes it (none without a handler or a target).
    static void ShowSmallTooltip(const TooltipShowRequest& request, Followers::Tooltip::LocalizeTooltipFollower*& tooltip);
    // False without a tooltip; else the tooltip fades out of the handler's followers.
    static bool HideSmallTooltip(Followers::Tooltip::LocalizeTooltipFollower* tooltip);

    // Without statistics: the skill's generic description with every "{word}" placeholder shown as a
    // highlighted question mark. Otherwise the description with each of the skill's additional effects
    // in place of its token, scaled by the minion's statistic it names (unchanged without game data).
    static std::string GenerateActiveSkillDescription(const std::vector<TooltipShowRequest::Stat>& minionStats,
                                                      const std::string& assetName, const std::string& description,
                                                      const MultiplayerActiveSkillGameData* data);
    // Each parameter's "{KIND}" placeholder replaced by its coloured number, in parameter order.
    static std::string GeneratePassiveSkillDescription(
        const std::vector<TooltipShowRequest::Stat>& minionStats,
        const std::vector<TooltipShowRequest::PassiveSkillParameter>& parameters, const std::string& description);

    // The entry of a statistic in a card's list: statistics up to DEFENSE sit at their own number,
    // later ones one before it (the list has no DEFENSE entry).
    static int StatPosition(int stat) { return stat <= 2 ? stat : stat - 1; }

    // The cards' sprite names: an archetype's icon ("Icon-Question" for any other value) and a
    // rarity's frame.
    static const char* GetArchetypeIconName(POCO::Multiplayer::MinionArchetype archetype);
    static std::string GetRarityFrameName(POCO::Multiplayer::Rarity rarity);
};

}  // namespace Corvane::Multiplayer
