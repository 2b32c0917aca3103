#include "pvp/ui/InitialGameplayPanel.h"

#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/service/PlayerService.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"

namespace Corvane::Multiplayer {

using Manager = MultiplayerGameplayManager;

void InitialGameplayPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    Manager::Setup();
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
        while (root != nullptr && !root->OpenSubstate(UI::CVUIPanelType::Multiplayer_GameplayState)) {
            co_yield nullptr;
            root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
        }
        if (root == nullptr) {
            Platform::Debug::LogError("match: the arena has no state to open the tutorial match's battle in; back to the mode's lair");
            MultiplayerGameplayUtil::ReturnToModeLair();
        }
        co_return;
    }
    if (type == GameType::TUTORIAL_QUICKPLAY || type == GameType::TUTORIAL_TOURNAMENT) {
        Platform::Debug::LogError("match: the mode's tutorial battles are not built; back to the mode's lair");
        MultiplayerGameplayUtil::ReturnToModeLair();
        co_return;
    }
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Manager::AllyName = player != nullptr ? player->Name : std::string();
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

Platform::Task InitialGameplayPanel::LoadOpponent() {
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        _answer = -1;
        co_return;
    }
    _answer = 0;
    Manager::CurrentOpponent.reset();
    Manager::NextOpponent.reset();
    Manager::QuickPlayOpponents.clear();
    Platform::ObjectRef<InitialGameplayPanel> self(this);
    if (Manager::CurrentGameType == GameType::TOURNAMENT) {
        service->GetChampionshipOpponent(player->Id, [self](const std::shared_ptr<POCO::Multiplayer::Opponent>& opponent) {
            InitialGameplayPanel* panel = self.Get();
            if (panel == nullptr) return;
            Manager::CurrentOpponent = opponent != nullptr && opponent->MultiplayerData != nullptr ? opponent : nullptr;
            panel->_answer = Manager::CurrentOpponent != nullptr ? 1 : -1;
        }, nullptr);
    } else {
        service->GetQuickPlayOpponent(player->Id, [self](const std::shared_ptr<POCO::Multiplayer::OpponentList>& list) {
            InitialGameplayPanel* panel = self.Get();
            if (panel == nullptr) return;
            panel->_answer = list != nullptr && Manager::SetQuickplayOpponents(*list) ? 1 : -1;
        }, nullptr);
    }
    while (_answer == 0) co_yield nullptr;
}

}  // namespace Corvane::Multiplayer
