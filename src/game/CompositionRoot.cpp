#include "game/CompositionRoot.h"

#include "app/localization/LocalizationTemplateTypes.h"

#include "game/ArenaScene.h"
#include "game/BundleSkillClipSource.h"
#include "game/InertDeveloperTool.h"
#include "game/PassiveSkillTemplatesSource.h"
#include "game/BossTemplateTypes.h"
#include "units/core/ai/AITemplateTypes.h"
#include "units/core/rules/IdleAnimationTemplateTypes.h"
#include "units/core/movement/MovementTemplateTypes.h"
#include "game/BattleOutcome.h"
#include "game/MinionBundles.h"
#include "game/MultiplayerRewards.h"
#include "game/MultiplayerBadges.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "game/MultiplayerShopServices.h"
#include "game/MultiplayerTemplateTypes.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerPool.h"
#include "app/MultiplayerPoolRelease.h"

#include <optional>

#include "app/assets/MinionTextures.h"
#include "level/flow/scene/CombatLogManager.h"
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexturePreload.h"
#include "screens/lair/BossHomePanel.h"
#include "screens/lair/MenuCameraPanels.h"
#include "screens/lair/RingSelectionCamera.h"
#include "app/AppUIContent.h"
#include "app/GameManager.h"
#include "app/Global.h"
#include "app/IGameManager.h"
#include "app/LevelKillRewards.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/ConfigAssetRows.h"
#include "app/localization/LocalizationUtil.h"
#include "core/loop/DeathManager.h"
#include "core/pools/EffectPools.h"
#include "core/pools/GlobalPool.h"
#include "core/pools/PoolHandler.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/InstallList.h"
#include "core/registry/IPlayerIdentity.h"
#include "core/registry/IServerClock.h"
#include "core/util/LocalizedText.h"
#include "core/util/TextTable.h"
#include "guild/IGuildManager.h"
#include "items/ConfigAssetRows.h"
#include "items/equipment/ItemTextSource.h"
#include "items/ItemLookup.h"
#include "items/config/ConfigAssetRows.h"
#include "items/HolderAssetRows.h"
#include "level/flow/projectiles/BossProjectileLauncher.h"
#include "level/flow/projectiles/NpcProjectileLauncher.h"
#include "player/helpers/ConfigAssetRows.h"
#include "level/flow/HolderAssetRows.h"
#include "level/presentation/HolderAssetRows.h"
#include "level/flow/PoolKinds.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/Tracker.h"
#include "meta/HolderAssetRows.h"
#include "meta/errors/ErrorConfig.h"
#include "player/handler/ErrorUtil.h"
#include "meta/events/ConfigAssetRows.h"
#include "meta/offers/ConfigAssetRows.h"
#include "meta/rewards/ConfigAssetRows.h"
#include "meta/shop/ConfigAssetRows.h"
#include "meta/vip/ConfigAssetRows.h"
#include "net/HolderAssetRows.h"
#include "player/HolderAssetRows.h"
#include "player/IPlayerHandler.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/model/PlayerTemplateTypes.h"
#include "platform/animation/AnimatorTemplateType.h"
#include "platform/render/MeshRendererTemplateType.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/PoolKinds.h"
#include "meta/news/ConfigAssetRows.h"
#include "social/SocialTemplateTypes.h"
#include "social/settings/AccountLinkTemplateTypes.h"
#include "guild/GuildTemplateTypes.h"
#include "game/GameplayStatisticsUpload.h"
#include "game/RankedLevelView.h"
#include "meta/ranking/IRankedLevelView.h"
#include "social/news/NewsHandler.h"
#include "social/news/NewsPlayerEvents.h"
#include "social/settings/ILanguageFlagAtlas.h"
#include "social/settings/SettingsTemplateTypes.h"
#include "game/LanguageFlagAtlas.h"
#include "social/mail/HolderAssetRows.h"
#include "social/mail/MailCatalogue.h"
#include "game/InspectGuild.h"
#include "social/inspect/InspectPlayerRequest.h"
#include "game/MailGuild.h"
#include "ui/CVUIStateMachine.h"
#include "ui/IUIContent.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/encounters/evilboss/EvilBossTemplateTypes.h"
#include "units/npc/encounters/soccer/SoccerTemplateTypes.h"
#include "units/npc/encounters/hammertime/HammerTimeTemplateTypes.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsTemplateTypes.h"
#include "units/npc/encounters/genius/GeniusTemplateTypes.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossTemplateTypes.h"
#include "units/boss/skills/BossSkillAssetSource.h"
#include "units/core/Entity.h"
#include "units/core/placeables/BaitTotem.h"
#include "units/npc/ConfigAssetRows.h"
#include "units/skills/ConfigAssetRows.h"
#include "game/DailyRewardPopups.h"
#include "ui/ITutorialProgress.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "meta/shop/ShopUtil.h"
#include "screens/lair/items/SelectedSetDetails.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/FirstBossTutorialScript.h"
#include "tutorial/lair/LairTutorialTemplateTypes.h"
#include "tutorial/lair/PlayAgainTutorialReferences.h"
#include "tutorial/pvp/PvpTutorialTemplateTypes.h"
#include "ui/CVUISceneStateButton.h"
#include "tutorial/first_level/FirstLevelTemplateTypes.h"
#include "screens/map/results/EndGamePanelFailureInitialTutorial.h"
#include "level/flow/scene/ITutorialSkillBar.h"
#include "game/TutorialSkillBarSeam.h"
#include "ui/PopupHandler.h"
#include "game/DynamicShopPopupReferences.h"
#include "game/MenuEffectPlayer.h"
#include "game/ShopChestPopups.h"
#include "game/BossControllerHandOver.h"
#include "game/LevelBossControllerServices.h"
#include "game/CutsceneCueMethods.h"
#include "game/LevelChatSwitches.h"
#include "game/LevelKillLoot.h"
#include "game/LevelEncounterPresentation.h"
#include "game/BossSkillGizmoHost.h"
#include "game/TooltipTemplateTypes.h"
#include "game/LevelCutsceneServices.h"
#include "game/LevelResultStates.h"
#include "game/LevelScene.h"
#include "game/LightingTemplateTypes.h"
#include "game/LevelSceneTemplateTypes.h"
#include "game/LevelSceneHost.h"
#include "app/ILevelRevive.h"
#include "core/registry/InstallList.h"
#include "game/LevelDifficultyWarning.h"
#include "game/LevelRevive.h"
#include "game/LevelSpawnCutscenes.h"
#include "level/flow/spawn/IDifficultyWarning.h"
#include "level/flow/spawn/ISpawnCutscenes.h"
#include "level/presentation/cutscenes/CutsceneCueBinding.h"
#include "level/presentation/cutscenes/CutsceneManager.h"
#include "level/presentation/cutscenes/CutsceneTemplateTypes.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "ui/CVUIState.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "level/LevelContext.h"
#include "platform/engine/Object.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "game/PlayerBossBuildSource.h"
#include "platform/ui/UITemplateTypes.h"
#include "ui/UITemplateTypes.h"
#include "game/HolderPotionAssets.h"
#include "game/ModelVertexLighting.h"
#include "player/helpers/IPlayerPotionAssets.h"
#include "items/bosses/CurrentBossPassiveDescription.h"
#include "items/bosses/IMenuEffectPlayer.h"
#include "items/equipment/IModelVertexLighting.h"
#include "app/assets/BundleLightingAssets.h"
#include "app/assets/HealthBarTemplates.h"
#include "app/assets/TooltipTemplates.h"
#include "app/localization/LocalizedTooltipLabels.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "level/presentation/followers/tooltip/TooltipLabels.h"
#include "level/presentation/PresentationTemplateTypes.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/services/BossControllerPresentation.h"
#include "level/presentation/services/BossSkillPresentation.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/bosses/BossTypeConversion.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "units/boss/controllers/Boss.h"
#include "level/presentation/services/EffectVisuals.h"
#include "level/presentation/services/NpcPresentation.h"
#include "level/presentation/services/UnitPresentation.h"
#include "app/adapters/BackKeyInterface.h"
#include "app/adapters/ClassSkillsEvents.h"
#include "app/adapters/FadeClearOnPlayerLoad.h"
#include "app/adapters/OfflineGame.h"
#include "app/config/HolderAssetRows.h"
#include "net/service/RequestServices.h"
#include "app/adapters/PlayerPopups.h"
#include "game/GameRequestServices.h"
#include "game/ShopBoosterSelection.h"
#include "game/EventShopTexts.h"
#include "level/flow/conditions/HighScoreCondition.h"
#include "screens/map/ingame/InGameRankedPanel.h"
#include "screens/lair/items/SchematicSelectedPanel.h"
#include "app/assets/BundleTextures.h"
#include "app/assets/RankedVisualAssets.h"
#include "game/HolderLoadingHints.h"
#include "game/BossForHireRows.h"
#include "game/PlayerUpkeep.h"
#include "game/QuestBadges.h"
#include "game/GuildDonationBadge.h"
#include "game/GuildElementalWeek.h"
#include "guild/GuildDonationItem.h"
#include "game/ItemBadges.h"
#include "player/model/IItemBadges.h"
#include "meta/quests/DailyQuestManager.h"
#include "ui/ILoadingHints.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/conditions/HighScoreCondition.h"
#include "player/helpers/BossUtil.h"
#include "player/helpers/LevelUtil.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/map/ingame/InGameRankedPanel.h"
#include "level/flow/scene/MinigameLevelServices.h"
#include "game/LevelMinigameServices.h"
#include "level/flow/scene/SoccerBallServices.h"
#include "game/HiredBossBundles.h"
#include "game/MultiplayerRewardLooks.h"
#include "game/RewardAtlases.h"
#include "game/RewardBundles.h"
#include "game/GoldShopTemplateTypes.h"
#include "game/InterfaceWidgetTemplateTypes.h"
#include "game/VipScreenTemplateTypes.h"
#include "game/RankingTemplateTypes.h"
#include "game/ShopRewardPopup.h"
#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopItemGold.h"
#include "screens/lair/LairPopups.h"
#include "screens/lair/LairServer.h"
#include "screens/lair/items/LairItemsTemplateTypes.h"
#include "screens/map/chests/CatalogueBoosterChests.h"
#include "screens/map/chests/ChestOpeningPopups.h"
#include "pvp/ui/MultiplayerChestCards.h"
#include "screens/map/entry/EntryTemplateTypes.h"
#include "screens/map/entry/LevelEntryPopups.h"
#include "screens/map/entry/LuckyCharmPopups.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "screens/map/chests/ChestTemplateTypes.h"
#include "screens/map/raid/RaidTemplateTypes.h"
#include "screens/map/results/DoubleRewardPopups.h"
#include "screens/map/results/ResultsTemplateTypes.h"
#include "screens/map/ingame/InGameTemplateTypes.h"
#include "core/registry/InstallList.h"
#include "game/CurrentLevelDifficulty.h"
#include "game/HeadlessBossModels.h"
#include "items/equipment/ModelDressingTemplateTypes.h"
#include "game/LevelPlaceablePresentation.h"
#include "game/LevelPowerUpChecks.h"
#include "game/GameItemsContext.h"
#include "units/core/debug/UnitDebugActions.h"
#include "player/handler/PlayerItemsContext.h"
#include "game/LevelSoccerServices.h"
#include "game/LevelMinigameHud.h"
#include "game/PlayerLuckyCharms.h"
#include "game/PlayerPotionHost.h"
#include "game/PooledHexModels.h"
#include "game/AchievementBadges.h"
#include "game/RaidProgress.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/IAchievementBadges.h"
#include "game/EventAtlasSwitches.h"
#include "game/EventTemplateTypes.h"
#include "game/GuildBadgeState.h"
#include "game/InspectedBossView.h"
#include "game/GuildBadges.h"
#include "game/GuildClient.h"
#include "game/GuildNewsEvents.h"
#include "guild/IGuildBadges.h"
#include "guild/IGuildNews.h"
#include "guild/GuildManager.h"
#include "app/PlayerHandlerLoader.h"
#include "game/LairOffers.h"
#include "game/LairSocialTemplateTypes.h"
#include "game/AchievementTemplateTypes.h"
#include "game/NewsBoardSource.h"
#include "game/OfferRewardIcons.h"
#include "meta/news/NewsTemplateTypes.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferGUIUtil.h"
#include "meta/offers/OfferTemplateTypes.h"
#include "social/news/INewsBoard.h"
#include "social/news/NewsPanel.h"
#include "social/notifications/IGuildBadgeState.h"
#include "social/notifications/NotificationTemplateTypes.h"
#include "meta/quests/IQuestBadges.h"
#include "game/AnswerServerClock.h"
#include "game/LevelSpecialObjectives.h"
#include "meta/HolderAssetRows.h"
#include "meta/events/EventCollectionAsset.h"
#include "meta/events/TimedEventSource.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "player/helpers/PlayerUtil.h"
#include "app/starters/MenuAISceneStarter.h"
#include "app/PreloadSceneStarter.h"
#include "game/GameScenes.h"
#include "platform/assets/SceneTemplate.h"
#include "game/LairLevelSelection.h"
#include "game/SceneTemplateTypes.h"
#include "game/EffectTemplateTypes.h"
#include "game/SoundTemplateTypes.h"
#include "game/LevelTrackerTemplates.h"
#include "level/flow/scene/InLevelTracker.h"
#include "ui/UIClickAction.h"
#include "items/equipment/IModelAssetSource.h"
#include "level/flow/scene/ILuckyCharmSource.h"
#include "level/flow/scene/ISoccerServices.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/core/placeables/IPlaceablePresentation.h"
#include "units/core/potions/IPotionHost.h"
#include "units/core/rules/ILevelDifficultySource.h"

