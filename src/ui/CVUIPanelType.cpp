/*
 * Turns a panel type into text by using its number as an index into a table of names. The table
 * and the enumeration are tied together by position alone, so a change to one needs the same
 * change to the other.
 */
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {

namespace {

// Entry n names the type numbered n: "None" stands at index 19, as None = 19. The size is written
// out, so a name too many fails to compile, while one too few compiles and leaves the last entry
// empty.
constexpr std::array<std::string_view, 76> Names{
    "Lair", "LairHub", "LairBoss", "LairBossInventory", "LairBossClassSkills", "LairBossRaceSkills",
    "LairCraftRecipes", "LairWorldMap", "LairBossSchematicsSelectedPopup", "LairBossSchematicsCraftingPopup",
    "CharSelection", "CharCreationClassSelection", "CharCreationRaceSelection", "CharHandling", "HomeSceneState",
    "LairSceneState", "CharSceneState", "GameSceneState", "Gameplay", "None", "InitialTutorialSceneState",
    "GameTestSceneState", "Home", "GameplayDefaultState", "GameplayPauseState", "GameplayFailureState",
    "GameplaySuccessState", "CharCreationNamePopup", "GameplayRevivePopup", "Shop", "ShopRubies", "ShopSchematics",
    "ShopArtifacts", "ShopPotions", "ShopMinerals", "ShopOffers", "LairCraftItemCraft", "LairBoosters",
    "PreLoadBase", "PreLoadName", "LairMailBox", "GameplayEmptyState", "LairCraft", "LairCraftUpgrade",
    "LairCraftPotionCraft", "LairQuests", "LairQuestsDailyMissions", "LairQuestsDailyRewards",
    "LairQuestsAchievements", "LairSocial", "LairSocialGuild", "LairSocialCreateGuild", "LairFriends",
    "LairSocialFindGuild", "RewardChoicePopup", "GameplayReviveState", "LairWorldMapPowerUps",
    "GameplayVictoryState", "LairEvents", "LairGuildRaidWorldMap", "GameplaySuccessGuildRaidState", "LairVIP",
    "LairNews", "Multiplayer_LairSceneState", "Multiplayer_LairState", "Multiplayer_HomeState",
    "Multiplayer_InventoryState", "Multiplayer_GameplaySceneState", "Multiplayer_Shop", "Multiplayer_GameplayState",
    "Multiplayer_EmptyState", "Multiplayer_DefaultState", "Multiplayer_EndGameState", "LairGlobalRanking",
    "LairGenericalMap", "Multiplayer_ChooseTeamState"};

}  // namespace

std::string ToString(CVUIPanelType type) {
    const auto index = static_cast<std::int32_t>(type);
    // Checked as a signed number, so negative values are caught too: 7 gives "LairWorldMap", 76
    // gives "76" and -1 gives "-1".
    if (index < 0 || index >= static_cast<std::int32_t>(Names.size())) return std::to_string(index);
    return std::string(Names[static_cast<std::size_t>(index)]);
}

}  // namespace Corvane::UI
