/*
 * Decides which tutorial is due, loads its template and clears up after it. Once the player is
 * loaded, the unlock flags are filled from the finished tutorials and the manager listens for UI
 * state entries and popups; an entry that has a handler starts at most one tutorial. RunTutorial
 * notes the choice, raises feature flags and passes a template to LoadAndRunTutorial, where
 * _running and _loadTicket keep out a second load or a late answer. FinishTutorial resets that
 * state so that a later entry can start the next one.
 */
#include "tutorial/engine/TutorialManager.h"

#include "player/helpers/CampaignLevel.h"

#include <algorithm>
#include <array>

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "core/collections/EnumCache.h"
#include "items/UnitRace.h"
#include "items/bosses/BossInformation.h"
#include "platform/math/Random.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"
#include "platform/device/NativeDialog.h"
#include "platform/device/StorePage.h"
#include "platform/storage/PlayerPrefs.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "items/IItemsPlayerContext.h"
#include "items/formulas/ValuesUtil.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/powerups/PowerUpLookup.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "ui/IUIContent.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "player/model/AvatarComponent.h"
#include "player/model/Player.h"
#include "units/core/queries/NearstTargetQuery.h"

namespace Corvane::Tutorials {

namespace {
using POCO::Multiplayer::Tutorial;

// `levelNumber` is the level's place in the campaign, as the requirements count it.
bool Cleared(const Players::Player& player, int levelNumber) {
    // Progression holds shipped ids, so the campaign place has to be translated before the search.
    const int levelId = Players::CampaignLevel::Id(levelNumber);
    return std::find(player.Progression.begin(), player.Progression.end(), levelId) != player.Progression.end();
}

bool Played(const Players::Player& player, Tutorial tutorial) {
    if (!player.MultiplayerData || !player.MultiplayerData->Tutorials) return false;
    const auto& played = *player.MultiplayerData->Tutorials;
    return std::find(played.begin(), played.end(), tutorial) != played.end();
}
}  // namespace

// The numbers are places in the campaign, not shipped ids; GetTutorialRequirementByLevelId
// translates entries of this kind. Places may repeat: BossForHire and Shop both fall due at 5.
std::vector<Tutorials::TutorialByLevel> TutorialManager::DefaultTutorialByLevel() {
    return {{TutorialType::ClassSkill, 1},  {TutorialType::Inventory, 2},          {TutorialType::Craft, 3},
            {TutorialType::Raid, 4},        {TutorialType::BossForHire, 5},        {TutorialType::Shop, 5},
            {TutorialType::Achievements, 6}, {TutorialType::OptionalObjectives, 7}, {TutorialType::Guild, 8},
            {TutorialType::Playthrough, 9}};
}

// An empty result means there is no template, and RunSingleplayerTutorial then stops without
// loading. A new type with a template needs its line here, or it is noted as current and nothing
// appears.
std::string_view TutorialManager::SingleplayerAsset(TutorialType type) {
    switch (type) {
        case TutorialType::ClassSkill: return "ClassSkill-Tutorial.prefab";
        case TutorialType::Inventory: return "Inventory-Tutorial.prefab";
        case TutorialType::Shop: return "Shop-Booster-Tutorial.prefab";
        case TutorialType::BossCreation: return "FirstBoss-Tutorial.prefab";
        case TutorialType::Mail: return "Mailbox-Tutorial.prefab";
        case TutorialType::Guild: return "Guild-Tutorial.prefab";
        case TutorialType::Achievements: return "Quests-Tutorial.prefab";
        case TutorialType::OptionalObjectives: return "OptionalObjectives-Tutorial.prefab";
        case TutorialType::Craft: return "Crafting-Tutorial.prefab";
        case TutorialType::BossForHire: return "PowerUp-BossForHire-Tutorial.prefab";
        case TutorialType::Raid: return "Raid-Tutorial.prefab";
        case TutorialType::GuildRaid: return "GuildRaid-Tutorial.prefab";
        case TutorialType::Playthrough: return "Playthrough-Tutorial.prefab";
        case TutorialType::ItemSkins: return "ItemSkins-Tutorial.prefab";
        case TutorialType::WorldMap: return "Play-Tutorial.prefab";
        case TutorialType::PlayAgain: return "PlayAgain-Tutorial.prefab";
        case TutorialType::DynamicSkill: return "DynamicSkill-Tutorial.prefab";
        default: return {};
    }
}

// Initial has no case: its template is loaded through TutorialType::Multiplayer in
// RunSingleplayerTutorial. None gives an empty path too, so RunMultiplayerTutorial can take it
// just to clear the current marker.
std::string TutorialManager::MultiplayerAsset(Tutorial tutorial) const {
    switch (tutorial) {
        case Tutorial::Interface: return InterfaceTutorialPath;
        case Tutorial::LoseFight: return QuickplayLoseTutorialPath;
        case Tutorial::RematchFight: return QuickplayRematchTutorialPath;
        case Tutorial::WinStreak: return WinStreakTutorialPath;
        case Tutorial::Championship: return ChampionshipTutorialPath;
        case Tutorial::QuickplaySkip: return QuickplaySkipTutorialPath;
        case Tutorial::FreeChest: return FreeCageTutorialPath;
        case Tutorial::PreInitial: return PreInitialTutorialPath;
        default: return {};
    }
}

// Dropping the earlier registration first lets this be called again without OnPlayerLoaded running
// twice for one load.
void TutorialManager::ListenForPlayer(Players::PlayerHandler& handler) {
    StopListening();
    _handler = Platform::ObjectRef<Players::PlayerHandler>(&handler);
    handler.OnPlayerLoaded.Register({this, &TutorialManager::OnPlayerLoaded});
    _listening = true;
}

// _handler stays set after the unregistering, because OnPlayerLoaded calls this first and then
// reads the handler from it.
void TutorialManager::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (Players::PlayerHandler* handler = _handler.Get()) handler->OnPlayerLoaded.Unregister({this, &TutorialManager::OnPlayerLoaded});
}

