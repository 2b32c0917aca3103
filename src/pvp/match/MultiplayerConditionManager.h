#pragma once

#include <memory>
#include <string>

#include "core/collections/Callback.h"
#include "core/registry/ContextStates.h"
#include "platform/engine/Component.h"
#include "pvp/match/BattleStateSlot.h"
#include "pvp/match/MultiplayerUtils.h"

namespace Corvane::Multiplayer {

// The arena's watcher of both sides' health: every frame after Setup it compares the two parties'
// health and announces the result once through the end-of-battle event (a tie is the player's win),
// which it then clears. The event and its fired flag are the running battle's, so a second battle
// starts with neither.
class MultiplayerConditionManager final : public Platform::Component {
public:
    // Subscribers run last-registered first; cleared after its one call.
    static ::Callback<bool>& OnEndGame() { return S()._onEndGame; }
    static bool MatchFinished() { return S()._matchFinished; }
    // The arena's manager (none without an arena); the arena's own, found once per battle, when the
    // arena was built before its battle began.
    static MultiplayerConditionManager* Instance();

    void Awake() override;
    // From its first frame to its disabling it hears the interface's scene unloads.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Takes the match manager's two parties: the lists themselves, so units the manager adds later
    // count, held weakly, so a battle gone before its watcher leaves it nothing to read.
    void Setup();
    void EndGame(bool youWin);
    void ClearAll();
    // A scene going away ends the watch: its parties go with it.
    void OnSceneChange(std::string sceneName);
    // Whether it watches the parties (from Setup to a scene change); a party list gone with its battle
    // is watched no more.
    bool IsWatching() const { return _watching; }

private:
    bool _watching = false;
    std::weak_ptr<const Party> _bossParty;
    std::weak_ptr<const Party> _rivalParty;
    bool _hearsSceneUnload = false;
    struct State final : Util::ContextStates::State {
        static constexpr BattleStateSlot Slot = BattleStateSlot::ConditionManager;
        ::Callback<bool> _onEndGame{1};
        bool _matchFinished = false;
        Platform::ObjectRef<MultiplayerConditionManager> _instance;
    };
    static State& S();
};

}  // namespace Corvane::Multiplayer
