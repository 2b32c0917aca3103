#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ContextStates.h"
#include "net/records/pvp/Opponent.h"
#include "platform/math/Vector3.h"
#include "pvp/match/BattleStateSlot.h"
#include "pvp/match/MultiplayerUtils.h"

namespace Corvane::Multiplayer {

class MultiplayerUnit;

// The match being played. The match's own half (the ally's name, the opponent) lives for the run;
// the battle's half (the arena's cell positions, the two parties, the result) is the running battle's
// (BattleContext), so the next battle starts with none of it. The end of a battle: on the
// end-of-battle event it keeps the result, stops and pauses every unit and tells the battle's report
// once.
class MultiplayerGameplayManager {
public:
    static inline std::string AllyName;
    static inline std::shared_ptr<POCO::Multiplayer::Opponent> CurrentOpponent;

    // The arena's cell positions, by formation cell number.
    static std::vector<Platform::Vector3>& Cells() { return S()._cells; }
    // The position of that cell number; none past the arena's cells (another player's record may name
    // any number).
    static std::optional<Platform::Vector3> CellPosition(int cell);
    static Party& BossParty() { return S()._bossParty; }
    static Party& RivalParty() { return S()._rivalParty; }
    // A set-up unit joins the player's party for the player's team, else the rival party.
    static void Add(MultiplayerUnit& unit);
    // The battle's result once it has ended (true: the player won).
    static std::optional<bool> Result() { return S()._result; }
    // Subscribes the end of the battle to the end-of-battle event (once per battle).
    static void WatchEndGame();
    static void Handle_EndGame(bool won);
    static void Release();

private:
    struct State final : Util::ContextStates::State {
        static constexpr BattleStateSlot Slot = BattleStateSlot::GameplayManager;
        std::vector<Platform::Vector3> _cells;
        Party _bossParty;
        Party _rivalParty;
        std::optional<bool> _result;
    };
    static State& S();
};

}  // namespace Corvane::Multiplayer