// Runs once per ListenForPlayer, since it takes its own registration off first. The flags are
// filled before _playerLoaded is set and states are listened for, so no state handler sees a
// loaded player with unfilled flags.
void TutorialManager::OnPlayerLoaded() {
    StopListening();
    Players::PlayerHandler* handler = _handler.Get();
    if (handler == nullptr || !handler->Player) return;
    _cachedHandler = handler;
    SetInitialFeatureStatus(*handler->Player);
    _playerLoaded = true;
    ListenForStates();
}

// Null until OnPlayerLoaded has succeeded, after Release, and when the handler or its player has
// gone. The pointer is borrowed from the handler, so callers fetch it anew for each event.
Players::Player* TutorialManager::CachedPlayer() const {
    Players::PlayerHandler* handler = _playerLoaded ? _cachedHandler.Get() : nullptr;
    return handler != nullptr ? handler->Player.get() : nullptr;
}

void TutorialManager::ListenForStates() {
    StopListeningForStates();
    // Popups are hooked before the state machine is looked for, so they are heard even when there
    // is none.
    ListenForPopups();
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) return;
    _machine = machine;
    machine->OnEnterStateStart.Register({this, &TutorialManager::StateEntered});
}

void TutorialManager::StopListeningForStates() {
    if (UI::CVUIStateMachine* machine = _machine.Get()) machine->OnEnterStateStart.Unregister({this, &TutorialManager::StateEntered});
    _machine.Reset();
    StopListeningForPopups();
}

void TutorialManager::ListenForPopups() {
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    // Covers the handler already listened to, and no handler before or now. For a replaced
    // handler, the lines below move the registration to the new one.
    if (handler == _popups.Get()) return;
    StopListeningForPopups();
    if (handler == nullptr) return;
    _popups = handler;
    handler->OnPopupOpened.Register({this, &TutorialManager::OnPopupOpen});
}

void TutorialManager::StopListeningForPopups() {
    if (UI::PopupHandler* handler = _popups.Get()) handler->OnPopupOpened.Unregister({this, &TutorialManager::OnPopupOpen});
    _popups.Reset();
}

void TutorialManager::StateEntered(UI::CVUIPanelType stateType) {
    // Renewed at each state entry, because PopupHandler::Instance may by then give another
    // handler, whose popups would go unheard.
    ListenForPopups();
    OnStartEnterState(static_cast<int>(stateType));
}

