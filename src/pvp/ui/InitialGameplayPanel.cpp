/*
 * Prepares a match when its opening panel appears and chooses the state that follows. Opening
 * resets the shared match settings, and once it finishes a coroutine fills the pool, narrows those
 * settings by game type and branches. The first tutorial match goes straight to the gameplay
 * state; other types first obtain an opponent through LoadOpponent and then open the lair state.
 * Results travel through the static members of the match manager, and _answer tells the coroutine
 * how the loading ended. Without an opponent the player is sent back to the mode's lair.
 */
#include "pvp/ui/InitialGameplayPanel.h"

#include "core/registry/Alias.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/service/PlayerService.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/TutorialChestsAsset.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Multiplayer {

using Manager = MultiplayerGameplayManager;

void InitialGameplayPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    Manager::Setup();
    // These are the permissive defaults; ChooseCorrectState only ever switches them off, so they
    // have to be set before it starts.
    Manager::CanSkip = true;
    Manager::CanShowPartySlots = true;
}

void InitialGameplayPanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    StartCoroutine(ChooseCorrectState());
}

Platform::Task InitialGameplayPanel::ChooseCorrectState() {
    co_yield MultiplayerPool::Setup();
    const GameType type = Manager::CurrentGameType;
    // A tournament match cannot be skipped but keeps its party slots, while the three tutorial
    // types lose both.
    if (type == GameType::TOURNAMENT) Manager::CanSkip = false;
    if (type == GameType::TUTORIAL_INITIAL || type == GameType::TUTORIAL_QUICKPLAY || type == GameType::TUTORIAL_TOURNAMENT) {
        Manager::CanSkip = false;
        Manager::CanShowPartySlots = false;
    }
    if (type == GameType::TUTORIAL_INITIAL) {
        // The first tutorial match has no choice screen: its two teams stand, then the battle opens.
        co_yield MultiplayerSceneConfig::SetupInitialTutorial();
        UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
        UI::CVUIState* root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
        // OpenSubstate is tried once a frame until it succeeds. The root is read afresh after each
        // wait, since the holder's initial state may have changed in between, and a null root ends
        // the loop.
        while (root != nullptr && !root->OpenSubstate(UI::CVUIPanelType::Multiplayer_GameplayState)) {
            co_yield nullptr;
            root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
        }
        // The loop ends either with the state opened or with no root left, so a null root here
        // means that the battle never opened.
        if (root == nullptr) {
            Platform::Debug::LogError("match: the arena has no state to open the tutorial match's battle in; back to the mode's lair");
            MultiplayerGameplayUtil::ReturnToModeLair();
            co_return;
        }
        // No choice screen takes the loading screen away for this match.
        if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->StartRemoveLoadingScreen();
        co_return;
    }
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Manager::AllyName = player != nullptr ? player->Name : std::string();
    // Waits until _answer is settled: 1 means the opponent data is in the manager, -1 that there
    // is none to fight.
    co_yield LoadOpponent();
    if (_answer < 0) {
        MultiplayerGameplayUtil::ReturnToModeLair();
        co_return;
    }
    UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    UI::CVUIState* root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    while (root != nullptr && !root->OpenSubstate(UI::CVUIPanelType::Multiplayer_LairState)) {
        co_yield nullptr;
        root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    }
}

