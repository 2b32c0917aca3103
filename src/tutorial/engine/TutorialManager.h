#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/TutorialByLevel.h"
#include "tutorial/engine/TutorialType.h"
#include "ui/CVUIPanelType.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Players {
class Player;
class PlayerHandler;
}  // namespace Corvane::Players

namespace Corvane::UI {
class CVUIStateMachine;
class GenericConfirmationPopup;
class PopupHandler;
}

namespace Corvane::Tutorials {

class InterfaceTutorialScript;

// The tutorials' director for the whole run: it derives the feature-unlock flags from the player's
// finished tutorials when the player is first loaded, raises them as tutorials start, and answers the
// interface (through UI::ITutorialProgress) which features a tutorial still keeps locked. Before the
// first load every flag is down and nothing is played.
//
// It is a plain object of the composition root, so its state (the flags, Running, the current
// tutorials) belongs to it rather than to statics. It reaches the player handler only through a weak
// handle: a handler destroyed before its load is simply never heard, and Release takes the listener
// off a living handler, so a handler's load never reaches a released manager.
class TutorialManager final : public UI::ITutorialProgress {
public:
    static constexpr std::string_view TUTORIAL_ASSET_PATH = "tutorials/interfaces";

    // The levels at which tutorials, features and modes open, by their place in the campaign
    // (CampaignLevel gives the shipped level's id).
    static constexpr int ClassSkillTutRequirement = 1;
    static constexpr int InventoryTutRequirement = 2;
    static constexpr int CraftTutRequirement = 3;
    static constexpr int RaidTutRequirement = 4;
    static constexpr int BossForHireTutRequirement = 5;
    static constexpr int ShopTutRequirement = 5;
    static constexpr int QuestsTutRequirement = 6;
    static constexpr int OptionalObjTutRequirement = 7;
    static constexpr int MailTutRequirement = 8;
    static constexpr int GuildTutRequirement = 8;
    static constexpr int PlaythroughModeRequirement = 9;
    static constexpr int ItemSkinsRequirement = 9;
    static constexpr int MultiplayerRequirement = 10;
    static constexpr int RequestRatingRequirement = 10;
    static constexpr int EliteModeRequirement = 46;
    static constexpr int HeroicModeRequirement = 1046;
    static constexpr int BerserkModeRequirement = 2046;

    // The player-against-player tutorials' templates; a scene may name others.
    std::string PreInitialTutorialPath = "Pre-Multiplayer-Tutorial.prefab";
    std::string IntroductionTutorialPath = "Multiplayer-Introduction-Tutorial.prefab";
    std::string InterfaceTutorialPath = "Multiplayer-Interface-Tutorial.prefab";
    std::string QuickplayRematchTutorialPath = "Multiplayer-Quickplay-Rematch-Tutorial.prefab";
    std::string QuickplayLoseTutorialPath = "Multiplayer-Quickplay-Lose-Tutorial.prefab";
    std::string WinStreakTutorialPath = "Multiplayer-Win-Streak-Tutorial.prefab";
    std::string ChampionshipTutorialPath = "Multiplayer-Championship-Tutorial.prefab";
    std::string FreeCageTutorialPath = "Multiplayer-Free-Cage-Tutorial.prefab";
    std::string QuickplaySkipTutorialPath = "Multiplayer-Quickplay-Skip-Tutorial.prefab";

    TutorialType SingleCurrentTutorial = TutorialType::None;
    POCO::Multiplayer::Tutorial MultiplayerCurrentTutorial = POCO::Multiplayer::Tutorial::None;
    // The mode's tutorial last asked to run, kept once it ends (or its template never came): the
    // current one is cleared with it.
    POCO::Multiplayer::Tutorial LastMultiplayerTutorial = POCO::Multiplayer::Tutorial::None;

    // The feature-unlock flags; other subsystems only read them. During a run they only rise.
    struct UnlockFlags {
        bool ClassSkillsUnlocked = false;
        bool InventoryUnlocked = false;
        bool CraftingUnlocked = false;
        bool RaidUnlocked = false;
        bool MailUnlocked = false;
        bool RecipesUnlocked = false;
        bool ShopUnlocked = false;
        bool OptionalObjectivesUnlocked = false;
        bool BoostersUnlocked = false;
        bool BossForHireUnlocked = false;
        bool PlaythroughsUnlocked = false;
        bool BossCreationUnlocked = false;
        bool UpgradingUnlocked = false;
        bool InscriptionUnlocked = false;
        bool RaceSkillsUnlocked = false;
        bool GuildUnlocked = false;
        bool GuildRaidUnlocked = false;
        bool MentorsUnlocked = false;
        bool FriendsUnlocked = false;
        bool LeaderboardsUnlocked = false;
        bool DailyMissionsUnlocked = false;
        bool DailyRewardsUnlocked = false;
        bool AchievementsUnlocked = false;
        bool EventsUnlocked = false;
        bool GlobalWarUnlocked = false;
        bool MultiplayerUnlocked = false;
    };
    UnlockFlags Flags;
    // Set by the first level's scripted battle while it plays.
    bool IsInitialTutorialPlaying = false;
    // Also tells the unit simulation, whose area queries count the units that cannot be hurt then.
    void SetInitialTutorialPlaying(bool playing);