// Starts the boss-for-hire tutorial from the power-up popup and not from a lair entry, which is
// why ChooseLairTutorial has no line for it.
void TutorialManager::OnPopupOpen(UI::GenericConfirmationPopup* popup) {
    Players::Player* player = CachedPlayer();
    if (player == nullptr || player->FinishedBossForHireTutorial || !Cleared(*player, BossForHireTutRequirement) || popup == nullptr) return;
    if (dynamic_cast<GUI::Panels::PowerUpPopup*>(popup) == nullptr) return;
    auto* holder = Utils::ConfigAssetHolder::Instance();
    const Level::Level* level = Level::LevelManager::CurrentLevel.Get();
    if (holder == nullptr || level == nullptr) return;
    for (const auto& powerUp : PowerUps::PowerUpLookup::GetPowerUpWithPrice(*holder, level)) {
        if (!powerUp) continue;
        // Both flags start true and the validation may clear them. One power-up that lacks either
        // ends the method, so the tutorial runs only when all listed ones pass; null entries are
        // skipped, and an empty list passes.
        bool hasXp = true;
        bool hasLoot = true;
        Units::Items::ValuesUtil::ValidateIfLevelHasPowerUp(static_cast<Units::Items::LevelPowerUpKind>(static_cast<int>(powerUp->Type)), hasXp, hasLoot);
        if (!hasXp || !hasLoot) return;
    }
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->DisablePanelSortingOrder(popup);
    RunTutorial(TutorialType::BossForHire);
}


// Picks the one tutorial for a lair entry, weakest claim first: the multiplayer introduction, the
// level lines, then the world map. Having played PreInitial opens the introduction even when its
// level is not cleared.
TutorialType TutorialManager::ChooseLairTutorial(const Players::Player& player, bool initialPlayed, bool preInitialPlayed) {
    TutorialType candidate = !initialPlayed && (preInitialPlayed || Cleared(player, MultiplayerRequirement))
                                 ? TutorialType::Multiplayer
                                 : TutorialType::None;
    // Each line that holds replaces the one before it: the lowest level wins.
    const std::pair<bool, TutorialType> lines[] = {
        {!player.FinishedPlaythroughTutorial && Cleared(player, PlaythroughModeRequirement), TutorialType::Playthrough},
        {!player.FinishedGuildTutorial && Cleared(player, GuildTutRequirement), TutorialType::Guild},
        {!player.FinishedOptionalObjectivesTutorial && Cleared(player, OptionalObjTutRequirement), TutorialType::OptionalObjectives},
        {!player.FinishedQuestsTutorial && Cleared(player, QuestsTutRequirement), TutorialType::Achievements},
        {!player.FinishedShopTutorial && Cleared(player, ShopTutRequirement), TutorialType::Shop},
        {!player.FinishedRaidTutorial && Cleared(player, RaidTutRequirement), TutorialType::Raid},
        {!player.FinishedCraftingTutorial && Cleared(player, CraftTutRequirement), TutorialType::Craft},
        {!player.FinishedInventoryTutorial && Cleared(player, InventoryTutRequirement), TutorialType::Inventory},
        {!player.FinishedClassSkillTutorial && Cleared(player, ClassSkillTutRequirement), TutorialType::ClassSkill},
    };
    // With raid, craft and inventory all due, the candidate goes Raid, Craft, Inventory and ends
    // as Inventory; craft gets its turn at a later entry, once inventory is finished. The table's
    // order is the priority, so a new line belongs where its level puts it.
    for (const auto& [holds, type] : lines) {
        if (holds) candidate = type;
    }
    // Comes last to override every line above: until the world map tutorial is finished, the lair
    // offers nothing else.
    if (!player.FinishedWorldMapTutorial) candidate = TutorialType::WorldMap;
    return candidate;
}

// Joins race and pose with a hyphen. The race is the current boss's when Races holds it; no
// player, no boss or another race leads to a random pick, so two calls for the same pose can name
// different textures.
std::string TutorialManager::GetMinitonTexturePath(std::string_view pose) {
    static constexpr std::array<Units::UnitRace, 3> Races = {Units::UnitRace::Dragon, Units::UnitRace::Skeleton, Units::UnitRace::Squid};
    Units::UnitRace race = Units::UnitRace::None;
    Players::Player* player = Current != nullptr ? Current->CachedPlayer() : nullptr;
    if (player != nullptr) {
        if (const auto* boss = player->CurrentBoss()) race = boss->UnitType.Race;
    }
    if (std::find(Races.begin(), Races.end(), race) == Races.end()) {
        // The bound passed is 3, the size of Races, so this relies on Next leaving its upper bound
        // out: valid indices are 0, 1 and 2.
        race = Races[static_cast<std::size_t>(Platform::Random::Engine().Next(0, static_cast<int>(Races.size())))];
    }
    return Corvane::Utils::EnumCache<Units::UnitRace>::String(race) + "-" + std::string(pose);
}