// Wraps the authored team of the current tutorial in an Opponent record, the same form the service
// delivers, so the manager holds it like any other opponent. Returns null when the team or its
// formation is missing, which LoadOpponent turns into -1.
std::shared_ptr<POCO::Multiplayer::Opponent> InitialGameplayPanel::TutorialOpponent() {
    if (Util::Alias::Get<TutorialChestsAsset>() == nullptr) Util::Alias::Cache<TutorialChestsAsset>();
    const auto teams = Util::Alias::Get<TutorialChestsAsset>();
    const UI::ITutorialProgress* progress = UI::ITutorialProgress::Current;
    // Without a progress object, tutorial value 0 is looked up.
    const auto tutorial = static_cast<POCO::Multiplayer::Tutorial>(progress != nullptr ? progress->CurrentMultiplayerTutorial() : 0);
    const TutorialTeam* team = teams != nullptr ? teams->GetOponnentByTutorial(tutorial) : nullptr;
    // Authored content: a tutorial without its opponent has no match to fight.
    if (team == nullptr || team->Formation == nullptr) {
        Platform::Debug::LogError("match: no opponent team for tutorial " + std::to_string(static_cast<int>(tutorial)) + "; back to the mode's lair");
        return nullptr;
    }
    auto opponent = std::make_shared<POCO::Multiplayer::Opponent>();
    opponent->Name = team->Name;
    auto data = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    data->Minions.emplace(team->Minions);
    data->Formations.emplace().push_back(team->Formation);
    auto equipped = std::make_shared<POCO::Multiplayer::EquippedFormation>();
    // The equipped entry has to agree with the rest of the record: its id is that of the single
    // formation added above, and its slot 0 is the one CurrentFormationSlot selects below.
    equipped->FormationId = team->Formation->Id;
    equipped->SlotId = 0;
    auto& cells = equipped->MinionAtCells.emplace();
    for (const auto& cell : team->MinionAtCells) {
        // Each placement is copied into a new object, so changing one during the match leaves the
        // authored team as it was. Null placements are left out.
        if (cell != nullptr) cells.push_back(std::make_shared<POCO::Multiplayer::MinionAtCell>(*cell));
    }
    data->EquippedFormations.emplace().push_back(equipped);
    data->CurrentFormationSlot = 0;
    opponent->MultiplayerData = data;
    return opponent;
}

Platform::Task InitialGameplayPanel::LoadOpponent() {
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        _answer = -1;
        co_return;
    }
    // Zero means still waiting. It is set before any request goes out, so an answer that comes
    // back at once is not overwritten.
    _answer = 0;
    // Opponents of an earlier match are removed first, so a failed load cannot leave one of them
    // in place.
    Manager::CurrentOpponent.reset();
    Manager::NextOpponent.reset();
    Manager::QuickPlayOpponents.clear();
    Platform::ObjectRef<InitialGameplayPanel> self(this);
    // Tutorial opponents come from authored content, so the answer is known at once and no request
    // is made. The initial tutorial does not get this far.
    if (Manager::CurrentGameType == GameType::TUTORIAL_QUICKPLAY || Manager::CurrentGameType == GameType::TUTORIAL_TOURNAMENT) {
        Manager::CurrentOpponent = TutorialOpponent();
        _answer = Manager::CurrentOpponent != nullptr ? 1 : -1;
        co_return;
    }
    if (Manager::CurrentGameType == GameType::TOURNAMENT) {
        service->GetChampionshipOpponent(player->Id, [self](const std::shared_ptr<POCO::Multiplayer::Opponent>& opponent) {
            // The panel may be gone when the answer arrives; the callback then returns without
            // touching the manager.
            InitialGameplayPanel* panel = self.Get();
            if (panel == nullptr) return;
            // An opponent without multiplayer data counts as no opponent, so the answer becomes
            // -1.
            Manager::CurrentOpponent = opponent != nullptr && opponent->MultiplayerData != nullptr ? opponent : nullptr;
            panel->_answer = Manager::CurrentOpponent != nullptr ? 1 : -1;
        }, nullptr);
    } else {
        // Every type not handled above takes this path. It needs both a list and its acceptance by
        // the manager; either one failing gives -1.
        service->GetQuickPlayOpponent(player->Id, [self](const std::shared_ptr<POCO::Multiplayer::OpponentList>& list) {
            InitialGameplayPanel* panel = self.Get();
            if (panel == nullptr) return;
            panel->_answer = list != nullptr && Manager::SetQuickplayOpponents(*list) ? 1 : -1;
        }, nullptr);
    }
    while (_answer == 0) co_yield nullptr;
}

}  // namespace Corvane::Multiplayer
