/*
 * Decides the battle by polling both parties' health and tells the subscribers of the
 * end-of-battle event. Setup starts the watch, Update tests it each frame, and EndGame raises the
 * finished flag that stops further tests. The flag, the event and the instance live in the
 * battle's state, while the watch itself belongs to the component.
 */
#include "pvp/match/MultiplayerConditionManager.h"

#include "platform/engine/Object.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Multiplayer {

MultiplayerConditionManager::State& MultiplayerConditionManager::S() { return BattleContext::StateOf<State>(); }

MultiplayerConditionManager* MultiplayerConditionManager::Instance() {
    if (S()._instance.Get() == nullptr) S()._instance = Platform::Object::FindObjectOfType<MultiplayerConditionManager>();
    return S()._instance.Get();
}

void MultiplayerConditionManager::Awake() { S()._instance = this; }

void MultiplayerConditionManager::Start() {
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) {
        machine->OnSceneUnload.Register(Gameplay::Callbacks::Action<std::string>(this, &MultiplayerConditionManager::OnSceneChange));
        // Remembered so that OnDisable unregisters only what was registered, and only once.
        _hearsSceneUnload = true;
    }
}

void MultiplayerConditionManager::OnDisable() {
    if (!_hearsSceneUnload) return;
    _hearsSceneUnload = false;
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) {
        machine->OnSceneUnload.Unregister(Gameplay::Callbacks::Action<std::string>(this, &MultiplayerConditionManager::OnSceneChange));
    }
}

void MultiplayerConditionManager::OnSceneChange(std::string) { ClearAll(); }

void MultiplayerConditionManager::OnDestroy() {
    if (S()._instance.Get() == this) S()._instance.Reset();
}

void MultiplayerConditionManager::Setup() {
    _bossParty = MultiplayerGameplayManager::BossPartyList();
    _rivalParty = MultiplayerGameplayManager::RivalPartyList();
    _watching = true;
}

void MultiplayerConditionManager::ClearAll() {
    _watching = false;
    _bossParty.reset();
    _rivalParty.reset();
}

void MultiplayerConditionManager::Update() {
    if (!_watching || S()._matchFinished) return;
    // Locking keeps both lists alive for the length of this check; if either is gone, no result is
    // given.
    const std::shared_ptr<const Party> boss = _bossParty.lock();
    const std::shared_ptr<const Party> rival = _rivalParty.lock();
    if (boss == nullptr || rival == nullptr) return;
    const int a = MultiplayerUtils::GetPartyHealth(*boss);
    const int b = MultiplayerUtils::GetPartyHealth(*rival);
    // With health 12 against 0 the player wins, with 0 against 5 the player loses; while both are
    // at 1 or more the battle goes on.
    if (a >= 1 && b <= 0) {
        EndGame(true);
    } else if (a <= 0 && b >= 1) {
        EndGame(false);
    } else if (a <= 0 && b <= 0) {
        // Both sides fall in the same frame: the player wins.
        EndGame(true);
    }
}

void MultiplayerConditionManager::EndGame(bool youWin) {
    // Raised before the call, so a subscriber that asks MatchFinished already gets true.
    S()._matchFinished = true;
    S()._onEndGame.Call(youWin);
    S()._onEndGame.Clear();
}

}  // namespace Corvane::Multiplayer