// Without an IAvatarTextures the request is dropped and `loaded` is not called, so a caller must
// not depend on it to go on.
void TutorialManager::LoadMinionTexture(std::string_view pose, std::function<void(const std::string& texture)> loaded) {
    if (Players::IAvatarTextures* textures = Players::IAvatarTextures::Current) {
        textures->LoadTexture(std::string(TUTORIAL_ASSET_PATH), GetMinitonTexturePath(pose), std::move(loaded));
    }
}

void TutorialManager::OnStartEnterState(int stateType) {
    Players::Player* player = CachedPlayer();
    // An entry during a running tutorial is ignored, not queued; what is due is worked out afresh
    // at the next entry.
    if (player == nullptr || _running) return;
    using UI::CVUIPanelType;
    switch (static_cast<CVUIPanelType>(stateType)) {
        case CVUIPanelType::Lair: HandleLairTutorials(*player); break;
        case CVUIPanelType::LairHub: HandleLairHubTutorials(*player); break;
        case CVUIPanelType::LairBossInventory: HandleInventoryTutorials(*player); break;
        case CVUIPanelType::CharHandling: HandleCharTutorials(*player); break;
        case CVUIPanelType::LairSocialGuild: HandleGuildTutorials(*player); break;
        case CVUIPanelType::Multiplayer_LairSceneState: HandleMultiplayerLairTutorials(); break;
        case CVUIPanelType::Multiplayer_GameplaySceneState: HandleMultiplayerGameplayTutorials(); break;
        default: break;
    }
}

void TutorialManager::HandleCharTutorials(const Players::Player& player) {
    if (!player.FinishedBossCreationTutorial) RunTutorial(TutorialType::BossCreation);
}

void TutorialManager::HandleLairTutorials(Players::Player& player) {
    // SetInitialFeatureStatus opens this feature only for a finished tutorial. Clearing the level
    // opens it here as well, since the tutorial itself waits for the power-up popup.
    if (Cleared(player, BossForHireTutRequirement)) Flags.BossForHireUnlocked = true;
    const TutorialType candidate = ChooseLairTutorial(player, HasBeenPlayed(Tutorial::Initial), HasBeenPlayed(Tutorial::PreInitial));
    if (candidate != TutorialType::None) {
        RunTutorial(candidate);
        return;
    }
    // The play-again tutorial follows the playthrough tutorial run on this device, at a lair entry
    // with nothing else to teach, until it is played to its end; a player who played the playthroughs'
    // tutorial on another device is not led back into a level.
    if (player.FinishedPlaythroughTutorial && Platform::PlayerPrefs::GetInt(PlayAgainRecordKey, 0) == PlayAgainDue) {
        RunTutorial(TutorialType::PlayAgain);
        return;
    }
    // Nothing is due here, so both markers are cleared; the rating question is left for such an
    // entry and does not compete with a tutorial.
    SingleCurrentTutorial = TutorialType::None;
    MultiplayerCurrentTutorial = Tutorial::None;
    // A missing key reads as 0, not yet answered. Both answers write 1, so the question can return
    // at later entries until one is given.
    if (Platform::PlayerPrefs::GetInt(RatingAskedKey, 0) != 1 && Cleared(player, RequestRatingRequirement)) ShowRatingPopup();
}

void TutorialManager::ShowRatingPopup() {
    using Localization::LocalizationUtil;
    // The manager lives the run: the answer, however late, reaches it.
    Platform::NativeDialog::Show(std::string(RatingTitle), std::string(RatingMessage),
                                 {LocalizationUtil::MainText("RatingPopupDeny"), LocalizationUtil::MainText("RatingPopupConfirm")},
                                 [this](int button) {
                                     // Button 1 is the second label, RatingPopupConfirm, counted
                                     // from 0; any other number counts as a refusal.
                                     if (button == 1) {
                                         RatingConfirmedCallback();
                                     } else {
                                         RatingDeniedCallback();
                                     }
                                 });
}

void TutorialManager::RatingConfirmedCallback() {
    Platform::StorePage::OpenRatingPage();
    Platform::PlayerPrefs::SetInt(RatingAskedKey, 1);
}

