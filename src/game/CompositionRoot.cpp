#include "game/CompositionRoot.h"

#include <optional>

#include "app/assets/MinionTextures.h"
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexturePreload.h"
#include "screens/lair/MenuCameraPanels.h"
#include "screens/lair/RingSelectionCamera.h"
#include "app/AppUIContent.h"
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
#include "level/flow/ConfigAssetRows.h"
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
#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/PoolKinds.h"
#include "social/ConfigAssetRows.h"
#include "ui/CVUIStateMachine.h"
#include "ui/IUIContent.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/encounters/evilboss/EvilBossTemplateTypes.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossTemplateTypes.h"
#include "units/boss/skills/BossSkillAssetSource.h"
#include "units/core/Entity.h"
#include "units/core/placeables/BaitTotem.h"
#include "units/npc/ConfigAssetRows.h"
#include "units/skills/ConfigAssetRows.h"
#include "game/MenuEffectPlayer.h"
#include "game/BossControllerHandOver.h"
#include "game/LevelCutsceneServices.h"
#include "game/LevelResultStates.h"
#include "game/LevelScene.h"
#include "game/LevelSceneHost.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "game/PlayerBossBuildSource.h"
#include "platform/ui/UITemplateTypes.h"
#include "ui/UITemplateTypes.h"
#include "game/ModelVertexLighting.h"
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
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "units/boss/controllers/Boss.h"
#include "level/presentation/services/EffectVisuals.h"
#include "level/presentation/services/NpcPresentation.h"
#include "level/presentation/services/UnitPresentation.h"
#include "app/adapters/BackKeyInterface.h"
#include "app/adapters/ClassSkillsEvents.h"
#include "app/adapters/OfflineGame.h"
#include "net/service/RequestServices.h"
#include "app/adapters/PlayerPopups.h"
#include "app/assets/BundleTextures.h"
#include "app/assets/RankedVisualAssets.h"
#include "game/PlayerUpkeep.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/MinigameLevelServices.h"
#include "level/flow/scene/SoccerBallServices.h"
#include "game/HiredBossBundles.h"
#include "game/MultiplayerRewardLooks.h"
#include "game/RewardAtlases.h"
#include "screens/lair/LairPopups.h"
#include "screens/lair/LairServer.h"
#include "screens/lair/items/LairItemsTemplateTypes.h"
#include "screens/map/chests/CatalogueBoosterChests.h"
#include "screens/map/chests/ChestOpeningPopups.h"
#include "pvp/ui/MultiplayerChestCards.h"
#include "screens/map/entry/EntryTemplateTypes.h"
#include "screens/map/entry/LevelEntryPopups.h"
#include "screens/map/entry/LuckyCharmPopups.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "screens/map/chests/ChestTemplateTypes.h"
#include "screens/map/raid/RaidTemplateTypes.h"
#include "screens/map/results/DoubleRewardPopups.h"
#include "screens/map/results/ResultsTemplateTypes.h"