namespace Corvane::Game {

using Util::Alias;
using Utils::ConfigAssetHolder;

namespace {
// The death handler lives for the run, as the corpse removal expects of it.
App::LevelKillRewards killRewards;
// The interface's texts and bundles, for the run.
App::AppUIContent uiContent;
ModelVertexLighting modelLighting;
HolderPotionAssets potionAssets;
BundleSkillClipSource skillClips;
MenuEffectPlayer menuEffects;
Assets::BundleLightingAssets lightingAssets;
LairLevelSelection levelSelection;
ShopRewardPopup shopRewardPopup;
// The ranked level panel's rows and play button, for the run.
RankedLevelView rankedLevelView;
// The level's look and sound behind the unit, NPC, effect and boss-controller rules, for the run.
Gameplay::Gfx::UnitPresentation unitPresentation;
Gameplay::Gfx::NpcPresentation npcPresentation;
Gameplay::Gfx::EffectVisuals effectVisuals;
// The boss controllers' services: the level presentation with the game state and the trinket chances.
LevelBossControllerServices bossPresentation;
// What the evil boss shows: dialogue, sounds, camera shakes, its hidden bar.
LevelEncounterPresentation encounterPresentation;
// The player's aiming gizmos on the level's gizmo manager, touch input and boss.
BossSkillGizmoHost bossSkillGizmoHost;
// The right hand of a boss is a dummy of its dressed model.
Platform::Transform* BossRightHand(Gameplay::Unit::Bosses::Boss& boss) {
    auto* switcher = boss.GetGameObject() != nullptr ? boss.GetGameObject()->GetComponentInChildren<Units::Items::ModelEquipmentSwitcher>(true) : nullptr;
    return switcher != nullptr ? switcher->GetDummyReferenceByType(Units::Items::BossDummyType::RightHand) : nullptr;
}
// A skill that hides the weapons hides those of the dressed model's class and specialisation.
void BossWeapons(Gameplay::Unit::Bosses::Boss& boss, bool shown) {
    auto* switcher = boss.GetGameObject() != nullptr ? boss.GetGameObject()->GetComponentInChildren<Units::Items::ModelEquipmentSwitcher>(true) : nullptr;
    if (switcher == nullptr) return;
    // The dressed type, whose specialisation is the worn weapon's.
    const Gameplay::Unit::Bosses::BossType type = Units::BossTypeConversion::BossTypeFromUnitType(switcher->UnitTypeInUse());
    switcher->ToggleWeaponsInstance(type.Spec, type.Class, shown);
}
// The level's boss spawns build the player's bosses from its records, for the run.
PlayerBossBuildSource bossBuildSource;
BossControllerHandOver bossHandOver;
// A cutscene dresses the player's current boss on its placeholder, for the run.
LevelCutsceneServices cutsceneServices;
LevelSceneHost levelSceneHost;
// The minigames' services with the boss model's attachments, over the level's own.
LevelMinigameServices minigameServices;
LevelResultStates levelResultStates;
// The spawn points' cutscenes and the difficulty ramp's warning in a level, and the boss's revive.
LevelSpawnCutscenes spawnCutscenes;
LevelDifficultyWarning difficultyWarning;
LevelRevive levelRevive;
// What the player needs of the interface and the content above it, for the run.
App::PlayerPopups playerPopups;
App::ClassSkillsEvents classSkillsEvents;
App::BackKeyInterface backKeyInterface;
Assets::BundleTextures bundleTextures;
Assets::RankedVisualAssets rankedVisuals;
PlayerUpkeep playerUpkeep;
RewardAtlases rewardAtlases;
RewardBundles rewardBundles;
Lair::LairServer lairServer;
Lair::LairPopups lairPopups;
Lair::MenuCameraPanels menuCameraPanels;
Lair::RingSelectionCamera bossSelectionCamera(Lair::RingSelectionCamera::Ring::BossSelection);
Lair::RingSelectionCamera raceSelectionCamera(Lair::RingSelectionCamera::Ring::RaceSelection);
// The results panels open the chests through the popup handler.
GUI::Panels::ChestOpeningPopups chestOpeningPopups;
GUI::Panels::DoubleRewardPopups doubleRewardPopups;
// The shop's bought boosters open in the same chest popup; the popups read a dynamic shop event's own.
ShopChestPopups shopChestPopups;
DynamicShopPopupReferences dynamicShopPopups;
// The world map's roads open their popups, and the lucky-charm flows theirs, through the popup handler.
GUI::Entry::LevelEntryPopups levelEntryPopups;
HiredBossBundles hiredBossBundles;
// The level panel's chest minions and the reward grid's prizes look as the player-against-player content says.
MultiplayerRewardLooks multiplayerRewardLooks;
// The reward grid's booster packages look as the booster catalogue of the holder says.
std::optional<GUI::Rewards::RewardIconCreator::BoosterLook> BoosterLookOf(int boosterId) {
    auto* holder = ConfigAssetHolder::Instance();
    const auto catalogue = holder != nullptr ? holder->Get<Booster::BoosterCollectionAsset>() : nullptr;
    const Booster::BaseBooster* booster = catalogue ? catalogue->BoosterById(boosterId) : nullptr;
    if (booster == nullptr) return std::nullopt;
    return GUI::Rewards::RewardIconCreator::BoosterLook{booster->IconName, booster->Rarity};
}
GUI::Entry::LuckyCharmPopups luckyCharmPopups;
// The chest models of boosters come from the booster catalogue.
GUI::Panels::CatalogueBoosterChests boosterChests;
// A cage's formation and upgrade-box cards and its prizes' descriptions are the player-against-player screens'.
Multiplayer::MultiplayerChestCards multiplayerChestCards;

// The level's sources and hosts: each reads the player, the level manager's current level and the
// level's pools when asked, so nothing of one level stays for the next.
PlayerLuckyCharms luckyCharms;
PlayerPotionHost potionHost;
LevelPlaceablePresentation placeablePresentation;
PooledHexModels hexModels;
CurrentLevelDifficulty levelDifficulty;
LevelKillLoot killLoot;
LevelSoccerServices soccerServices;
// The boss models of the menus; a level installs its own over them for its life.
HeadlessBossModels bossModels;
// The tutorials' director, for the run.
Tutorials::TutorialManager tutorialManager;
EventAtlasSwitches eventAtlasSwitches;
DailyQuests::DailyQuestManager dailyQuestManager;
DailyRewardPopups dailyRewardPopups;
HolderLoadingHints loadingHints;
// The boss-for-hire popup's rows, shown as the social screens' boss list rows.
BossForHireRows bossForHireRows;
// The guild client as the lair and the end-of-level screens reach it.
GuildClient guildClient;
GuildNewsEvents guildNews;
GuildBadges guildBadges;
GuildBadgeState guildBadgeState;
QuestBadges questBadges;
ItemBadges itemBadges;
GuildElementalWeek guildElementalWeek;
LanguageFlagAtlas languageFlagAtlas;
// What the player service's offline mock reads of the running game, for the run.
App::OfflineGame offlineGame;
// The calendar as the interface reads it, and the levels' special objectives.
Events::TimedEventSource timedEventSource;
LevelSpecialObjectives levelSpecialObjectives;
// Every answer's server time sets the game manager's clock, which the calendar and the VIP read.
AnswerServerClock answerServerClock;
// Once the player is loaded: the VIP programme of the registry's configuration, then its watchers.
void StartVipWatchers() {
    // The offers are gated by the playthroughs' windows, so those come first.
    Players::PlaythroughClientUtil::Configure(Alias::Get<Players::PlaythroughConfigurationAsset>().get());
    // The offers are watched first, as start-up has it.
    Offer::OfferClientUtil::StartOffersWatcher();
    const auto config = Alias::Get<VIP::VipConfigSO>();
    Players::Player::VipProgramme = config ? config->Config : nullptr;
    VIP::VIPClientUtil::Setup();
    // Off until the lair home screen, the reward's only listener, has opened and decided.
    VIP::VIPClientUtil::DisableRecurrentReward = true;
}
// The offers of the lair's drop lists and the news board's pages, for the run.
LairOffers lairOffers;
NewsBoardSource newsBoard;
// The player handler hears the news poll's guild invitations through this, for the run.
Social::NewsPlayerEvents newsPlayerEvents;
// The built-in mail the player handler reads, and the guild actions of the mailbox's invitations.
Social::MailCatalogue mailCatalogue;
MailGuild mailGuild;
InspectGuild inspectGuild;
Social::InspectPlayerRequest inspectPlayerRequest;

// The services every level of the game runs on: the level scene builds each level's context on these.
Level::LevelContext::Services LevelServicesOfTheGame() {
    Level::LevelContext::Services services;
    services.SceneHost = &levelSceneHost;
    services.BossBuild = &bossBuildSource;
    services.BossHandOver = &bossHandOver;
    services.Encounter = &encounterPresentation;
    services.GizmoHost = &bossSkillGizmoHost;
    services.SpawnCutscenes = &spawnCutscenes;
    services.DifficultyWarning = &difficultyWarning;
    services.Soccer = &soccerServices;
    services.LuckyCharms = &luckyCharms;
    services.Potions = &potionHost;
    services.Placeables = &placeablePresentation;
    services.HexModels = &hexModels;
    services.Difficulty = &levelDifficulty;
    return services;
}

// What Install set, undone by Uninstall latest first; the presentation and the player's services have
// lists of their own, since a test may put them back after its fakes. The lists are never destroyed:
// a run ends installed, and undoing at exit would reach registries other files have already torn down.
Util::InstallList& _installs = *new Util::InstallList;
Util::InstallList& _presentationInstalls = *new Util::InstallList;
Util::InstallList& _playerServiceInstalls = *new Util::InstallList;
}  // namespace

void CompositionRoot::Install() {
    if (_installed) return;
    _installed = true;
    InstallRegistry();
    InstallHolder();
    InstallPools();
    InstallHooks();
    InstallMetaRules();
    InstallEventsAndVip();
    InstallTemplateTypes();
    InstallScenes();
    InstallGuild();
    InstallSocial();
    InstallOffersAndNews();
    InstallSettings();
    InstallMailbox();
    InstallAchievements();
    InstallDailyScreens();
    InstallGoldShop();
    InstallShop();
    InstallAccounts();
    InstallRequestServices();
    InstallRankedLevels();
    InstallBadges();
    InstallLevelPowerUps();
    InstallMultiplayer();
    InstallTutorials();
}

// The lair shop: its currency packs from the authored content, its purchases' chests opening in the
// game's chest popup, and a dynamic shop event's popups for the popup handler.
void CompositionRoot::InstallShop() {
    ConfigAssetHolder::RegisterAuthored<Shop::Slots::ShopRubyPacks>();
    _installs.Set(Lair::Items::SchematicSelectedPanel::SelectBoosterInShop, &ShopBoosterSelection::Select);
    ConfigAssetHolder::RegisterAuthored<Shop::Slots::ShopSoulStonePack>();
    _installs.Set(Shop::IShopChestPopups::Current, &shopChestPopups);
    _installs.Set(UI::IDynamicShopReferences::Current, &dynamicShopPopups);
    _installs.Set(Localization::LocalizationUtil::EventShopTable, &EventShopTexts::Load);
    // The event shop's references and texts, and the icon atlases, come from the asset manager's bundles.
    _installs.Set(Shop::ShopUtil::LoadReferences, &Shop::ShopUtil::LoadReferencesFromBundles);
    _installs.Set(Shop::ShopUtil::LoadEventTexts, &Shop::ShopUtil::LoadEventTextsFromBundles);
    _installs.Set(Meta::AtlasManagerAsset::LoadAsset, &Meta::AtlasManagerAsset::LoadFromBundles);
}

namespace {
ArenaScene arenaHost;
MinionBundles minionBundles;
MultiplayerRewards multiplayerRewards;
MultiplayerBadges multiplayerBadges;
MultiplayerShopServices multiplayerShopServices;
BattleOutcome battleOutcome;
Multiplayer::BattleContext::Services BattleServicesOfTheGame() {
    Multiplayer::BattleContext::Services services;
    services.Arena = &arenaHost;
    services.Minions = &minionBundles;
    services.Report = &battleOutcome;
    return services;
}
}  // namespace

// The player-against-player mode: the battle's template types, the arena scene and the services its
// battles run on; a reward's mode chests and upgrade boxes into the mode's inventory, with its badges.
void CompositionRoot::InstallMultiplayer() {
    MultiplayerTemplateTypes::Register();
    _installs.Set(Multiplayer::BattleContext::GameServices, &BattleServicesOfTheGame);
    _installs.Set(Players::IMultiplayerRewards::Current, &multiplayerRewards);
    _installs.Set(Multiplayer::MultiplayerInventory::HasNewItemBadge, &MultiplayerRewards::HasNewItemBadge);
    _installs.Set(Multiplayer::ItemRenderer::ShowItemBadge, &MultiplayerRewards::ShowItemBadge);
    _installs.Set(App::MultiplayerPoolRelease::Release, &Multiplayer::MultiplayerPool::Release);
    _installs.Set(Multiplayer::IMultiplayerBadges::Current, &multiplayerBadges);
    _installs.Set(Multiplayer::MultiplayerGameplayUtil::InnerPlayGame, &Multiplayer::MultiplayerGameplayUtil::OpenBattleScene);
    _installs.Set(Multiplayer::IMultiplayerShopServices::Current, &multiplayerShopServices);
}

void CompositionRoot::Uninstall() {
    _installs.Clear();
    _installed = false;
}

namespace {
// The error popups' special entries, as the built-in error configuration lists them.
std::vector<Players::SpecialBusinessError> SpecialErrorsOfTheConfiguration() {
    std::vector<Players::SpecialBusinessError> entries;
    const auto config = Alias::Resource<Meta::ErrorConfig>();
    if (!config) return entries;
    for (const Meta::SpecialBusinessErrorConfig& entry : config->SpecialBusinessErrorConfig) {
        entries.push_back({entry.BusinessError, entry.ErrorPopupTitleKey, entry.ErrorPopupDescKey, entry.ErrorPopupButtonKey,
                           entry.PlainTextTitle, entry.PlainTextDesc, entry.PlainTextButton, entry.SurpressQuit});
    }
    return entries;
}
}  // namespace

// The registry: where the bundles come from, the managers of stage S, the configuration assets in the
// order their stages load them (each row says its stages: E, the rest of A, M, or on demand only), the
// text table and the built-in resources.
void CompositionRoot::InstallRegistry() {
    _installs.AtClear(&Alias::ForgetRegistrations);
    Alias::SetBundleSource(&Assets::CVAssetManager::ConfigBundleFor);

    // The player handler and the guild client are made at the player's load, after stage S, beside
    // each other and kept across scenes; a guild client made empty here would hear no player and go
    // with the boot scene. The game manager is made when the scenes lack one, so the clock's readers
    // always find a clock (the second entry finds the one the first made).
    Alias::RegisterManager<Players::IPlayerHandler>();
    Alias::RegisterManager<Util::IPlayerIdentity>();
    Alias::RegisterManager<Guild::IGuildManager>();
    Alias::RegisterManager<App::IGameManager, App::GameManager>();
    Alias::RegisterManager<Util::IServerClock, App::GameManager>();

    // Stage E.
    Alias::Register<Configuration::MiscConfiguration>();
    Alias::Register<LoginRewards::DailyLoginRewardCollection>();
    Alias::Register<Units::SkillCollectionAsset>();
    Alias::Register<Configuration::UnitConfigurationAsset>();
    Alias::Register<Configuration::PlayerAndBossConfigurationAsset>();
    Alias::Register<Multiplayer::MultiplayerConfigAsset>();
    Alias::Register<Offer::OfferCollectionAsset>();
    Alias::Register<Units::Items::ItemCollectionAsset>();
    Alias::Register<Players::PlaythroughConfigurationAsset>();
    Alias::Register<Units::Items::AlloyConfigurationAsset>();
    Alias::Register<Multiplayer::ArchetypeCollectionAsset>();
    Alias::Register<Configuration::GuildConfigurationAsset>();
    // The rest of stage A.
    Alias::Register<Configuration::MiscColorsConfigurationAsset>();
    Alias::Register<Events::ElementalWeekAsset>();
    Alias::Register<Meta::AtlasManagerAsset>();
    Alias::Register<VIP::VipConfigSO>();
    Alias::Register<News::NewsScriptableObject>();
    Alias::Register<Configuration::RankedConfigurationAsset>();
    Alias::Register<Units::MinigamesConfigurationAsset>();
    Alias::Register<ShopEvent::ShopEventConfigAsset>();
    Alias::Register<Events::EventsSettingsAsset>();
    Alias::Register<SpecialEvents::SpecialEventsAsset>();
    Alias::Register<Shop::DynamicShopSettingsAsset>();
    Alias::Register<Units::RaceCollectionAsset>();
    // Stage M.
    Alias::Register<Multiplayer::TimedChestConfigAsset>();
    Alias::Register<Multiplayer::LeagueChestConfigAsset>();
    Alias::Register<Multiplayer::MultiplayerPassiveSkillCollection>();
    Alias::Register<Multiplayer::ShopCageAsset>();
    Alias::Register<Multiplayer::MinionsAsset>();
    Alias::Register<Multiplayer::ChestRaritySequenceAsset>();
    Alias::Register<Multiplayer::PrestigeRewardsAsset>();
    Alias::Register<Multiplayer::SinglePlayerChestsAsset>();
    Alias::Register<Multiplayer::MinionBuffsAsset>();
    Alias::Register<Multiplayer::FormationBuffsAsset>();
    Alias::Register<Multiplayer::MultiplayerActiveSkillAsset>();
    Alias::Register<Multiplayer::MultiplayerGuildRaidUpgradBoxAsset>();
    Alias::Register<Multiplayer::MultiplayerUpgradeBoxAsset>();
    Alias::Register<Multiplayer::ModelsAsset>();
    // On demand only (Cache<T>).
    Alias::Register<Configuration::LocalizationConfigurationAsset>();
    Alias::Register<Multiplayer::ChampionshipChestsAsset>();
    Alias::Register<Multiplayer::TutorialChestsAsset>();
    Alias::Register<Multiplayer::MultiplayerShopEventAsset>();
    Alias::RegisterEntry<Util::TextTable>(&Localization::LocalizationUtil::CacheMainTable);

    Alias::RegisterResource<Meta::ErrorConfig>("Misc/ErrorConfig");
    _installs.AtClear([] { Players::ErrorUtil::SpecialErrors.clear(); });
    _installs.Set(Players::ErrorUtil::ConfiguredErrors, &SpecialErrorsOfTheConfiguration);
}

// The asset holder: the authored files in the order they load, and what runs on every scene load.
void CompositionRoot::InstallHolder() {
    _installs.AtClear(&ConfigAssetHolder::ForgetRegistrations);
    ConfigAssetHolder::RegisterAuthored<Network::NetworkConfiguration>();
    ConfigAssetHolder::RegisterAuthored<Units::Items::AlloyConfigurationAsset>();
    ConfigAssetHolder::RegisterAuthored<Achievements::AchievementCollectionAsset>();
    ConfigAssetHolder::RegisterAuthored<Players::GeographicLocationAsset>();
    ConfigAssetHolder::RegisterAuthored<Players::AvatarCollection>();
    ConfigAssetHolder::RegisterAuthored<Players::FriendBonuses>();
    ConfigAssetHolder::RegisterAuthored<Units::Items::Slots::AllEquipmentSets>();
    ConfigAssetHolder::RegisterAuthored<Level::Slots::Locations>();
    ConfigAssetHolder::RegisterAuthored<Minerals::Slots::Minerals>();
    ConfigAssetHolder::RegisterAuthored<Minerals::Slots::MineralsDictionary>();
    ConfigAssetHolder::RegisterAuthored<Minerals::Slots::MineralsByTypeDictionary>();
    ConfigAssetHolder::RegisterAuthored<Minerals::Slots::MineralFragments>();
    ConfigAssetHolder::RegisterAuthored<Potions::Slots::Potions>();
    ConfigAssetHolder::RegisterAuthored<Potions::Slots::ConsumablesDictionary>();
    ConfigAssetHolder::RegisterAuthored<Shop::Slots::Boosts>();
    ConfigAssetHolder::RegisterAuthored<Shop::Slots::ShopGoldPack>();
    ConfigAssetHolder::RegisterAuthored<Shop::Slots::ShopGoldPackById>();
    ConfigAssetHolder::RegisterAuthored<Booster::BoosterCollectionAsset>();
    ConfigAssetHolder::RegisterAuthored<DailyQuests::Slots::DailyQuests>();
    ConfigAssetHolder::RegisterAuthored<Level::Slots::GuildRaidLevels>();
    ConfigAssetHolder::RegisterAuthored<PowerUps::Slots::PowerUps>();
    ConfigAssetHolder::RegisterAuthored<Corvane::Sound::SoundListAsset>();
    ConfigAssetHolder::RegisterAuthored<Gameplay::Cutscenes::CharacterPresentationsScriptableObject>();
    ConfigAssetHolder::RegisterAuthored<Dialogue::DialogueScriptableObject>();
    ConfigAssetHolder::RegisterAuthored<Configuration::TutorialRewardsAsset>();

    ConfigAssetHolder::RegisterSceneLoadedAction(&Meta::ClearAtlasReferences);
}

// The pools: the scene pool's kinds in the order Setup builds them, the global pool's slots, and how
// effect pools are made.
void CompositionRoot::InstallPools() {
    using Gameplay::Pool::Scene::ScenePool;
    _installs.AtClear(&ScenePool::ForgetKinds);
    ScenePool::RegisterKind<Gameplay::Gfx::PoolableGFXHandler>();
    ScenePool::RegisterKind<Gameplay::Unit::Entity>();
    ScenePool::RegisterKind<Gameplay::Level::SeekerProjectile>();
    ScenePool::RegisterKind<Gameplay::Level::ArcSeekerProjectile>();
    ScenePool::RegisterKind<Gameplay::Level::LineProjectile>();
    ScenePool::RegisterKind<Gameplay::Level::ArcExplosiveProjectile>();
    ScenePool::RegisterKind<Gameplay::Placeables::Bomb>();
    ScenePool::RegisterKind<Gameplay::Placeables::ExplosiveFigure>();
    ScenePool::RegisterKind<Gameplay::Placeables::BaitTotem>();
    ScenePool::RegisterKind<Gameplay::Placeables::OrbHolder>();
    ScenePool::RegisterKind<Gameplay::UI::InGame::HealthBar::EntityHealthBar>();
    ScenePool::RegisterKind<Gameplay::UI::InGame::Trackers::Tracker>();
    ScenePool::RegisterKind<Corvane::Multiplayer::MultiplayerModelInfo>();

    using Gameplay::Pool::GlobalPool;
    _installs.AtClear(&GlobalPool::ForgetSlots);
    GlobalPool::RegisterSlot<Gameplay::Level::Slots::Loot>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::AllyGaugeGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::AllyFillingGaugeGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::AllyLineGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::AllyFillingLineGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::EnemyGaugeGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::EnemyFillingGaugeGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::EnemyLineGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::EnemyFillingLineGizmo>();

    _installs.Call([] { Gameplay::Pool::SetEffectPoolWarmUp(&Gameplay::Gfx::WarmUpEffectPool); },
                   [] { Gameplay::Pool::SetEffectPoolWarmUp(nullptr); });
}

// What the lower layers read of the upper ones, and the kill-reward handler.
void CompositionRoot::InstallHooks() {
    _installs.Call([] { Util::LocalizedText::Install(&Localization::LocalizationUtil::MainText, &Localization::LocalizationUtil::FindMainText); }, [] { Util::LocalizedText::Install(nullptr); });
    _installs.Set(Units::Items::EquipmentUtil::ItemCoreNameFormat, &Localization::LocalizationUtil::FormatItemCoreNameKey);

    // The interface's states hold still while currency flights play, and a won level's pause stays shut.
    _installs.Set(UI::CVUIState::CurrencyFlightsPlaying, [] { return Gameplay::Gfx::CurrencyGFXUtil::isPlaying; });
    _installs.Set(UI::CVUIState::LevelWon, [] { return Level::GameplaySceneConfig::Success(); });
    _installs.Set(UI::CVUIState::TutorialDisplayOnBack, &Tutorials::FirstBossTutorialScript::OnInterfaceBack);
    // An objective's or an AI boss's tracker of a kind: its template, which the level's display carries.
    _installs.Set(Level::InLevelTracker::TrackerTemplates, &LevelTrackerTemplates::Template);
    _installs.Set(Gameplay::Pool::Scene::ScenePool::Hooks,
                  Gameplay::Pool::Scene::ScenePoolHooks{&Gameplay::Level::LevelScenePool::MaxEnemiesAlive, &Global::LowQuality,
                                                        &Gameplay::Level::LevelScenePool::BakeSpawnPoints});
    _installs.Set(Gameplay::Pool::Scene::ScenePoolKind<Gameplay::Gfx::PoolableGFXHandler>::CurrentQuality, &Global::CurrentQuality);
    _installs.Set(Gameplay::Pool::PoolHandler::SceneUnloadEvent, []() -> Callback<std::string>* {
        auto* stateMachine = Corvane::UI::CVUIStateMachine::Instance();
        return stateMachine != nullptr ? &stateMachine->OnSceneUnload : nullptr;
    });
    _installs.Set(Gameplay::Level::LevelConditionManager::SceneUnloadEvent, Gameplay::Pool::PoolHandler::SceneUnloadEvent);
    _installs.Set(Level::CombatLogManager::SendGameplayStats, &GameplayStatisticsUpload::Send);
    // A level's relative difficulty takes its tier by the boss helpers' one rule.
    _installs.Set(Gameplay::Level::UnitLevelController::FindDesiredTier, &Players::BossUtil::FindDesiredTier);
    _installs.Set(Gameplay::Level::LevelConditionManager::PlayerOptionalConditions, []() -> const std::vector<int>* {
        auto* handler = Players::PlayerHandler::Instance();
        return handler != nullptr && handler->Player != nullptr ? &handler->Player->OptionalConditionsCompleted : nullptr;
    });

    _installs.Call([] { Gameplay::Tasks::DeathManager::SetKillRewardHandler(&killRewards); },
                   [] { Gameplay::Tasks::DeathManager::SetKillRewardHandler(nullptr); });
    _installs.Set(Units::Items::ItemLookup::ItemTexts, &Units::Items::ItemTextSource::Instance());
    _installs.Set(Units::Items::IModelVertexLighting::Current, &modelLighting);
    _installs.Set(Gameplay::Unit::Skills::ISkillClipSource::Current, &skillClips);
    _installs.Set(Units::Items::IMenuEffectPlayer::Current, &menuEffects);
    _installs.Set(Gameplay::Unit::Passives::PassiveSkillUtil::LoadTemplates, &PassiveSkillTemplatesSource::Load);
    _installs.Call(&Gameplay::Unit::BossSkills::BossSkillAssetSource::Install, &Gameplay::Unit::BossSkills::BossSkillAssetSource::Uninstall);
    _installs.Set(Gameplay::Lighting::VertexLightingUtil::Assets, &lightingAssets);
    _installs.Call([] { Gameplay::UI::InGame::HealthBar::HealthBarUtil::SetDefaultTemplates(
                           {&Assets::HealthBarTemplates::Load, &Assets::HealthBarTemplates::Release, &Assets::HealthBarTemplates::Colors}); },
                   [] { Gameplay::UI::InGame::HealthBar::HealthBarUtil::SetDefaultTemplates({}); });
    // The tooltip templates loaded during the run are released with the loader.
    _installs.AtClear(&Assets::TooltipTemplates::Release);
    _installs.Set(Followers::Tooltip::TooltipHandler::LoadTemplate, &Assets::TooltipTemplates::Load);
    _installs.Set(Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload::CurrentBossRace, &Assets::MinionTextures::CurrentBossRace);
    _installs.Set(Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload::LoadMinionTexture, &Assets::MinionTextures::Load);
    _installs.Call(
        [] {
            Followers::Tooltip::TooltipLabels::Install(&Localization::LocalizedTooltipLabels::SetValue,
                                                       &Localization::LocalizedTooltipLabels::SetGroupText);
        },
        [] { Followers::Tooltip::TooltipLabels::Install(nullptr, nullptr); });
    _installs.Call([] { UI::UIContent::Install(&uiContent); }, [] { UI::UIContent::Install(nullptr); });
    _installs.Call(&Gameplay::Level::NpcProjectileLauncher::Install, &Gameplay::Level::NpcProjectileLauncher::Uninstall);
    _installs.Set(Level::LevelContext::GameServices, &LevelServicesOfTheGame);
    // The trigger checker stops when the game manager says the level is complete.
    _installs.Set(Gameplay::Level::SpawnPointTriggerController::LevelCompleteEvent, []() -> Callback<bool>* {
        auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
        return manager != nullptr ? &manager->onLevelComplete : nullptr;
    });
    // The aiming host forwards the floor touches of the levels it has drawn in, until the run ends.
    _installs.AtClear(&BossSkillGizmoHost::StopForwardingTouches);
    // The spawn cutscenes play on the cutscene handler of the level's scene; the game manager revives
    // the running level.
    _installs.Set(Gameplay::Cutscenes::CutsceneManager::LevelHandler, &LevelSpawnCutscenes::SceneHandler);
    _installs.Set(App::ILevelRevive::Current, &levelRevive);
    // The menus' boss models; a level installs its own over them for its life.
    _installs.Set(Units::Items::IModelAssetSource::Current, &bossModels);
    InstallPlaceholders();
    // What the player service's offline mock reads of the running game.
    _installs.Set(Network::Service::RequestServices::OfflineGame, &offlineGame);
    _installs.Call(&Level::MinigameLevelServices::Install, &Level::MinigameLevelServices::Uninstall);
    _installs.Set(Level::MinigameLevelServices::PanelElement, &LevelMinigameHud::AddPanelElement);
    _installs.Set(Level::MinigameLevelServices::Counter, &LevelMinigameHud::ShowCounter);
    _installs.Set(Level::MinigameLevelServices::Timer, &LevelMinigameHud::ShowTimer);
    _installs.Set(Level::MinigameLevelServices::WidgetAlpha, &LevelMinigameHud::SetDefaultWidgetAlpha);
    _installs.Set(Gameplay::Unit::Encounters::IMinigameServices::Current, &minigameServices);
    _installs.Call(&Level::SoccerBallServices::Install, &Level::SoccerBallServices::Uninstall);
    _installs.Set(Level::SoccerBallServices::RespawnWarning, &LevelSoccerServices::ShowBallRespawnWarning);
    // A test that brings its own result states keeps them.
    if (Level::GameplaySceneConfig::ResultStates == nullptr) _installs.Set(Level::GameplaySceneConfig::ResultStates, &levelResultStates);
    LevelScene::Register();
    _installs.Set(Gameplay::Unit::Bosses::IBossControllerServices::HiredBossIdSource, &BossControllerHandOver::BossForHireId);
    _installs.Set(Lair::ILairServer::Current, &lairServer);
    _installs.Set(Lair::ILairPopups::Current, &lairPopups);
    _installs.Set(Gameplay::Cameras::IMenuCameraPanels::Current, &menuCameraPanels);
    _installs.Set(Lair::ISelectionCamera::Current, &bossSelectionCamera);
    _installs.Set(Lair::ISelectionCamera::RaceCamera, &raceSelectionCamera);
    _installs.Set(GUI::Panels::IChestOpeningPopups::Current, &chestOpeningPopups);
    _installs.Set(GUI::Panels::IDoubleRewardPopups::Current, &doubleRewardPopups);
    _installs.Set(GUI::Entry::ILevelEntryPopups::Current, &levelEntryPopups);
    _installs.Set(GUI::Entry::IHiredBossBundles::Current, &hiredBossBundles);
    _installs.Set(GUI::WorldMap::ISinglePlayerChestRewards::Current, &multiplayerRewardLooks);
    _installs.Set(GUI::Rewards::IMultiplayerPrizeLooks::Current, &multiplayerRewardLooks);
    _installs.Set(GUI::Rewards::RewardIconCreator::BoosterLookup, &BoosterLookOf);
    // The vouchers' widget wears the event's atlas once it is loaded from its bundle.
    _installs.Set(GUI::Rewards::RewardIconCreator::LoadEventAtlas,
                  [](const std::string& bundle, const std::string& asset, std::function<void(const std::string&)> loaded) {
                      Meta::AtlasManagerAsset::LoadFromBundles(bundle, asset, [loaded = std::move(loaded)](std::shared_ptr<Platform::UI::UIAtlasObject> atlas) {
                          if (atlas && atlas->Atlas && !atlas->Atlas->Name.empty() && loaded) loaded(atlas->Atlas->Name);
                      });
                  });
    _installs.Set(VIP::ILuckyCharmRefillPopups::Current, &luckyCharmPopups);
    _installs.Set(GUI::Panels::IBoosterChests::Current, &boosterChests);
    _installs.Set(App::IMultiplayerChestCards::Current, &multiplayerChestCards);
    _installs.Call(&Gameplay::Level::BossProjectileLauncher::Install, &Gameplay::Level::BossProjectileLauncher::Uninstall);
    _installs.Call(&InstallPresentation, &UninstallPresentation);
    _installs.Call(&InstallPlayerServices, &UninstallPlayerServices);
}

// The player's popups, upkeep, pictures, icon atlases, class-skill events and back key (again
// after a test's fake).
void CompositionRoot::InstallPlayerServices() {
    auto& installs = _playerServiceInstalls;
    installs.Clear();
    installs.Set(Players::IPlayerPopups::Current, &playerPopups);
    installs.Set(Players::IPlayerUpkeep::Current, &playerUpkeep);
    installs.Set(Players::IAvatarTextures::Current, &bundleTextures);
    installs.Set(Players::IRewardAtlases::Current, &rewardAtlases);
    installs.Set(Players::IRewardBundles::Current, &rewardBundles);
    installs.Set(Players::IPlayerPotionAssets::Current, &potionAssets);
    installs.Call([] { classSkillsEvents.Install(); }, [] { classSkillsEvents.Uninstall(); });
    installs.Call(&App::FadeClearOnPlayerLoad::Install, &App::FadeClearOnPlayerLoad::Uninstall);
    installs.Set(Device::IBackKeyInterface::Current, &backKeyInterface);
    installs.Set(Players::IRankedVisualAssets::Current, &rankedVisuals);
    installs.Set(Players::PlayerHandler::ClearLevelPowerUps, [] {
        Level::LevelManager::CurrentLevelPowerUps.Get().clear();
        Level::LevelManager::CurrentLevelPowerUpIds.Get().clear();
    });
}

void CompositionRoot::UninstallPlayerServices() { _playerServiceInstalls.Clear(); }

// The rules below the level presentation show and play through these; a test's recording fake
// replaces one for its lifetime.
void CompositionRoot::InstallPresentation() {
    auto& installs = _presentationInstalls;
    installs.Clear();
    installs.Set(Gameplay::Unit::IUnitPresentation::Current, &unitPresentation);
    installs.Set(Gameplay::Unit::Npc::INpcPresentation::Current, &npcPresentation);
    installs.Set(Gameplay::Unit::IEffectVisuals::Current, &effectVisuals);
    installs.Call([] { Gameplay::Unit::Bosses::IBossControllerServices::Install(&bossPresentation); },
                  [] { Gameplay::Unit::Bosses::IBossControllerServices::Install(nullptr); });
    installs.Call([] { cutsceneServices.Install(); }, [] { cutsceneServices.Uninstall(); });
    // The boss skills' presentation is installed by the level loader, with the templates of the boss
    // content; the hand it reaches is the dressed model's.
    installs.Call([] { Gameplay::Gfx::BossSkillPresentation::SetHandLookup(&BossRightHand); },
                  [] { Gameplay::Gfx::BossSkillPresentation::SetHandLookup(nullptr); });
    installs.Call([] { Gameplay::Gfx::BossSkillPresentation::SetWeaponToggle(&BossWeapons); },
                  [] { Gameplay::Gfx::BossSkillPresentation::SetWeaponToggle(nullptr); });
}

void CompositionRoot::UninstallPresentation() { _presentationInstalls.Clear(); }

// The seams of the subsystems still to come, a line each: each placeholder answers its seam's
// harmless default and logs once, naming its seam, when first asked after its install.
void CompositionRoot::InstallPlaceholders() {
    [[maybe_unused]] const auto place = [](auto& slot, auto& placeholder) {
        placeholder.Rearm();
        _installs.Set(slot, &placeholder);
    };
}

// The timed event calendar from the holder's event collection, its watcher started with each lair
// scene; the lair's themed look from the events settings; the VIP watchers once the player is loaded; the special events of the levels.
void CompositionRoot::InstallEventsAndVip() {
    ConfigAssetHolder::RegisterAuthored<Events::EventCollectionAsset>();
    _installs.AtClear(&Events::TimedEventUtil::Release);
    _installs.AtClear(&VIP::VIPClientUtil::Release);
    _installs.AtClear(&Players::PlaythroughClientUtil::Release);
    _installs.Set(App::MenuAISceneStarter::OnLairStarted, &Events::TimedEventUtil::Init);
    _installs.Set(App::PreloadSceneStarter::StartWatchers, &StartVipWatchers);
    // A boss selected takes the VIP level-up refill of its lucky charms with it.
    _installs.Set(Players::PlayerUtil::UnregisterBossLevelUp, &VIP::VIPClientUtil::UnregisterBossLevelUpCallback);
    _installs.Set(Players::PlayerUtil::RegisterBossLevelUp, &VIP::VIPClientUtil::RegisterBossLevelUpCallback);
    // A finished shop or item-skins tutorial opens the offers that wait for it.
    _installs.Set(Players::PlayerUtil::EnableFinishShopTutorialOfferTrigger, &Offer::OfferClientUtil::EnableFinishShopTutorialOfferTrigger);
    _installs.Set(Players::PlayerUtil::EnableFinishItemSkinsTutorialOfferTrigger,
                  &Offer::OfferClientUtil::EnableFinishItemSkinsTutorialOfferTrigger);
    _installs.Set(UI::ITimedEventSource::Current, &timedEventSource);
    _installs.Set(UI::IEventAtlasSwitches::Current, &eventAtlasSwitches);
    _installs.AtClear(&Events::EventUtil::Release);
    _installs.Set(GUI::WorldMap::ISpecialEventObjectives::Current, &levelSpecialObjectives);
    // A kill's loot limit doubles during a double-loot event.
    _installs.Set(Players::ILevelUtil::Current, &killLoot);
    if (Network::Service::RequestServices::ServerClock == nullptr) _installs.Set(Network::Service::RequestServices::ServerClock, &answerServerClock);
}

// The achievements worked out on the device: the manager hears the player model's counters, the load's
// unlock pass and badge set-up through the player's upkeep, a boss's level change and a confirmed raid;
// its badges stand on the notification manager.
namespace {
Achievements::AchievementManager achievementManager;
AchievementBadges achievementBadges;
RaidProgress raidProgress;
}  // namespace

void CompositionRoot::InstallAchievements() {
    ConfigAssetHolder::RegisterAuthored<Achievements::AchievementByTypeAsset>();
    _installs.Set(Players::IPlayerAchievements::Current, &achievementManager);
    _installs.Set(Achievements::IAchievementBadges::Current, &achievementBadges);
    _installs.Set(GUI::Entry::IRaidProgress::Current, &raidProgress);
    _installs.Set(playerUpkeep.UnlockAchievementHook, [](int id) { achievementManager.UnlockAchievement(id); });
    _installs.Set(playerUpkeep.InitializeAchievementsHook, [] { achievementManager.Initialize(); });
}

// The news poll's events for the player handler; the poll's state goes with the run.
void CompositionRoot::InstallSocial() {
    _installs.Set(Players::IPlayerNewsEvents::Current, &newsPlayerEvents);
    _installs.AtClear(&Social::NewsHandler::Reset);
}

// The offers: the watcher (started with the VIP watchers once the player is loaded) and what it saw go
// with the run; the lair's drop lists reach the offer catalogue, the offers tab draws its rewards with
// the reward icon creator; the offers tab and its tiles may stand in scene templates. The news board:
// its pages from the news rules, its rows' template types, and the tab it opens on forgotten with the run.
namespace {
// Looked up at each report: the game manager is the boot scene's and may be gone.
void MaintenanceFromTheNews() {
    if (auto* manager = Platform::Object::FindObjectOfType<App::GameManager>()) manager->OnMaintenance();
}
void NewsOnReports() { Social::NewsPanel::InitialFilter = Social::NewsStartupFilter::Reports; }
}  // namespace

void CompositionRoot::InstallOffersAndNews() {
    _installs.AtClear(&Offer::OfferClientUtil::Release);
    _installs.Set(Lair::Items::ILairOffers::Current, &lairOffers);
    _installs.Set(Offer::GUI::OfferGUIUtil::ShowRewardIcons, &OfferRewardIcons::Show);
    _installs.Set(Offer::GUI::OfferGUIUtil::LoadPicture, &Offer::GUI::OfferGUIUtil::LoadPictureFromBundles);
    _installs.AtClear(&OfferRewardIcons::Release);
    _installs.AtClear([] {
        Offer::GUI::OfferGUIUtil::preSelectedOffer = nullptr;
        Social::NewsPanel::InitialFilter = Social::NewsStartupFilter::Events;
    });
    _installs.Set(Social::INewsBoard::Current, &newsBoard);
    _installs.Set(Lair::BossHomePanel::StartNewsOnReports, &NewsOnReports);
    // A maintenance the news answers report reaches the game manager of the running scenes.
    _installs.Call([] { Social::NewsHandler::OnMaintenanceHappened.Register(&MaintenanceFromTheNews); },
                   [] { Social::NewsHandler::OnMaintenanceHappened.Unregister(&MaintenanceFromTheNews); });
    News::NewsTemplateTypes::Register();
    Offer::GUI::OfferTemplateTypes::Register();
}

// The settings popups: their template types and click actions (after the scenes' own, which the
// registry's release forgets with them) and the language flags' atlas.
void CompositionRoot::InstallSettings() {
    _installs.Call(&Social::Settings::SettingsTemplateTypes::Register, [] {});
    _installs.Set(Social::Settings::ILanguageFlagAtlas::Current, &languageFlagAtlas);
    _installs.Call(&LevelChatSwitches::Install, &LevelChatSwitches::Uninstall);
}

// The mailbox: the built-in mail of the holder's content, read by the player handler when a reward
// brings messages, the invitations' guild actions on the guild client, and the inspection's request and boss view.
void CompositionRoot::InstallMailbox() {
    ConfigAssetHolder::RegisterAuthored<Social::MailMessagesAsset>();
    _installs.Set(Players::IMailCatalogue::Current, &mailCatalogue);
    _installs.Set(Social::IMailGuild::Current, &mailGuild);
    _installs.Set(Social::IInspectGuild::Current, &inspectGuild);
    _installs.Set(UI::IInspectPlayerRequest::Current, &inspectPlayerRequest);
    _installs.Call(&InspectedBossView::Register, [] {});
}

// The gold, consumables and mystery shops: their component types for the scenes, and the single
// reward popup the mystery shop shows its rewards in.
void CompositionRoot::InstallGoldShop() {
    GoldShopTemplateTypes::Register();
    _installs.Set(Shop::IShopRewardPopup::Current, &shopRewardPopup);
    _installs.Set(GUI::Panels::ShopItemGold::GoldPackBuyer, &Shop::ShopGoldPanel::BuyFromInstance);
}

namespace {
// What hears the player handler's loads: the guild client and the tutorials' director.
void AddPlayerServices(Players::PlayerHandler& handler) {
    GuildClient::FollowPlayer(handler);
    tutorialManager.ListenForPlayer(handler);
}
}  // namespace

// The guild client: placed by the boot's content, following the player handler from the player's load, behind the lair's fragment
// requests and the guild raid level's end, with the raid quest counted for it; it hears the news
// poll's guild events and shows its badges on the notification manager.
void CompositionRoot::InstallGuild() {
    _installs.Set(App::PlayerHandlerLoader::AddPlayerServices, &AddPlayerServices);
    _installs.Set(Guild::GuildManager::RaidParticipated, &GuildClient::CountRaidParticipation);
    _installs.Set(Lair::ILairGuild::Current, &guildClient);
    _installs.Set(GUI::Panels::IGuildRaidResults::Current, &guildClient);
    _installs.Set(GUI::Entry::IGuildRaidEntry::Current, &guildClient);
    _installs.Set(Guild::IGuildNews::Current, &guildNews);
    _installs.Set(Guild::IGuildBadges::Current, &guildBadges);
    _installs.Set(Guild::GuildDonationItem::ShowBadge, &GuildDonationBadge::Show);
    _installs.Set(Guild::IGuildElementalWeek::Current, &guildElementalWeek);
}

// The rules of offers, VIP, daily quests and hints: the daily quest manager advances the player's
// quests and tells the player's upkeep which are collectable, for their badges; the loading screen
// shows a hint of the holder's catalogue that fits the player.
void CompositionRoot::InstallMetaRules() {
    _installs.Set(DailyQuests::IDailyQuestManager::Current, &dailyQuestManager);
    _installs.Set(playerUpkeep.DailyQuestCollectableHook, [](int id) { return dailyQuestManager.IsDailyQuestCollectable(id); });
    ConfigAssetHolder::RegisterAuthored<Hints::HintCollectionAsset>();
    _installs.Set(UI::ILoadingHints::Current, &loadingHints);
    _installs.Set(GUI::Entry::IBossForHireRows::Current, &bossForHireRows);
}

// The daily quest and login reward screens open the reward popups of the screens above them; the
// login rewards unlock with the tutorials' flag.
void CompositionRoot::InstallDailyScreens() {
    _installs.Set(LoginRewards::IRewardPopups::Current, &dailyRewardPopups);
    _installs.Set(playerUpkeep.DailyRewardsUnlockedHook, [] {
        UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
        return tutorials == nullptr || tutorials->DailyRewardsUnlocked();
    });
}

// The component types scene templates (units, bosses, effects, spawners, screens) may name.
void CompositionRoot::InstallTemplateTypes() {
    _installs.AtClear(&Platform::ComponentTypeRegistry::Release);
    Platform::AnimatorTemplateType::Register();
    Platform::MeshRendererTemplateType::Register();
    Units::Items::ModelDressingTemplateTypes::Register();
    BossTemplateTypes::Register();
    Gameplay::Unit::IdleAnimationTemplateTypes::Register();
    Gameplay::Unit::Movement::MovementTemplateTypes::Register();
    Gameplay::Unit::AI::AITemplateTypes::Register();
    Gameplay::Level::SpawnerTemplateTypes::Register();
    RegisterInterfaceTemplateTypes();
    Gameplay::Unit::Npc::NpcTemplateTypes::Register();
    Gameplay::Unit::Encounters::EvilBossTemplateTypes::Register();
    Gameplay::Unit::Encounters::OutpostTowerBossTemplateTypes::Register();
    Gameplay::Unit::Encounters::SoccerTemplateTypes::Register();
    Gameplay::Unit::Encounters::HammerTimeTemplateTypes::Register();
    Gameplay::Unit::Encounters::ExplosionBarrelsTemplateTypes::Register();
    Gameplay::Unit::Encounters::GeniusTemplateTypes::Register();
    Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    LightingTemplateTypes::Register();
    LevelSceneTemplateTypes::Register();
    SoundTemplateTypes::Register();
    LevelTrackerTemplates::RegisterTemplateTypes();
    Gameplay::Cutscenes::CutsceneTemplateTypes::Register();
    GUI::Panels::ChestTemplateTypes::Register();
    GUI::Panels::RaidTemplateTypes::Register();
    GUI::Panels::ResultsTemplateTypes::Register();
    GUI::Panels::InGameTemplateTypes::Register();
    Lair::Items::LairItemsTemplateTypes::Register();
    GUI::Entry::EntryTemplateTypes::Register();
    Multiplayer::MultiplayerChestCards::RegisterTemplateTypes();
    // After the interface's own: the events layer's banner replaces the interface's base one.
    EventTemplateTypes::Register();
    InertDeveloperTool::Register();
}

// Before the templates types that replace some of these (the events' banner, the chests' slider, the
// ranked screen's loading overlay and text group) register theirs.
void CompositionRoot::RegisterInterfaceTemplateTypes() {
    Platform::UI::UITemplateTypes::Register();
    UI::UITemplateTypes::Register();
    Players::PlayerTemplateTypes::Register();
    Localization::LocalizationTemplateTypes::Register();
    SceneTemplateTypes::Register();
    VipScreenTemplateTypes::Register();
    EffectTemplateTypes::Register();
    Social::AccountLinkTemplateTypes::Register();
    Social::NotificationTemplateTypes::Register();
    Social::SocialTemplateTypes::Register();
    AchievementTemplateTypes::Register();
    InterfaceWidgetTemplateTypes::Register();
    TooltipTemplateTypes::Register();
}

// The game's scenes from content: the component types and click actions their templates name, the
// scene manager's builders of the boot, boss-selection, lair, initial-tutorial and level scenes, and
// the lair's level selection behind "where to find this item".
void CompositionRoot::InstallScenes() {
    // The price confirmation (the popup handler's "PricePopup" of "popups/price") is asked now and then
    // between levels; read again in each scene that asks it, no level's release finds it left over.
    uiContent.KeepWithItsScene("popups/price", "PricePopup");
    levelSelection = LairLevelSelection{};
    _installs.Set(Lair::Items::ILevelSelection::Current, &levelSelection);
    // The item's drop list offers the passes the player's progress opens; the map's raid button
    // waits for the raid tutorial.
    _installs.Set(Lair::Items::SelectedSetDetails::PlaythroughOpen, &Lair::Items::SelectedSetDetails::PlaythroughOpenToPlayer);
    _installs.Set(GUI::WorldMap::MapNodeOpenPanel::RaidUnlocked, [] {
        UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
        return tutorials == nullptr || tutorials->RaidUnlocked();
    });
    _installs.AtClear(&UI::UIClickAction::ReleaseActions);
    _installs.AtClear(&GameScenes::Release);
    LairSocialTemplateTypes::Register();
    GameScenes::Register();
    _installs.Set(GUI::WorldMap::MapPanel::InstantiateTemplate, [](std::string_view path, Platform::Transform* parent) -> Platform::GameObject* {
        const Platform::SceneTemplate* made = GameScenes::Template(path);
        Platform::GameObject* map = made != nullptr ? made->Instantiate(parent) : nullptr;
        // The play-again tutorial's node is authored in the map's template, not beside its references.
        if (map != nullptr) Tutorials::PlayAgainTutorialReferences::LinkMapNode(*map);
        return map;
    });
}

// The account-link popups, the inspection popup they open and the guild popup it opens: their
// template types and buttons' actions, after the interface's own (forgotten with the registry and the click actions); and the
// ranked level panel's rows and play button on the world map's; the ranked top hundred's popup and lines.
void CompositionRoot::InstallAccounts() {
    _installs.Call(&Guild::GuildTemplateTypes::Register, [] {});
    _installs.Set(Ranking::IRankedLevelView::Current, &rankedLevelView);
    _installs.Call(&RankingTemplateTypes::Register, [] {});
}

namespace {
GameItemsContext itemsContext;
Gameplay::CVDebug::UnitDebugActions unitDebugActions;
GameRequestServices gameRequestServices;
Players::ErrorUtil errorPopups;
}  // namespace

// What the server connection reaches of the game: the interface's loading overlay and popups, the
// error popups, analytics, the main texts and the device identity (the clock is the events' above);
// and the maintenance the game manager declares, shown as the business-error popup that quits. A
// service installed before the game's (a test's recorder) is left in place.
void CompositionRoot::InstallRequestServices() {
    using Network::Service::RequestServices;
    const auto place = [](auto& slot, auto* service) {
        if (slot == nullptr) _installs.Set(slot, service);
    };
    place(RequestServices::LoadingOverlay, static_cast<Network::Service::ILoadingOverlay*>(&gameRequestServices));
    place(RequestServices::Popups, static_cast<Network::Service::IPopupOpener*>(&playerPopups));
    place(RequestServices::ErrorPopups, static_cast<Network::Service::IErrorPopups*>(&errorPopups));
    place(RequestServices::Analytics, static_cast<Network::Service::IAnalyticsEvents*>(&gameRequestServices));
    place(RequestServices::Texts, static_cast<Network::Service::ILocalizedTexts*>(&gameRequestServices));
    place(RequestServices::DeviceIdentity, static_cast<Network::Service::IDeviceIdentity*>(&gameRequestServices));
    _installs.Set(App::GameManager::ShowMaintenanceError,
                  [] { Players::ErrorUtil::ShowBusinessErrorPopup(Network::Service::BusinessErrors::ServerOnMaintenance, nullptr); });
}

// The badge icons the screens carry: their template types, the quest rows' and login days' badges
// and the guild badges' view of the guild client.
void CompositionRoot::InstallBadges() {
    _installs.Set(DailyQuests::IQuestBadges::Current, &questBadges);
    _installs.Set(Players::IItemBadges::Current, &itemBadges);
    _installs.Set(Notifications::IGuildBadgeState::Current, &guildBadgeState);
}

// The item rules read the player and the level through the game's context: the power-ups bought
// for the level, the running event, the badge and warning line; the power-up popup's checks of the
// level being entered (whether it offers the loot and the experience power-ups) read the level the
// world map made current.
void CompositionRoot::InstallLevelPowerUps() {
    _installs.Set(Players::PlayerItemsContext::CurrentLevelSource, &LevelPowerUpChecks::Current);
    _installs.Set(Units::Items::IItemsPlayerContext::Current, static_cast<Units::Items::IItemsPlayerContext*>(&itemsContext));
    // A passive skill's text, wherever a screen asks the catalogue entry for it, is the current boss's.
    _installs.Set(Units::PassiveSkillInfo::Describe, &Units::Items::CurrentBossPassiveDescription::Describe);
    // The developer's unit tester acts on the unit core's own rules.
    _installs.Set(Gameplay::Unit::IUnitDebugActions::Current, static_cast<Gameplay::Unit::IUnitDebugActions*>(&unitDebugActions));
}

// Ranked levels: the boss skills ask whether the level being played is ranked (by its id's type),
// and the high-score rule's score reaches the ranked HUD panel, which counts up to it.
void CompositionRoot::InstallRankedLevels() {
    _installs.Call(
        [] {
            Gameplay::Gfx::BossSkillPresentation::SetRankedLevelCheck([] {
                const Level::Level* level = Level::LevelManager::CurrentLevel;
                return level != nullptr && Players::LevelUtil::GetLevelTypeById(level->Id) == Players::LevelType::Ranked;
            });
        },
        [] { Gameplay::Gfx::BossSkillPresentation::SetRankedLevelCheck(nullptr); });
    _installs.Call(
        [] {
            Gameplay::Level::HighScoreCondition::UpdateScore = [](int) {
                if (auto* panel = GUI::Panels::InGameRankedPanel::Instance()) panel->UpdateScore();
            };
        },
        [] { Gameplay::Level::HighScoreCondition::UpdateScore = nullptr; });
}

namespace {
// The first level's skill bar seam, its icons out of the game's skill bar host, for the run.
TutorialSkillBarSeam tutorialSkillBar{levelSceneHost.SkillBarHost()};
}  // namespace

// The tutorials: the director answers the interface which features stay locked and whether a tutorial
// runs (the popups keep their order meanwhile); it forgets the player and its flags with the run. The
// first level's scene sets the tutorial's skill bar up with its level.
void CompositionRoot::InstallTutorials() {
    _installs.Set(Tutorials::TutorialManager::Current, &tutorialManager);
    _installs.Set(UI::ITutorialProgress::Current, &tutorialManager);
    _installs.Set(Level::ITutorialSkillBar::Current, &tutorialSkillBar);
    _installs.Call(&Tutorials::FirstLevelTemplateTypes::Register, [] {});
    // The first level's cutscenes call its intro's operations by name.
    _installs.Set(Gameplay::Cutscenes::CutsceneCueBinding::Methods, &CutsceneCueMethods::Find);
    _installs.Call(&Tutorials::LairTutorialTemplateTypes::Register, [] {});
    _installs.Call(&Tutorials::PvpTutorialTemplateTypes::Register, [] {});
    _installs.Set(GUI::Panels::EndGamePanelFailureInitialTutorial::FinishTutorial, &Tutorials::FirstLevelTemplateTypes::FinishTheScenesTutorial);
    _installs.Set(UI::PopupHandler::TutorialRunning, [] { return tutorialManager.Running(); });
    // Inside a tutorial the power-up popup goes on without asking about potions or lucky charms.
    _installs.Set(GUI::Panels::PowerUpPopup::TutorialRunning, [] { return tutorialManager.Running(); });
    // A lair button whose screen a tutorial teaches runs it first, while it has not been played.
    _installs.Set(UI::CVUISceneStateButton::TutorialPlayed, [](int tutorial) { return tutorialManager.HasBeenPlayed(static_cast<Tutorials::TutorialType>(tutorial)); });
    _installs.Set(UI::CVUISceneStateButton::RunTutorial, [](int tutorial) {
        if (!tutorialManager.Running()) tutorialManager.RunTutorial(static_cast<Tutorials::TutorialType>(tutorial));
    });
    // The lair's mode button asks its question first, unless a tutorial already runs.
    _installs.Set(UI::CVUISceneStateButton::MultiplayerTutorialPlayed,
                  [](int tutorial) { return tutorialManager.HasBeenPlayed(static_cast<POCO::Multiplayer::Tutorial>(tutorial)); });
    _installs.Set(UI::CVUISceneStateButton::RunMultiplayerTutorial, [](int tutorial) {
        if (!tutorialManager.Running()) tutorialManager.RunTutorial(static_cast<POCO::Multiplayer::Tutorial>(tutorial));
    });
    _installs.Set(Players::PlaythroughClientUtil::PlaythroughTutorialPlayed,
                  +[] { return tutorialManager.HasBeenPlayed(Tutorials::TutorialType::Playthrough); });
    _installs.AtClear([] { tutorialManager.Release(); });
}

}  // namespace Corvane::Game