// The record reads 0 while the key is absent, PlayAgainDue once the playthrough tutorial has been
// started, and PlayAgainPlayed from here on. The last value ends the lair's offer and keeps a
// repeated playthrough tutorial from making it due again.
void TutorialManager::RecordPlayAgainPlayed() {
    Platform::PlayerPrefs::SetInt(PlayAgainRecordKey, PlayAgainPlayed);
    Platform::PlayerPrefs::Save();
}

void TutorialManager::RatingDeniedCallback() { Platform::PlayerPrefs::SetInt(RatingAskedKey, 1); }

void TutorialManager::HandleLairHubTutorials(const Players::Player& player) {
    if (!player.FinishedClassSkillTutorial || Utils::LocalPrefsUtils::GetWarning(MinionClassesWarning)) return;
    // Recorded before the warning is shown, so it counts as given even when there is no
    // WarningHandler.
    Utils::LocalPrefsUtils::SetWarning(MinionClassesWarning);
    if (UI::WarningHandler* warnings = UI::WarningHandler::Instance()) {
        warnings->Warning(Localization::LocalizationUtil::MainText(MinionClassesWarning), MinionClassesWarningSeconds);
    }
}

void TutorialManager::HandleInventoryTutorials(const Players::Player& player) {
    if (!player.FinishedItemSkinsTutorial && Cleared(player, ItemSkinsRequirement)) RunTutorial(TutorialType::ItemSkins);
}

void TutorialManager::HandleGuildTutorials(const Players::Player& player) {
    if (!player.FinishedGuildRaidTutorial && player.FinishedGuildTutorial && player.Guild()) RunTutorial(TutorialType::GuildRaid);
}

// The list is the teaching order, and an entry runs the first tutorial not yet played. With
// Interface and LoseFight played, RematchFight comes next even if a later one is already done.
void TutorialManager::HandleMultiplayerLairTutorials() {
    for (Tutorial tutorial : {Tutorial::Interface, Tutorial::LoseFight, Tutorial::RematchFight, Tutorial::WinStreak,
                              Tutorial::Championship, Tutorial::FreeChest}) {
        if (!HasBeenPlayed(tutorial)) {
            RunTutorial(tutorial);
            return;
        }
    }
    // Loads nothing: it clears MultiplayerCurrentTutorial and leaves LastMultiplayerTutorial as it
    // was.
    RunTutorial(Tutorial::None);
}

void TutorialManager::HandleMultiplayerGameplayTutorials() {
    if (!HasBeenPlayed(Tutorial::QuickplaySkip) && HasBeenPlayed(Tutorial::Championship) &&
        Multiplayer::MultiplayerGameplayManager::CurrentGameType == Multiplayer::GameType::QUICK_PLAY) {
        RunTutorial(Tutorial::QuickplaySkip);
    }
}

// Sets the flags from what the player has finished, overwriting what they held. One tutorial can
// open several features: shop also opens boosters, crafting also recipes, and quests open
// missions, rewards and achievements. The constants are for features not tied to a finished flag
// here.
void TutorialManager::SetInitialFeatureStatus(const Players::Player& player) {
    UnlockFlags& f = Flags;
    f.ClassSkillsUnlocked = player.FinishedClassSkillTutorial;
    f.InventoryUnlocked = player.FinishedInventoryTutorial;
    f.CraftingUnlocked = player.FinishedCraftingTutorial;
    f.RaidUnlocked = player.FinishedRaidTutorial;
    f.MailUnlocked = player.FinishedMailTutorial;
    f.RecipesUnlocked = player.FinishedCraftingTutorial;
    f.ShopUnlocked = player.FinishedShopTutorial;
    f.OptionalObjectivesUnlocked = player.FinishedOptionalObjectivesTutorial;
    f.BoostersUnlocked = player.FinishedShopTutorial;
    f.BossForHireUnlocked = player.FinishedBossForHireTutorial;
    f.PlaythroughsUnlocked = player.FinishedPlaythroughTutorial;
    f.BossCreationUnlocked = true;
    f.UpgradingUnlocked = false;
    f.InscriptionUnlocked = false;
    f.RaceSkillsUnlocked = false;
    f.GuildUnlocked = player.FinishedGuildTutorial;
    f.GuildRaidUnlocked = false;
    f.MentorsUnlocked = false;
    f.FriendsUnlocked = true;
    f.LeaderboardsUnlocked = false;
    f.DailyMissionsUnlocked = player.FinishedQuestsTutorial;
    f.DailyRewardsUnlocked = player.FinishedQuestsTutorial;
    f.AchievementsUnlocked = player.FinishedQuestsTutorial;
    f.EventsUnlocked = true;
    f.GlobalWarUnlocked = false;
    f.MultiplayerUnlocked = player.FinishedMultiplayerInitialTutorial;
}