namespace Corvane::Game {

using Util::Alias;
using Utils::ConfigAssetHolder;

namespace {
// The death handler lives for the run, as the corpse removal expects of it.
App::LevelKillRewards killRewards;
// The interface's texts and bundles, for the run.
App::AppUIContent uiContent;
ModelVertexLighting modelLighting;
MenuEffectPlayer menuEffects;
Assets::BundleLightingAssets lightingAssets;
// The level's look and sound behind the unit, NPC, effect and boss-controller rules, for the run.
Gameplay::Gfx::UnitPresentation unitPresentation;
Gameplay::Gfx::NpcPresentation npcPresentation;
Gameplay::Gfx::EffectVisuals effectVisuals;
Gameplay::Gfx::BossControllerPresentation bossPresentation;
// The right hand of a boss is a dummy of its dressed model.
Platform::Transform* BossRightHand(Gameplay::Unit::Bosses::Boss& boss) {
    auto* switcher = boss.GetGameObject() != nullptr ? boss.GetGameObject()->GetComponentInChildren<Units::Items::ModelEquipmentSwitcher>(true) : nullptr;
    return switcher != nullptr ? switcher->GetDummyReferenceByType(Units::Items::BossDummyType::RightHand) : nullptr;
}
// The level's boss spawns build the player's bosses from its records, for the run.
PlayerBossBuildSource bossBuildSource;
BossControllerHandOver bossHandOver;
// A cutscene dresses the player's current boss on its placeholder, for the run.
LevelCutsceneServices cutsceneServices;
LevelSceneHost levelSceneHost;
LevelResultStates levelResultStates;
// What the player needs of the interface and the content above it, for the run.
App::PlayerPopups playerPopups;
App::ClassSkillsEvents classSkillsEvents;
App::BackKeyInterface backKeyInterface;
Assets::BundleTextures bundleTextures;
Assets::RankedVisualAssets rankedVisuals;
PlayerUpkeep playerUpkeep;
RewardAtlases rewardAtlases;
Lair::LairServer lairServer;
Lair::LairPopups lairPopups;
Lair::MenuCameraPanels menuCameraPanels;
Lair::RingSelectionCamera bossSelectionCamera(Lair::RingSelectionCamera::Ring::BossSelection);
Lair::RingSelectionCamera raceSelectionCamera(Lair::RingSelectionCamera::Ring::RaceSelection);
// The results panels open the chests through the popup handler.
GUI::Panels::ChestOpeningPopups chestOpeningPopups;
GUI::Panels::DoubleRewardPopups doubleRewardPopups;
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
// What the player service's offline mock reads of the running game, for the run.
App::OfflineGame offlineGame;
}  // namespace

void CompositionRoot::Install() {
    if (_installed) return;
    _installed = true;
    InstallRegistry();
    InstallHolder();
    InstallPools();
    InstallHooks();
    InstallTemplateTypes();
    InstallOfflineSeams();
}

void CompositionRoot::Uninstall() {
    Units::Items::ItemLookup::ItemTexts = nullptr;
    Units::Items::IModelVertexLighting::Current = nullptr;
    Units::Items::IMenuEffectPlayer::Current = nullptr;
    Gameplay::Unit::BossSkills::BossSkillAssetSource::Uninstall();
    Gameplay::Lighting::VertexLightingUtil::Assets = nullptr;
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::SetDefaultTemplateLoader(nullptr);
    Followers::Tooltip::TooltipHandler::LoadTemplate = nullptr;
    Followers::Tooltip::TooltipLabels::Install(nullptr, nullptr);
    Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload::CurrentBossRace = nullptr;
    Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload::LoadMinionTexture = nullptr;
    Assets::TooltipTemplates::Release();
    UninstallPresentation();
    UninstallPlayerServices();
    Alias::ForgetRegistrations();
    ConfigAssetHolder::ForgetRegistrations();
    Gameplay::Pool::Scene::ScenePool::ForgetKinds();
    Gameplay::Pool::Scene::ScenePool::Hooks = {};
    Gameplay::Pool::Scene::ScenePoolKind<Gameplay::Gfx::PoolableGFXHandler>::CurrentQuality = nullptr;
    Gameplay::Pool::GlobalPool::ForgetSlots();
    Gameplay::Pool::SetEffectPoolWarmUp(nullptr);
    Gameplay::Pool::PoolHandler::SceneUnloadEvent = nullptr;
    Gameplay::Level::LevelConditionManager::SceneUnloadEvent = nullptr;
    Gameplay::Level::LevelConditionManager::PlayerOptionalConditions = nullptr;
    Gameplay::Tasks::DeathManager::SetKillRewardHandler(nullptr);
    Util::LocalizedText::Install(nullptr);
    Gameplay::Level::NpcProjectileLauncher::Uninstall();
    if (Gameplay::Level::IBossBuildSource::Current == &bossBuildSource) Gameplay::Level::IBossBuildSource::Current = nullptr;
    if (Gameplay::Level::IBossHandOver::Current == &bossHandOver) Gameplay::Level::IBossHandOver::Current = nullptr;
    if (Level::ILevelSceneHost::Current == &levelSceneHost) Level::ILevelSceneHost::Current = nullptr;
    Level::MinigameLevelServices::Uninstall();
    Level::SoccerBallServices::Uninstall();
    if (Level::GameplaySceneConfig::ResultStates == &levelResultStates) Level::GameplaySceneConfig::ResultStates = nullptr;
    Gameplay::Unit::Bosses::IBossControllerServices::HiredBossIdSource = nullptr;
    Gameplay::Level::BossProjectileLauncher::Uninstall();
    UI::UIContent::Install(nullptr);
    if (Lair::ILairServer::Current == &lairServer) Lair::ILairServer::Current = nullptr;
    if (Lair::ILairPopups::Current == &lairPopups) Lair::ILairPopups::Current = nullptr;
    if (Gameplay::Cameras::IMenuCameraPanels::Current == &menuCameraPanels) {
        Gameplay::Cameras::IMenuCameraPanels::Current = nullptr;
    }
    if (Lair::ISelectionCamera::Current == &bossSelectionCamera) Lair::ISelectionCamera::Current = nullptr;
    if (Lair::ISelectionCamera::RaceCamera == &raceSelectionCamera) Lair::ISelectionCamera::RaceCamera = nullptr;
    if (GUI::Panels::IChestOpeningPopups::Current == &chestOpeningPopups) GUI::Panels::IChestOpeningPopups::Current = nullptr;
    if (GUI::Panels::IDoubleRewardPopups::Current == &doubleRewardPopups) GUI::Panels::IDoubleRewardPopups::Current = nullptr;
    if (GUI::Entry::ILevelEntryPopups::Current == &levelEntryPopups) GUI::Entry::ILevelEntryPopups::Current = nullptr;
    if (GUI::Entry::IHiredBossBundles::Current == &hiredBossBundles) GUI::Entry::IHiredBossBundles::Current = nullptr;
    if (GUI::WorldMap::ISinglePlayerChestRewards::Current == &multiplayerRewardLooks) {
        GUI::WorldMap::ISinglePlayerChestRewards::Current = nullptr;
    }
    if (GUI::Rewards::IMultiplayerPrizeLooks::Current == &multiplayerRewardLooks) GUI::Rewards::IMultiplayerPrizeLooks::Current = nullptr;
    GUI::Rewards::RewardIconCreator::BoosterLookup = nullptr;
    if (VIP::ILuckyCharmRefillPopups::Current == &luckyCharmPopups) VIP::ILuckyCharmRefillPopups::Current = nullptr;
    if (GUI::Panels::IBoosterChests::Current == &boosterChests) GUI::Panels::IBoosterChests::Current = nullptr;
    if (App::IMultiplayerChestCards::Current == &multiplayerChestCards) App::IMultiplayerChestCards::Current = nullptr;
    if (Network::Service::RequestServices::OfflineGame == &offlineGame) Network::Service::RequestServices::OfflineGame = nullptr;
    Platform::ComponentTypeRegistry::Release();
    _installed = false;
}

// The registry: where the bundles come from, the managers of stage S, the configuration assets in the
// order their stages load them (each row says its stages: E, the rest of A, M, or on demand only), the
// text table and the built-in resources.
void CompositionRoot::InstallRegistry() {
    Alias::SetBundleSource(&Assets::CVAssetManager::ConfigBundleFor);

    Alias::RegisterManager<Players::IPlayerHandler>();
    Alias::RegisterManager<Util::IPlayerIdentity>();
    Alias::RegisterManager<Guild::IGuildManager>();
    Alias::RegisterManager<App::IGameManager>();
    Alias::RegisterManager<Util::IServerClock>();

    // Stage E.
    Alias::Register<Configuration::MiscConfiguration>();
    Alias::Register<LoginRewards::DailyLoginRewardCollection>();
    Alias::Register<Units::SkillCollectionAsset>();
    Alias::Register<Configuration::UnitConfigurationAsset>();
    Alias::Register<Configuration::PlayerAndBossConfigurationAsset>();
    Alias::Register<Multiplayer::MultiplayerConfigAsset>();
    Alias::Register<Offer::OfferCollectionAsset>();
    Alias::Register<Units::Items::ItemCollectionAsset>();
    Alias::Register<Level::PlaythroughConfigurationAsset>();
    Alias::Register<Units::Items::AlloyConfigurationAsset>();
    Alias::Register<Multiplayer::ArchetypeCollectionAsset>();
    Alias::Register<Configuration::GuildConfigurationAsset>();
    // The rest of stage A.
    Alias::Register<Configuration::MiscColorsConfigurationAsset>();
    Alias::Register<Events::ElementalWeekAsset>();
    Alias::Register<Meta::AtlasManagerAsset>();
    Alias::Register<VIP::VipConfigAsset>();
    Alias::Register<Social::NewsAsset>();
    Alias::Register<Configuration::RankedConfigurationAsset>();
    Alias::Register<Units::MinigamesConfigurationAsset>();
    Alias::Register<ShopEvent::ShopEventConfigAsset>();
    Alias::Register<Events::EventsSettingsAsset>();
    Alias::Register<SpecialEvents::SpecialEventsAsset>();
    Alias::Register<Shop::DynamicShopSettingsAsset>();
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
    // On demand only (Cache<T>).
    Alias::Register<Configuration::LocalizationConfigurationAsset>();
    Alias::Register<Multiplayer::ChampionshipChestsAsset>();
    Alias::Register<Multiplayer::TutorialChestsAsset>();
    Alias::Register<Multiplayer::MultiplayerShopEventAsset>();
    Alias::RegisterEntry<Util::TextTable>(&Localization::LocalizationUtil::CacheMainTable);

    Alias::RegisterResource<Meta::ErrorConfig>("Misc/ErrorConfig");
}

// The asset holder: the authored files in the order they load, and what runs on every scene load.
void CompositionRoot::InstallHolder() {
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
    ConfigAssetHolder::RegisterAuthored<Minerals::Slots::MineralFragments>();
    ConfigAssetHolder::RegisterAuthored<Potions::Slots::Potions>();
    ConfigAssetHolder::RegisterAuthored<Shop::Slots::Boosts>();
    ConfigAssetHolder::RegisterAuthored<Booster::BoosterCollectionAsset>();
    ConfigAssetHolder::RegisterAuthored<DailyQuests::Slots::DailyQuests>();
    ConfigAssetHolder::RegisterAuthored<Level::Slots::GuildRaidLevels>();
    ConfigAssetHolder::RegisterAuthored<PowerUps::Slots::PowerUps>();
    ConfigAssetHolder::RegisterAuthored<Corvane::Sound::SoundListAsset>();
    ConfigAssetHolder::RegisterAuthored<Gameplay::Cutscenes::CharacterPresentationsScriptableObject>();

    ConfigAssetHolder::RegisterSceneLoadedAction(&Meta::ClearAtlasReferences);
}

// The pools: the scene pool's kinds in the order Setup builds them, the global pool's slots, and how
// effect pools are made.
void CompositionRoot::InstallPools() {
    using Gameplay::Pool::Scene::ScenePool;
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
    GlobalPool::RegisterSlot<Gameplay::Level::Slots::Loot>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::AllyGaugeGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::AllyFillingGaugeGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::AllyLineGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::AllyFillingLineGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::EnemyGaugeGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::EnemyFillingGaugeGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::EnemyLineGizmo>();
    GlobalPool::RegisterSlot<Gameplay::Gizmos::Slots::EnemyFillingLineGizmo>();

    Gameplay::Pool::SetEffectPoolWarmUp(&Gameplay::Gfx::WarmUpEffectPool);
}

// What the lower layers read of the upper ones, and the kill-reward handler.
void CompositionRoot::InstallHooks() {
    Util::LocalizedText::Install(&Localization::LocalizationUtil::MainText);

    Gameplay::Pool::Scene::ScenePool::Hooks = {&Gameplay::Level::LevelScenePool::MaxEnemiesAlive, &Global::LowQuality,
                                     &Gameplay::Level::LevelScenePool::BakeSpawnPoints};
    Gameplay::Pool::Scene::ScenePoolKind<Gameplay::Gfx::PoolableGFXHandler>::CurrentQuality = &Global::CurrentQuality;
    Gameplay::Pool::PoolHandler::SceneUnloadEvent = []() -> Callback<std::string>* {
        auto* stateMachine = Corvane::UI::CVUIStateMachine::Instance();
        return stateMachine != nullptr ? &stateMachine->OnSceneUnload : nullptr;
    };

    Gameplay::Level::LevelConditionManager::SceneUnloadEvent = Gameplay::Pool::PoolHandler::SceneUnloadEvent;
    Gameplay::Level::LevelConditionManager::PlayerOptionalConditions = []() -> const std::vector<int>* {
        auto* handler = Players::PlayerHandler::Instance();
        return handler != nullptr && handler->Player != nullptr ? &handler->Player->OptionalConditionsCompleted : nullptr;
    };

    Gameplay::Tasks::DeathManager::SetKillRewardHandler(&killRewards);
    Units::Items::ItemLookup::ItemTexts = &Units::Items::ItemTextSource::Instance();
    Units::Items::IModelVertexLighting::Current = &modelLighting;
    Units::Items::IMenuEffectPlayer::Current = &menuEffects;
    Gameplay::Unit::BossSkills::BossSkillAssetSource::Install();
    Gameplay::Lighting::VertexLightingUtil::Assets = &lightingAssets;
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::SetDefaultTemplateLoader(&Assets::HealthBarTemplates::Load);
    Followers::Tooltip::TooltipHandler::LoadTemplate = &Assets::TooltipTemplates::Load;
    Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload::CurrentBossRace = &Assets::MinionTextures::CurrentBossRace;
    Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload::LoadMinionTexture = &Assets::MinionTextures::Load;
    Followers::Tooltip::TooltipLabels::Install(&Localization::LocalizedTooltipLabels::SetValue,
                                               &Localization::LocalizedTooltipLabels::SetGroupText);
    UI::UIContent::Install(&uiContent);
    Gameplay::Level::NpcProjectileLauncher::Install();
    Gameplay::Level::IBossBuildSource::Current = &bossBuildSource;
    Gameplay::Level::IBossHandOver::Current = &bossHandOver;
    Level::ILevelSceneHost::Current = &levelSceneHost;
    Level::MinigameLevelServices::Install();
    Level::SoccerBallServices::Install();
    if (Level::GameplaySceneConfig::ResultStates == nullptr) Level::GameplaySceneConfig::ResultStates = &levelResultStates;
    LevelScene::Register();
    Gameplay::Unit::Bosses::IBossControllerServices::HiredBossIdSource = &BossControllerHandOver::BossForHireId;
    Lair::ILairServer::Current = &lairServer;
    Lair::ILairPopups::Current = &lairPopups;
    Gameplay::Cameras::IMenuCameraPanels::Current = &menuCameraPanels;
    Lair::ISelectionCamera::Current = &bossSelectionCamera;
    Lair::ISelectionCamera::RaceCamera = &raceSelectionCamera;
    GUI::Panels::IChestOpeningPopups::Current = &chestOpeningPopups;
    GUI::Panels::IDoubleRewardPopups::Current = &doubleRewardPopups;
    GUI::Entry::ILevelEntryPopups::Current = &levelEntryPopups;
    GUI::Entry::IHiredBossBundles::Current = &hiredBossBundles;
    GUI::WorldMap::ISinglePlayerChestRewards::Current = &multiplayerRewardLooks;
    GUI::Rewards::IMultiplayerPrizeLooks::Current = &multiplayerRewardLooks;
    GUI::Rewards::RewardIconCreator::BoosterLookup = &BoosterLookOf;
    VIP::ILuckyCharmRefillPopups::Current = &luckyCharmPopups;
    GUI::Panels::IBoosterChests::Current = &boosterChests;
    App::IMultiplayerChestCards::Current = &multiplayerChestCards;
    Gameplay::Level::BossProjectileLauncher::Install();
    InstallPresentation();
    InstallPlayerServices();
}

// The player's popups, upkeep, pictures, icon atlases, class-skill events and back key (again
// after a test's fake).
void CompositionRoot::InstallPlayerServices() {
    Players::IPlayerPopups::Current = &playerPopups;
    Players::IPlayerUpkeep::Current = &playerUpkeep;
    Players::IAvatarTextures::Current = &bundleTextures;
    Players::IRewardAtlases::Current = &rewardAtlases;
    classSkillsEvents.Install();
    Device::IBackKeyInterface::Current = &backKeyInterface;
    Players::IRankedVisualAssets::Current = &rankedVisuals;
    Players::PlayerHandler::ClearLevelPowerUps = [] {
        Level::LevelManager::CurrentLevelPowerUps.clear();
        Level::LevelManager::CurrentLevelPowerUpIds.clear();
    };
}

void CompositionRoot::UninstallPlayerServices() {
    if (Players::IPlayerPopups::Current == &playerPopups) Players::IPlayerPopups::Current = nullptr;
    if (Players::IPlayerUpkeep::Current == &playerUpkeep) Players::IPlayerUpkeep::Current = nullptr;
    if (Players::IAvatarTextures::Current == &bundleTextures) Players::IAvatarTextures::Current = nullptr;
    if (Players::IRewardAtlases::Current == &rewardAtlases) Players::IRewardAtlases::Current = nullptr;
    classSkillsEvents.Uninstall();
    if (Device::IBackKeyInterface::Current == &backKeyInterface) Device::IBackKeyInterface::Current = nullptr;
    Players::PlayerHandler::ClearLevelPowerUps = nullptr;
    if (Players::IRankedVisualAssets::Current == &rankedVisuals) Players::IRankedVisualAssets::Current = nullptr;
}

// The rules below the level presentation show and play through these; a test's recording fake
// replaces one for its lifetime.
void CompositionRoot::InstallPresentation() {
    Gameplay::Unit::IUnitPresentation::Current = &unitPresentation;
    Gameplay::Unit::Npc::INpcPresentation::Current = &npcPresentation;
    Gameplay::Unit::IEffectVisuals::Current = &effectVisuals;
    Gameplay::Unit::Bosses::IBossControllerServices::Install(&bossPresentation);
    cutsceneServices.Install();
    // The boss skills' presentation is installed by the level loader, with the templates of the boss
    // content; the hand it reaches is the dressed model's.
    Gameplay::Gfx::BossSkillPresentation::SetHandLookup(&BossRightHand);
}

void CompositionRoot::UninstallPresentation() {
    if (Gameplay::Unit::IUnitPresentation::Current == &unitPresentation) Gameplay::Unit::IUnitPresentation::Current = nullptr;
    if (Gameplay::Unit::Npc::INpcPresentation::Current == &npcPresentation) Gameplay::Unit::Npc::INpcPresentation::Current = nullptr;
    if (Gameplay::Unit::IEffectVisuals::Current == &effectVisuals) Gameplay::Unit::IEffectVisuals::Current = nullptr;
    if (&Gameplay::Unit::Bosses::IBossControllerServices::Current() == &bossPresentation) {
        Gameplay::Unit::Bosses::IBossControllerServices::Install(nullptr);
    }
    cutsceneServices.Uninstall();
}

// The component types scene templates (units, bosses, effects, spawners, screens) may name.
void CompositionRoot::InstallTemplateTypes() {
    Platform::AnimatorTemplateType::Register();
    Gameplay::Level::SpawnerTemplateTypes::Register();
    Platform::UI::UITemplateTypes::Register();
    UI::UITemplateTypes::Register();
    Gameplay::Unit::Npc::NpcTemplateTypes::Register();
    Gameplay::Unit::Encounters::EvilBossTemplateTypes::Register();
    Gameplay::Unit::Encounters::OutpostTowerBossTemplateTypes::Register();
    Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    GUI::Panels::ChestTemplateTypes::Register();
    GUI::Panels::RaidTemplateTypes::Register();
    GUI::Panels::ResultsTemplateTypes::Register();
    Lair::Items::LairItemsTemplateTypes::Register();
    GUI::Entry::EntryTemplateTypes::Register();
    Multiplayer::MultiplayerChestCards::RegisterTemplateTypes();
}

// The offline mock's view of the running game.
void CompositionRoot::InstallOfflineSeams() {
    Network::Service::RequestServices::OfflineGame = &offlineGame;
}

}  // namespace Corvane::Game