    // The run's manager, installed by the game; none in a test that installs nothing.
    static inline TutorialManager* Current = nullptr;

    std::vector<Tutorials::TutorialByLevel> TutorialByLevel = DefaultTutorialByLevel();
    static std::vector<Tutorials::TutorialByLevel> DefaultTutorialByLevel();

    // The asset a tutorial kind loads from TUTORIAL_ASSET_PATH; empty for a kind without one.
    static std::string_view SingleplayerAsset(TutorialType type);
    std::string MultiplayerAsset(POCO::Multiplayer::Tutorial tutorial) const;

    // Hears the handler's first player load; a later call moves the listener to the new handler.
    void ListenForPlayer(Players::PlayerHandler& handler);
    // The player is loaded: only the first load counts. From then on every state the state machine
    // enters may start a tutorial.
    void OnPlayerLoaded();
    // Every flag from the player's finished tutorials.
    void SetInitialFeatureStatus(const Players::Player& player);
    // The player the choices read: the one the handler of the first load holds now (a reload's new
    // player included), none before that load or once that handler has gone.
    Players::Player* CachedPlayer() const;

    // Both act on every call, also while another tutorial runs: a caller that must not start a second
    // one looks at Running first.
    void RunTutorial(TutorialType tutorialType);
    void RunTutorial(POCO::Multiplayer::Tutorial tutorial);
    bool HasBeenPlayed(TutorialType tutorialType) const;
    bool HasBeenPlayed(POCO::Multiplayer::Tutorial tutorial) const;
    // A mode tutorial the server recorded joins the current player's played list (once).
    static void RecordPlayed(POCO::Multiplayer::Tutorial tutorial);
    // Whether a tutorial of a level up to levelId (a shipped level's id; the table counts places in
    // the campaign) is still to be played (the first in table order).
    bool GetTutorialRequirementByLevelId(int levelId) const;
    // Back to idle: nothing running, no current tutorial of either family; the running script's
    // object goes.
    void FinishTutorial();
    // A script's own finish: only the script that finishes is destroyed, and only when it is the
    // running one does the manager go back to idle.
    void FinishTutorial(InterfaceTutorialScript* script);
    // A script destroyed before its finish: the manager must not stay running for it.
    void ScriptGone(InterfaceTutorialScript* script);
    InterfaceTutorialScript* CurrentTutorialScript() const;

    // The choice of a tutorial on a state entry: at most one starts, none before the player is loaded
    // or while one runs.
    void OnStartEnterState(int stateType);
    // The boss-for-hire hook: the pre-level power-up popup of a player past level 5 who has not
    // played the boss-for-hire tutorial starts it, when every power-up priced for the level makes
    // sense there. It does not look at Running.
    void OnPopupOpen(UI::GenericConfirmationPopup* popup);
    // The app-rating question, asked in the lair of a player past level 10 with no tutorial due until
    // it has been answered once on the device: any answer, a dismissal too, stores RatingAskedKey 1;
    // a yes opens the store's rating page first.
    static constexpr std::string_view RatingAskedKey = "askedForRating";
    static constexpr std::string_view RatingTitle = "Rate Tyrantfall!";
    static constexpr std::string_view RatingMessage = "Mortal! Why don't you do something decent with your time and rate our game?!";
    void ShowRatingPopup();
    void RatingConfirmedCallback();
    void RatingDeniedCallback();

    // The play-again tutorial's record, on the device (the server keeps none): due once the
    // playthroughs' tutorial has run here, played once it ends; due, a quiet lair entry runs it again.
    static constexpr std::string_view PlayAgainRecordKey = "playAgainTutorial";
    static constexpr int PlayAgainDue = 1;
    static constexpr int PlayAgainPlayed = 2;
    // The play-again tutorial played to its end: stored, it is not started again.
    static void RecordPlayAgainPlayed();
    // The skill whose mark the dynamic skill tutorial's finish leaves on the device.
    static constexpr std::string_view DynamicSkillSkillName = "WorldCup";

