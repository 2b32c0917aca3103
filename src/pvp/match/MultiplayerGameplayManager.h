#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ContextStates.h"
#include "core/util/PlaceholdersGroupReferences.h"
#include "net/records/pvp/Opponent.h"
#include "pvp/match/GameType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "pvp/match/BattleStateSlot.h"
#include "pvp/match/MultiplayerUtils.h"

namespace Platform {
class Scene;
}

namespace Corvane::Multiplayer {

class MultiplayerUnit;
}  // namespace Corvane::Multiplayer
namespace POCO::Multiplayer {
struct EndGameResult;
struct EndGameChampionshipResult;
struct MultiplayerData;
struct OpponentList;
}  // namespace POCO::Multiplayer
namespace Corvane::Multiplayer {

// The match being played. The match's own half (its type, the ally's name, the opponent and the
// quick-play queue, the last results) lives for the run; the battle's half (the arena's cell
// positions, the two parties, the result) is the running battle's (BattleContext), so the next battle
// starts with none of it. The end of a battle: on the end-of-battle event it keeps the result, stops
// and pauses every unit and tells the battle's report once; a match begun by the mode's entry then
// reports its result to the server once, mirrors the answer into the player's mode data and opens the
// end-of-match screen.
class MultiplayerGameplayManager {
public:
    // Where a match's result goes: the quick-play report, the championship's, or nowhere (the first
    // tutorial's win and the championship tutorial's loss).
    enum class Report { None, QuickPlay, Championship };

    static inline GameType CurrentGameType = GameType::QUICK_PLAY;
    static inline std::string AllyName;
    static inline std::shared_ptr<POCO::Multiplayer::Opponent> CurrentOpponent;
    // Quick play: the opponent a skip brings (the queue's head) and the queue.
    static inline std::shared_ptr<POCO::Multiplayer::Opponent> NextOpponent;
    static inline std::vector<std::shared_ptr<POCO::Multiplayer::Opponent>> QuickPlayOpponents;
    static inline int CurrentSlot = -1;
    static inline bool CanShowPartySlots = false;
    static inline bool CanSkip = false;
    static inline bool WonMatch = false;
    static inline int PreviousWinsToChest = 0;
    static inline int PreviousWinStreak = 0;
    static inline std::shared_ptr<POCO::Multiplayer::EndGameResult> LastQuickplayResult;
    static inline std::shared_ptr<POCO::Multiplayer::EndGameChampionshipResult> LastChampionshipResult;

    // A match begins (its entry panel opens): its result is owed to the server once.
    static void Setup();
    static bool MatchRunning() { return _matchRunning; }
    // The quick-play answer: its first opponent is fought, the rest queue up. False, changing
    // nothing, for fewer than two (no opponent for a skip to bring).
    static bool SetQuickplayOpponents(const POCO::Multiplayer::OpponentList& list);
    // A paid skip's answer: the queue's head is fought next and the new opponent joins the queue's
    // end. False, changing nothing, without a queued opponent or a new one.
    static bool QuickplaySkipped(std::shared_ptr<POCO::Multiplayer::Opponent> newOpponent);

    static Report ReportOf(GameType type, bool won);
    static void OnWonMatch();
    static void OnLostMatch(bool disableEndGamePanel);
    // Leaving the choice screen: a loss without its end screen; nothing once the match has reported.
    static void ForfeitMatch();
    // The answers mirrored into the mode data (the configured wins to a chest given).
    static void ApplyQuickPlayAnswer(bool won, const POCO::Multiplayer::EndGameResult& answer, POCO::Multiplayer::MultiplayerData& data,
                                     int winsToChest);
    static void ApplyChampionshipAnswer(bool won, const std::shared_ptr<POCO::Multiplayer::EndGameChampionshipResult>& answer);
    static void OpenEndGamePanel();
    static int GetCurrentQuickPlayWinStreak();
    static int GetCurrenNumberOfWinToGainChest();

    // The arena's cell placeholders, indexed by formation cell number; set by the arena's set-up.
    static Platform::ObjectRef<Utils::PlaceholdersGroupReferences>& Cells() { return S()._cells; }
    // The placeholder of that cell number and its position; none past the arena's used cells (another
    // player's record may name any number), nor for a placeholder gone.
    static Platform::Transform* CellPlaceholder(int cell);
    static std::optional<Platform::Vector3> CellPosition(int cell);
    static Party& BossParty() { return *S()._bossParty; }
    static Party& RivalParty() { return *S()._rivalParty; }
    // The two lists themselves, held weakly by whoever takes them for the battle: they go with the
    // battle that owns them.
    static std::weak_ptr<const Party> BossPartyList() { return S()._bossParty; }
    static std::weak_ptr<const Party> RivalPartyList() { return S()._rivalParty; }
    // A set-up unit joins the player's party for the player's team, else the rival party.
    static void Add(MultiplayerUnit& unit);
    // The choice screen's models: each formation slot's, and the opponent's.
    using Models = std::vector<Platform::ObjectRef<Platform::GameObject>>;
    static void AddUnitToSlot(int slot, Platform::GameObject& model);
    // None for a slot that has no models.
    static const Models* GetUnitsOfSlot(int slot);
    static void AddUnitToOpponents(Platform::GameObject& model);
    static const Models& OpponentIndices() { return S()._opponentIndices; }
    // The battle's result once it has ended (true: the player won).
    static std::optional<bool> Result() { return S()._result; }
    // Subscribes the end of the battle to the end-of-battle event (once per battle).
    static void WatchEndGame();
    static void Handle_EndGame(bool won);
    // The next scene's load, that is, leaving the battle's: the end of the battle is heard no more.
    static void OnSceneLoaded(Platform::Scene& scene);
    static void Release();

private:
    static void SendReport(bool won, bool disableEndGamePanel);
    static inline bool _matchRunning = false;
    static inline bool _reported = false;
    static inline int _sceneLoadedSubscription = 0;

    struct State final : Util::ContextStates::State {
        static constexpr BattleStateSlot Slot = BattleStateSlot::GameplayManager;
        Platform::ObjectRef<Utils::PlaceholdersGroupReferences> _cells;
        std::shared_ptr<Party> _bossParty = std::make_shared<Party>();
        std::shared_ptr<Party> _rivalParty = std::make_shared<Party>();
        std::map<int, Models> _partyBySlot;
        Models _opponentIndices;
        std::optional<bool> _result;
    };
    static State& S();
};

}  // namespace Corvane::Multiplayer