void TutorialManager::RunTutorial(TutorialType tutorialType) { RunSingleplayerTutorial(tutorialType); }

void TutorialManager::RunTutorial(Tutorial tutorial) { RunMultiplayerTutorial(tutorial); }

// Flags go up when the tutorial starts, not when it ends, so the feature it explains is open while
// it runs; they stay up if the template fails to load. The next player load goes back to the
// finished flags through SetInitialFeatureStatus.
void TutorialManager::RunSingleplayerTutorial(TutorialType type) {
    SingleCurrentTutorial = type;
    UnlockFlags& f = Flags;
    switch (type) {
        case TutorialType::ClassSkill: f.ClassSkillsUnlocked = true; break;
        case TutorialType::Inventory: f.InventoryUnlocked = true; break;
        case TutorialType::Shop: f.ShopUnlocked = f.BoostersUnlocked = true; break;
        case TutorialType::Mail: f.MailUnlocked = true; break;
        case TutorialType::Guild: f.GuildUnlocked = true; break;
        case TutorialType::Achievements:
            f.DailyMissionsUnlocked = f.DailyRewardsUnlocked = f.AchievementsUnlocked = true;
            // The login rewards open with the quests: their timer starts now.
            if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->UnlockNextDailyReward();
            break;
        case TutorialType::Craft: f.RecipesUnlocked = f.CraftingUnlocked = true; break;
        case TutorialType::Raid: f.RaidUnlocked = true; break;
        case TutorialType::Playthrough:
            f.PlaythroughsUnlocked = true;
            // A record of PlayAgainPlayed is left alone, since overwriting it would offer a
            // completed tutorial again.
            if (Platform::PlayerPrefs::GetInt(PlayAgainRecordKey, 0) != PlayAgainPlayed) Platform::PlayerPrefs::SetInt(PlayAgainRecordKey, PlayAgainDue);
            break;
        case TutorialType::Multiplayer:
            // The player-against-player introduction: its template is the manager's own setting.
            MultiplayerCurrentTutorial = Tutorial::Initial;
            // Returns right after this call, because SingleplayerAsset has no entry for
            // Multiplayer and the common path below would load nothing.
            LoadAndRunTutorial(TUTORIAL_ASSET_PATH, IntroductionTutorialPath);
            return;
        default: break;
    }
    const std::string_view asset = SingleplayerAsset(type);
    if (asset.empty()) return;
    LoadAndRunTutorial(TUTORIAL_ASSET_PATH, std::string(asset));
}

void TutorialManager::RunMultiplayerTutorial(Tutorial tutorial) {
    MultiplayerCurrentTutorial = tutorial;
    if (tutorial != Tutorial::None) LastMultiplayerTutorial = tutorial;
    const std::string asset = MultiplayerAsset(tutorial);
    // A player who gets to Interface without PreInitial on record has it reported as finished
    // here. The load below does not wait for the answer and goes ahead even when no request can be
    // sent.
    if (tutorial == Tutorial::Interface && !HasBeenPlayed(Tutorial::PreInitial)) {
        auto* service = Assets::Scripts::Service::PlayerService::Instance();
        const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        if (service != nullptr && player != nullptr) {
            // The answer may come after the run's player handler is gone: it reads whichever player lives then.
            service->FinishMultiplayerTutorial(
                player->Id, Tutorial::PreInitial,
                [] {
                    Players::Player* current = Players::PlayerHandler::CurrentPlayer();
                    if (current == nullptr) return;
                    // The multiplayer data and the list inside it may each be missing, and both
                    // must exist before the entry is added.
                    if (!current->MultiplayerData) current->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
                    auto& played = current->MultiplayerData->Tutorials;
                    if (!played) played.emplace();
                    played->push_back(Tutorial::PreInitial);
                },
                nullptr);
        }
    }
    if (asset.empty()) return;
    LoadAndRunTutorial(TUTORIAL_ASSET_PATH, asset);
}