    // A tracker that reports what the player does after a tutorial, on an object of its own.
    template <typename T>
    static T* CreatePostTutorialEventTracker() {
        return Platform::GameObject::Create("PostTutorialEventTracker")->AddComponent<T>();
    }

    // The warning shown once per device on the lair hub once the class skills' tutorial is played.
    static constexpr std::string_view MinionClassesWarning = "WarningMinionsClasUnlocked";
    static constexpr float MinionClassesWarningSeconds = 3.0f;

    // The lair's candidate: the tutorial of the lowest cleared level still unfinished, the world map's
    // before all of them, the player-against-player introduction only when no lair tutorial is due.
    static TutorialType ChooseLairTutorial(const Players::Player& player, bool initialPlayed, bool preInitialPlayed);

    // A minion speaker's texture for a pose: "{race}-{pose}" by the loaded player's current boss, or
    // by a race drawn at random before there is one (a popup may speak before the player's load).
    static std::string GetMinitonTexturePath(std::string_view pose);
    // That texture out of the tutorials' bundle, handed on when it arrives (never, when the bundle
    // lacks it).
    static void LoadMinionTexture(std::string_view pose, std::function<void(const std::string& texture)> loaded);

    // From the start of a tutorial's load until it finishes.
    bool Running() const { return _running; }
    // The template the running tutorial loads or runs, empty when none.
    const std::string& LoadingAsset() const { return _loadingAsset; }

    // Forgets the player's handler and every flag (the run ends, or a test starts afresh).
    void Release();

    // UI::ITutorialProgress
    bool HasBeenPlayed(int tutorialType) override { return HasBeenPlayed(static_cast<TutorialType>(tutorialType)); }
    bool HasBeenPlayedMultiplayer(int tutorial) override { return HasBeenPlayed(static_cast<POCO::Multiplayer::Tutorial>(tutorial)); }
    bool InventoryUnlocked() override { return Flags.InventoryUnlocked; }
    bool GuildUnlocked() override { return Flags.GuildUnlocked; }
    bool CraftingUnlocked() override { return Flags.CraftingUnlocked; }
    bool ShopUnlocked() override { return Flags.ShopUnlocked; }
    bool RaidUnlocked() override { return Flags.RaidUnlocked; }
    bool BossForHireUnlocked() override { return Flags.BossForHireUnlocked; }
    bool GlobalWarUnlocked() override { return Flags.GlobalWarUnlocked; }
    bool DailyMissionsUnlocked() override { return Flags.DailyMissionsUnlocked; }
    bool GuildRaidUnlocked() override { return Flags.GuildRaidUnlocked; }
    bool DailyRewardsUnlocked() override { return Flags.DailyRewardsUnlocked; }
    bool TutorialRunning() const override { return Running(); }
    int CurrentMultiplayerTutorial() const override { return static_cast<int>(MultiplayerCurrentTutorial); }

private:
    void RunSingleplayerTutorial(TutorialType type);
    void RunMultiplayerTutorial(POCO::Multiplayer::Tutorial tutorial);
    void LoadAndRunTutorial(std::string_view tutorialAssetBundle, const std::string& tutorialTemplatePath);
    void StopListening();
    void HandleCharTutorials(const Players::Player& player);
    void HandleLairTutorials(Players::Player& player);
    void HandleLairHubTutorials(const Players::Player& player);
    void ListenForPopups();
    void StopListeningForPopups();
    void HandleInventoryTutorials(const Players::Player& player);
    void HandleGuildTutorials(const Players::Player& player);
    void HandleMultiplayerLairTutorials();
    // The arena's: the quick-play skip, once the championship's tutorial is played, in a quick-play match.
    void HandleMultiplayerGameplayTutorials();

    void ListenForStates();
    void StopListeningForStates();
    void StateEntered(UI::CVUIPanelType stateType);

    Platform::ObjectRef<Players::PlayerHandler> _handler;
    // The handler of the first load, not its player: a reload frees the player it held.
    Platform::ObjectRef<Players::PlayerHandler> _cachedHandler;
    bool _listening = false;
    // The state machine whose state entries choose the tutorials, from the player's first load on.
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    // Every scene brings its own popup handler: the hook moves to the one of the scene entered.
    Platform::ObjectRef<UI::PopupHandler> _popups;
    bool _running = false;
    bool _playerLoaded = false;
    std::string _loadingAsset;
    Platform::ObjectRef<InterfaceTutorialScript> _currentScript;
    // Tells a late answer of a load from one that belongs to the tutorial asked for now.
    int _loadTicket = 0;
    // A template's answer holds the manager only through this: a manager gone before its template
    // arrives is not reached.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Corvane::Tutorials
