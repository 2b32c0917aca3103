/*
 * Numbers the screens and states of the interface and declares their conversion to text. The
 * values run from 0 to 75 without a gap, which lets ToString use them directly as indices into its
 * name table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::UI {

// Every scene state, UI state, substate and popup state; the numbers are what other parts pass.
enum class CVUIPanelType : std::int32_t {
    // Zero is a real panel, so a value-initialised variable means Lair and not the absence of a
    // panel; start from None where nothing is meant.
    Lair = 0, LairHub = 1, LairBoss = 2, LairBossInventory = 3, LairBossClassSkills = 4, LairBossRaceSkills = 5,
    LairCraftRecipes = 6, LairWorldMap = 7, LairBossSchematicsSelectedPopup = 8, LairBossSchematicsCraftingPopup = 9,
    CharSelection = 10, CharCreationClassSelection = 11, CharCreationRaceSelection = 12, CharHandling = 13,
    // None sits in the middle of the range at 19, so neither a test against zero nor an ordering
    // comparison finds it.
    HomeSceneState = 14, LairSceneState = 15, CharSceneState = 16, GameSceneState = 17, Gameplay = 18, None = 19,
    InitialTutorialSceneState = 20, GameTestSceneState = 21, Home = 22, GameplayDefaultState = 23,
    GameplayPauseState = 24, GameplayFailureState = 25, GameplaySuccessState = 26, CharCreationNamePopup = 27,
    GameplayRevivePopup = 28, Shop = 29, ShopRubies = 30, ShopSchematics = 31, ShopArtifacts = 32, ShopPotions = 33,
    ShopMinerals = 34, ShopOffers = 35, LairCraftItemCraft = 36, LairBoosters = 37, PreLoadBase = 38,
    PreLoadName = 39, LairMailBox = 40, GameplayEmptyState = 41, LairCraft = 42, LairCraftUpgrade = 43,
    LairCraftPotionCraft = 44, LairQuests = 45, LairQuestsDailyMissions = 46, LairQuestsDailyRewards = 47,
    LairQuestsAchievements = 48, LairSocial = 49, LairSocialGuild = 50, LairSocialCreateGuild = 51, LairFriends = 52,
    LairSocialFindGuild = 53, RewardChoicePopup = 54, GameplayReviveState = 55, LairWorldMapPowerUps = 56,
    GameplayVictoryState = 57, LairEvents = 58, LairGuildRaidWorldMap = 59, GameplaySuccessGuildRaidState = 60,
    LairVIP = 61, LairNews = 62, Multiplayer_LairSceneState = 63, Multiplayer_LairState = 64,
    Multiplayer_HomeState = 65, Multiplayer_InventoryState = 66, Multiplayer_GameplaySceneState = 67,
    Multiplayer_Shop = 68, Multiplayer_GameplayState = 69, Multiplayer_EmptyState = 70, Multiplayer_DefaultState = 71,
    // A new type goes after this one as 76, with its name added at the end of the table in the
    // source file and the table's size raised to 77. Inserting it earlier would shift the numbers
    // that callers pass.
    Multiplayer_EndGameState = 72, LairGlobalRanking = 73, LairGenericalMap = 74, Multiplayer_ChooseTeamState = 75,
};

// The member name, as log lines write a type; the number for a value outside the enumeration.
std::string ToString(CVUIPanelType type);

}  // namespace Corvane::UI