void TutorialManager::LoadAndRunTutorial(std::string_view tutorialAssetBundle, const std::string& tutorialTemplatePath) {
    // One tutorial at a time: a second load would leave the first one's template (and its mock) behind
    // with nobody to finish it.
    if (_running) {
        Platform::Debug::LogError("TutorialManager: \"" + tutorialTemplatePath + "\" asked for while \"" + _loadingAsset + "\" runs; not loaded");
        return;
    }
    UI::IUIContent* content = UI::UIContent::Get();
    if (content == nullptr) {
        Platform::Debug::LogError("TutorialManager: no content to load the interface tutorial \"" + tutorialTemplatePath + "\" from");
        return;
    }
    // Set before LoadTemplate is called: an answer given inside that call would otherwise fail the
    // callback's checks and be dropped.
    _running = true;
    _loadingAsset = tutorialTemplatePath;
    // If this load takes ticket 1, FinishTutorial raises the counter to 2 and an answer still
    // carrying 1 is dropped. The next load takes 3, so the late answer cannot pass for its own.
    const int ticket = ++_loadTicket;
    const std::string label = std::string(tutorialAssetBundle) + "/" + tutorialTemplatePath;
    // The ticket drops an answer that comes after the run was released, the token one that comes
    // after the manager itself has gone.
    const std::weak_ptr<char> alive = _alive;
    content->LoadTemplate(std::string(tutorialAssetBundle), tutorialTemplatePath, [this, alive, ticket, label](Platform::GameObject* prototype) {
        // alive is tested first because the other conditions read members of the manager, which
        // must not be touched once it is gone.
        if (alive.expired() || ticket != _loadTicket || !_running) return;
        InterfaceTutorialScript* script = nullptr;
        Platform::GameObject* instance = nullptr;
        if (prototype != nullptr) {
            instance = Platform::Object::Instantiate(prototype);
            // Templates are kept inactive so that they do not run as they are read.
            instance->SetActive(true);
            script = instance->GetComponent<InterfaceTutorialScript>();
        }
        if (script == nullptr) {
            // A template that never comes, or comes without a script, would hold every later tutorial
            // back for the rest of the run.
            Platform::Debug::LogError("TutorialManager: the interface tutorial \"" + label +
                                      (prototype == nullptr ? "\" did not arrive" : "\" has no tutorial script on its root"));
            // _currentScript is not set yet, so FinishTutorial would leave this instance in the
            // scene.
            if (instance != nullptr) Platform::Object::Destroy(instance);
            FinishTutorial();
            return;
        }
        // Stored before RunTutorial, so that a script ending itself at once is recognised as the
        // current one.
        _currentScript = script;
        script->RunTutorial();
    });
}

// Answers from the unlock flags, so a type such as Raid counts as played from the moment
// RunSingleplayerTutorial starts it. PlayAgain and DynamicSkill are read from local records
// instead. Types without a case, such as ItemSkins and WorldMap, give false whatever the player
// has finished.
bool TutorialManager::HasBeenPlayed(TutorialType tutorialType) const {
    const UnlockFlags& f = Flags;
    switch (tutorialType) {
        case TutorialType::ClassSkill: return f.ClassSkillsUnlocked;
        case TutorialType::Inventory: return f.InventoryUnlocked;
        case TutorialType::Recipes: return f.RecipesUnlocked;
        case TutorialType::Shop: return f.ShopUnlocked;
        case TutorialType::BossCreation: return f.BossCreationUnlocked;
        case TutorialType::Mail: return f.MailUnlocked;
        case TutorialType::RaceSkills: return f.RaceSkillsUnlocked;
        case TutorialType::Guild: return f.GuildUnlocked;
        case TutorialType::DailyRewards: return f.DailyRewardsUnlocked;
        case TutorialType::Achievements: return f.AchievementsUnlocked;
        case TutorialType::OptionalObjectives: return f.OptionalObjectivesUnlocked;
        case TutorialType::GlobalWar: return f.GlobalWarUnlocked;
        case TutorialType::Craft: return f.CraftingUnlocked;
        case TutorialType::BossForHire: return f.BossForHireUnlocked;
        case TutorialType::Boosters: return f.BoostersUnlocked;
        case TutorialType::Raid: return f.RaidUnlocked;
        case TutorialType::Mentors: return f.MentorsUnlocked;
        case TutorialType::DailyMissions: return f.DailyMissionsUnlocked;
        case TutorialType::Friends: return f.FriendsUnlocked;
        case TutorialType::Leaderboards: return f.LeaderboardsUnlocked;
        case TutorialType::Events: return f.EventsUnlocked;
        case TutorialType::Upgrade: return f.UpgradingUnlocked;
        case TutorialType::PotionCraft: return f.InscriptionUnlocked;
        case TutorialType::GuildRaid: return f.GuildRaidUnlocked;
        case TutorialType::Playthrough: return f.PlaythroughsUnlocked;
        case TutorialType::Multiplayer: return f.MultiplayerUnlocked;
        case TutorialType::PlayAgain: return Platform::PlayerPrefs::GetInt(PlayAgainRecordKey, 0) == PlayAgainPlayed;
        case TutorialType::DynamicSkill: return Utils::LocalPrefsUtils::GetDynamicSkill(DynamicSkillSkillName);
        default: return false;
    }
}

