#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/tasks/Task.h"
#include "pvp/match/GameType.h"

namespace Corvane::Multiplayer {

class MultiplayerInventory;

enum class SetupGameResult : int { SUCCESS = 0, DONT_HAVE_MINION_EQUIPPED = 1, DONT_HAVE_EMPTY_SLOT = 2, HAVE_TUTORIAL = 3 };

// The scene a match is fought in and its two bundles. Each arena's assets bundle is the other
// arena's folder, as the mode ships them.
struct SceneData {
    std::string SceneName;
    std::string SceneNameAssetBundle;
    std::string AssetsNameAssetBundle;
};

// The entry to a match: whether the player may play it (a team in the current formation; quick
// play warns once when every timed chest slot is taken), the refusal's popup, the arena of its type,
// and the start itself, which the game installs (asking the server for the opponents and handing
// them to the arena).
class MultiplayerGameplayUtil {
public:
    static inline const SceneData TournamentSceneData{"Arena-Championship", "scenes/multiplayertournament/scene", "scenes/multiplayerbattlefield/assets"};
    static inline const SceneData BattlefieldSceneData{"Multiplayer-Gameplay", "scenes/multiplayerbattlefield/scene", "scenes/multiplayertournament/assets"};

    struct PopupKeys {
        const char* Title;
        const char* Text;
        const char* Button;
    };

    // The match's start once it may be played (the game's: none installed, nothing starts). False
    // when it could not start (a request already out).
    static inline bool (*InnerPlayGame)(GameType type) = nullptr;

    // Clears the last results, checks, and either explains the refusal or starts the match.
    static SetupGameResult PlayGame(GameType type);
    static SetupGameResult CheckIfCanPlay(GameType type);
    // The rules themselves: the current formation's minions, the timed chests held and their slots.
    static SetupGameResult CheckIfCanPlay(GameType type, bool minionInCurrentFormation, int timedChests, int maxTimedChestSlots);
    static void OpenInformationPopup(SetupGameResult result);
    // The popup's keys for a refusal; none (null title) for any other result.
    static PopupKeys InformationPopupKeys(SetupGameResult result);
    static const SceneData& GetSceneDataByGameType(GameType type);
    static std::array<std::string, 2> GetSceneAssetBundles(GameType type);
    // The player's mode inventory asked (no player or inventory: none equipped, no formation at -1).
    static int GetNumberOfEquippedMinion();
    static bool HaveAtLeastOneMinionInEquippedFormation();
    static bool CheckIfPlayerHaveMinionEquipped();
    static bool CheckIfPlayerHaveFormationEquipped();
    static int GetFormationIndex();
    // The match's start the mode ships: the battle scene state pointed at the arena of the type and
    // its scene bundle, then, on the persistent task host, the arena's two bundles loaded and the state
    // opened; a start while one loads joins it. False when the state machine lists no battle scene
    // state or no task host runs. A load that fails ends in the bundle system's popups and opens nothing.
    static bool OpenBattleScene(GameType type);
    // The bundles' load and the state's opening once they are in (the task OpenBattleScene starts).
    static Platform::Task LoadArenaAndOpen(GameType type);
    static bool IsLoadingArena() { return _loadingArena; }
    // A battle scene asked for by a match's start, not loaded straight: its builder takes it once.
    static void RequestMatch() { _matchRequested = true; }
    static bool TakeMatchRequest() { return std::exchange(_matchRequested, false); }
    // Out of the battle scene, back to the mode's lair and its home.
    static bool ReturnToModeLair();
    // Forwards a depth change to the model camera of the choice screen open in the mode's state;
    // nothing when the mode's state is not current or holds no choice screen.
    static void ChangeCameraDepth(int depth, float cooldown);
    // The full-slots warning is armed again (a new run).
    static void Rearm() { _didNotShowFullSlotInformation = true; }

private:
    static inline bool _didNotShowFullSlotInformation = true;
    static inline bool _matchRequested = false;
    static inline bool _loadingArena = false;
};

}  // namespace Corvane::Multiplayer
