#pragma once

#include <string>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "net/records/pvp/ArchetypeIds.h"
#include "net/records/pvp/ChestLootByRarity.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/MinionStat.h"
#include "net/records/pvp/Rarity.h"
#include "net/records/pvp/UpgradeBoxConfig.h"
#include "platform/math/Color.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"

namespace Corvane::Players {
class Player;
}
namespace POCO::Multiplayer {
struct Minion;
}
namespace Platform::UI {
class Grid;
}
namespace Corvane::Multiplayer::GUI {
class MinionSkillUI;
struct MinionInfoReferences;
}  // namespace Corvane::Multiplayer::GUI

namespace Corvane::Multiplayer {

struct DrawMinionRequest;
struct ShowMinionRequest;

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
    static std::string GetSkillIconName(const std::string& skillName) { return skillName + "-Icon"; }
    // "Common-Frame" to "Epic-Frame"; a value outside the four rarities names its number.
    static std::string GetRarityFrameName(POCO::Multiplayer::Rarity rarity);
    // The sprite of a statistic; none (empty) for a value outside the five.
    static std::string GetStatIconName(POCO::Multiplayer::MinionStat stat);
    // The two archetype numberings have their own icon tables; an unknown value gets the question mark.
    static std::string GetArchetypeIconName(POCO::Multiplayer::MinionArchetype archetype);
    static std::string GetUpgradeboxStatIcon(POCO::Multiplayer::ArchetypeIds archetype);
    // The catalogue's entry for that id, none when no entry carries it.
    static const POCO::Multiplayer::UpgradeBoxConfig* GetUpgradeBoxconfigById(int id);
    // The box's sprite in the inventory and rewards, and in descriptions.
    static std::string GetUpgradeBoxIconName(const POCO::Multiplayer::UpgradeBoxConfig& box);
    static std::string GetUpgradeBoxDescriptionIcon(const POCO::Multiplayer::UpgradeBoxConfig& box);
    static std::string FormatMinionStat(POCO::Multiplayer::MinionStat stat, int value);
    // Speed as "1.50x", the critical chance as "12%", the rest as the number.
    static std::string FormatMinionStat(POCO::Multiplayer::MinionStat stat, float value);

    struct RarityColor {
        Platform::Color MainColor;
        Platform::Color SubColor;
    };
    // The item colour of the rarity (the miscellaneous colours' configuration), less saturated, and a
    // darker copy of it; a rarity outside the four starts from transparent black.
    static RarityColor GetRarityColor(POCO::Multiplayer::Rarity rarity);
    // The group's last label takes the main colour, the others the darker one.
    static void SetLabelGroupRarityColor(const RarityColor& color, Localization::LabelGroup& group);
    // What a chest holds, a line each: its formations among its minions, then each rarity's count in
    // its colour. The texts come straight from the loaded table (a missing one shows its key).
    static std::string SetupChestDescription(const POCO::Multiplayer::ChestLootByRarity& loot);

    // The skull colour of the league's rank; white where no row answers (a league below 1, a rank past
    // the configuration's rows).
    static Platform::Color GetSkullColor(int league);
    // The league marks an item of the league shows: its step within its rank; none below league 1
    // or without the configuration's skulls per league.
    static int GetSkullsShown(int league);
    // A league name in its rank's colours; the last rank, a league below 1 or a rank without a row
    // keeps the group's own look.
    static void SetupLeagueTierLabelGroup(Localization::LabelGroup& group, int league);

    // The block's skill and statistic widgets made from its templates, once per block.
    static void BuildInfoScreen(GUI::MinionInfoReferences& references);
    // The block filled from the request: names, statistics, first buff, and each skill icon with its
    // tooltip request; icons past the minion's skills are emptied.
    static void ShowMinion(GUI::MinionInfoReferences& references, const DrawMinionRequest& request);
    // A slot without a skill: the blocked look with dark sprites, else no sprite.
    static void SetSkillUIToNull(GUI::MinionSkillUI& skill, bool useDarkSprites, bool isPassive);
    // Buffed values when the minion stands in the player's current formation.
    static ShowMinionRequest GetDefaultShowMinionRequest(const POCO::Multiplayer::Minion& minion);
    // Lays the grid out once the widgets made this frame have had their first frame.
    static void RepositionNextFrame(Platform::UI::Grid* grid);

    static bool CanShowPrestigeIcons(const Players::Player& player);
    static bool IsAtMaxLeague(const Players::Player& player);
    static bool IsAtMaxPrestige(const Players::Player& player);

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

    // True while the interface is between screens: the state machine locked or changing, the current
    // state busy, or a popup loading or animating. The mode's screen-changing buttons do nothing then.
    static bool IsStateTrasitionIsBlocked();

    // The entry of a statistic in a card's list: statistics up to DEFENSE sit at their own number,
    // later ones one before it (the list has no DEFENSE entry).
    static int StatPosition(int stat) { return stat <= 2 ? stat : stat - 1; }

};

}  // namespace Corvane::Multiplayer