// Reads the current player, not the cached one, so it does not depend on OnPlayerLoaded having
// run. No player reads as not played.
bool TutorialManager::HasBeenPlayed(Tutorial tutorial) const {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr && Played(*player, tutorial);
}

// Changes the client model only and sends no request. The search keeps a tutorial recorded again
// from being listed twice.
void TutorialManager::RecordPlayed(Tutorial tutorial) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    if (!player->MultiplayerData) player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    auto& played = player->MultiplayerData->Tutorials;
    if (!played) played.emplace();
    if (std::find(played->begin(), played->end(), tutorial) == played->end()) played->push_back(tutorial);
}

// True when a tutorial due at or before the given level is still unplayed. levelId is a shipped
// id, so the comparison relies on ids rising with the campaign place. With the default table and
// the id of place 2, ClassSkill and Inventory count; if Inventory's flag is down, the answer is
// true.
bool TutorialManager::GetTutorialRequirementByLevelId(int levelId) const {
    for (const Tutorials::TutorialByLevel& entry : TutorialByLevel) {
        if (Players::CampaignLevel::Id(entry.LevelId) <= levelId && !HasBeenPlayed(entry.TutorialType)) return true;
    }
    return false;
}

// Serves a normal end, a failed load and Release alike. Raising the ticket drops a load still
// under way, and with no script set only the state is reset.
void TutorialManager::FinishTutorial() {
    _running = false;
    _loadingAsset.clear();
    ++_loadTicket;
    SingleCurrentTutorial = TutorialType::None;
    MultiplayerCurrentTutorial = Tutorial::None;
    InterfaceTutorialScript* script = _currentScript.Get();
    // Cleared before the object is destroyed, so a ScriptGone call set off by the destruction
    // finds no match and returns.
    _currentScript.Reset();
    if (script != nullptr) {
        script->ReturnLiftedObjects();
        Platform::Object::Destroy(script->GetGameObject());
    }
}

// A script that is not the current one is taken down alone, leaving _running and the ticket
// untouched, so its late end cannot stop the tutorial now running.
void TutorialManager::FinishTutorial(InterfaceTutorialScript* script) {
    if (script == nullptr) return;
    if (script == _currentScript.Get()) {
        FinishTutorial();
        return;
    }
    script->ReturnLiftedObjects();
    Platform::Object::Destroy(script->GetGameObject());
}

// Handles a current script that goes away without FinishTutorial. The reference is dropped first,
// so the state is reset without calling into or destroying the departing script. If the state were
// left, _running would block every later load.
void TutorialManager::ScriptGone(InterfaceTutorialScript* script) {
    if (script == nullptr || script != _currentScript.Get()) return;
    _currentScript.Reset();
    FinishTutorial();
}

InterfaceTutorialScript* TutorialManager::CurrentTutorialScript() const { return _currentScript.Get(); }

// The target query keeps its own copy of the value, so changing the member alone would leave the
// two apart.
void TutorialManager::SetInitialTutorialPlaying(bool playing) {
    IsInitialTutorialPlaying = playing;
    Gameplay::Unit::Queries::NearstTargetQuery::InitialTutorialPlaying = playing;
}

// Listeners come off before _handler is cleared, since unregistering goes through it. The flags
// fall back to their defaults until another player is loaded.
void TutorialManager::Release() {
    StopListening();
    StopListeningForStates();
    _playerLoaded = false;
    _handler = Platform::ObjectRef<Players::PlayerHandler>();
    _cachedHandler.Reset();
    FinishTutorial();
    Flags = UnlockFlags{};
    // The query's copy is static and would outlast this run if left on.
    if (IsInitialTutorialPlaying) SetInitialTutorialPlaying(false);
}

}  // namespace Corvane::Tutorials
