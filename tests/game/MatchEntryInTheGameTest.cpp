// A match's start on what the game installs and ships: the arena opened for a match asks the server
// for the opponents once, its choice screen stands both teams as battle units, a skip short of its
// soul-stone price offers the rest for rubies and goes once they are bought, a second press while one skip waits sends nothing, the price is paid once
// the server answered (even when the arena went meanwhile, as the server took it), and play hands the
// very models on show to the battle; the teams on show face each other and the units keep that facing,
// a skip unloads what the skipped team left unused, and the arena's preview stands both teams' models.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/util/PlaceholdersGroupReferences.h"
#include "game/GameScenes.h"
#include "game/ArenaScene.h"
#include "core/pools/scene/ScenePool.h"
#include "game/BattleOutcome.h"
#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/shop/BuyCoinsResult.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Label.h"
#include "platform/audio/PlaylistController.h"
#include "platform/ui/Widget.h"
#include "platform/log/LogSink.h"
#include "platform/ui/TouchDriver.h"
#include "net/records/pvp/EndGameResult.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "platform/input/Keyboard.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "platform/storage/PlayerPrefs.h"
#include "pvp/match/MultiplayerCameraController.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "pvp/config/MinionGameData.h"
#include "platform/assets/UnusedAssets.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUnit.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/assets/AssetBundle.h"
#include "pvp/ui/ChooseTeamMinion.h"
#include "pvp/ui/ChooseTeamMinionGrid.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/match/LifeBar.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "pvp/ui/StatUI.h"
#include "platform/math/Mathf.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialScript.h"
#include "support/ArenaTeams.h"
#include "support/LevelPlayFixture.h"
#include "support/HeldTemplateContent.h"
#include "support/PipelineEnvironment.h"
#include "support/ShippedContentWithout.h"
#include "platform/assets/SceneTemplate.h"
#include "ui/IUIContent.h"
#include "ui/CVUIBackButton.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace {

using namespace Corvane;
using Game::ArenaScene;
using Multiplayer::GameType;
using Multiplayer::MultiplayerGameplayChooseScreen;
using Manager = Multiplayer::MultiplayerGameplayManager;
namespace Records = POCO::Multiplayer;

std::shared_ptr<Records::Opponent> Named(const std::string& name, int firstId) {
    auto opponent = std::make_shared<Records::Opponent>();
    opponent->Name = name;
    opponent->MultiplayerData = TestSupport::ArenaTeam({{2, 201}, {2, 201}, {4, 401}}, {6, 7, 8}, firstId);
    return opponent;
}

UI::GenericConfirmationPopup* ShownPopup(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        UI::PopupHandler* popups = UI::PopupHandler::Instance();
        UI::GenericConfirmationPopup* popup = popups != nullptr ? popups->CurrentPopup() : nullptr;
        if (popup != nullptr && !popups->IsAnimating()) return popup;
        Platform::Engine::Step(0.016666668f);
    }
    return nullptr;
}

class MatchEntryInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        ArenaScene::Register();
        ASSERT_TRUE(TestSupport::CacheArenaConfiguration());
        Game::BattleOutcome::Reset();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        handler->Player->Id = "p1";
        handler->Player->Name = "Returning";
        handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 4}, 1);
        const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
        ASSERT_NE(config, nullptr);
        handler->Player->MultiplayerInventory = Multiplayer::MultiplayerInventory::GetMultiplayerMinions(
            handler->Player->MultiplayerData, config->MaxFormationSlots, config->FormationCells);
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Multiplayer::MultiplayerPool::Setup());
        for (int frame = 0; frame < 120 && !Multiplayer::MultiplayerPool::IsInitialized(); ++frame) Step(1, RunnerDt);
        ASSERT_TRUE(Multiplayer::MultiplayerPool::IsInitialized());
    }
    void TearDown() override {
        // Out of the arena first, as the game leaves it: the battle and its context go with the scene.
        Platform::SceneManager::LoadScene("Empty");
        Step(2, RunnerDt);
        Manager::CurrentOpponent.reset();
        Manager::NextOpponent.reset();
        Manager::QuickPlayOpponents.clear();
        Platform::PlayerPrefs::DeleteKey(Multiplayer::MultiplayerCameraController::ZoomKey);
        Multiplayer::MultiplayerPool::Release();
        Network::Service::RequestHandler::UrlPrefix.clear();
        Platform::Engine::Reset();
        ::Assets::Scripts::Service::PlayerService::ResetInstance();
        env.Stop();
        LevelPlayFixture::TearDown();
    }

    // The arena opened as a match's start opens it, its opponents answered, until both teams stand.
    // whileLoading sees the screen on each frame before both teams stand; it ends the wait by
    // answering true.
    MultiplayerGameplayChooseScreen* OpenTheChoiceScreen(const std::function<bool(MultiplayerGameplayChooseScreen&)>& whileLoading = {}) {
        Manager::CurrentGameType = GameType::QUICK_PLAY;
        Multiplayer::MultiplayerGameplayUtil::RequestMatch();
        EXPECT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
        for (int frame = 0; frame < 300 && transport->SentCount() == 0; ++frame) Step(1, RunnerDt);
        EXPECT_EQ(transport->SentCount(), 1u);
        if (transport->SentCount() != 1u) return nullptr;
        EXPECT_NE(UrlOf(0).find("api/multiplayer/get_quick_play_opponent"), std::string::npos) << UrlOf(0);
        Records::OpponentList list;
        list.Opponents = std::vector{Named("Kessa", 11), Named("Dorn", 21), Named("Ilse", 31)};
        transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list), 0));
        MultiplayerGameplayChooseScreen* screen = nullptr;
        for (int frame = 0; frame < 900; ++frame) {
            Step(1, RunnerDt);
            screen = Platform::Object::FindObjectOfType<MultiplayerGameplayChooseScreen>();
            if (screen != nullptr && screen->TeamsLoaded()) break;
            if (screen != nullptr && whileLoading && whileLoading(*screen)) return nullptr;
        }
        EXPECT_TRUE(screen != nullptr && screen->TeamsLoaded());
        return screen != nullptr && screen->TeamsLoaded() ? screen : nullptr;
    }
    void AnswerTheSkip(std::size_t request, const std::string& name) {
        transport->Answer(request, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(*Named(name, 41)), 0));
        for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Step(1, RunnerDt);
        Step(2, RunnerDt);
    }
    // A quick-play match entered, then the arena's preview of both teams started on it: the entry's
    // own request stays unanswered, so no choice screen stands models beside the preview's, and the
    // preview's ask for the opponents is the second request.
    void StartThePreview() {
        Manager::CurrentGameType = GameType::QUICK_PLAY;
        Multiplayer::MultiplayerGameplayUtil::RequestMatch();
        ASSERT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
        for (int frame = 0; frame < 300 && transport->SentCount() == 0; ++frame) Step(1, RunnerDt);
        ASSERT_EQ(transport->SentCount(), 1u);
        Multiplayer::MultiplayerSceneConfig* arena = Multiplayer::MultiplayerSceneConfig::Instance();
        for (int frame = 0; frame < 300 && (arena == nullptr || !arena->IsReady()); ++frame) {
            Step(1, RunnerDt);
            arena = Multiplayer::MultiplayerSceneConfig::Instance();
        }
        ASSERT_TRUE(arena != nullptr && arena->IsReady());
        arena->StartCoroutine(arena->ChooseScreenSetup(Multiplayer::MultiplayerPool::MultiplayerUnitTemplate()));
        Step(1, RunnerDt);
        ASSERT_EQ(transport->SentCount(), 2u);
    }
    // Steps, within 300 frames, until the battle's condition manager watches: the battle has begun.
    const Multiplayer::MultiplayerConditionManager* UntilTheBattleWatches() {
        const auto* conditions = Multiplayer::MultiplayerConditionManager::Instance();
        for (int frame = 0; frame < 300 && !(conditions != nullptr && conditions->IsWatching()); ++frame) {
            Step(1, RunnerDt);
            conditions = Multiplayer::MultiplayerConditionManager::Instance();
        }
        return conditions;
    }
    std::string UrlOf(std::size_t request) const { return transport->SentAt(request).Data().Url; }
    // The shipped buy popup, handed over when the test lets it arrive.
    bool HoldTheBuyPopup(TestSupport::HeldTemplateContent& content) {
        auto buy = Platform::SceneTemplate::Load("bundles/popups/buyremainingcurrency", "BuyRemainingCurrencyPopup");
        EXPECT_TRUE(buy) << buy.Error;
        if (!buy) return false;
        buyPopup = buy.Asset;
        content.Templates["BuyRemainingCurrencyPopup"] = buy.Asset->Prototype();
        UI::UIContent::Install(&content);
        return true;
    }
    // The mode's shipped confirmation popup, the leave warning, handed over when the test lets it arrive.
    bool HoldTheLeaveWarning(TestSupport::HeldTemplateContent& content) {
        auto confirmation = Platform::SceneTemplate::Load("bundles/popups/multiplayergenericconfirmation", "MultiplayerGenericConfirmationPopup");
        EXPECT_TRUE(confirmation) << confirmation.Error;
        if (!confirmation) return false;
        leaveWarning = confirmation.Asset;
        content.Templates["MultiplayerGenericConfirmationPopup"] = confirmation.Asset->Prototype();
        UI::UIContent::Install(&content);
        return true;
    }
    bool PopupsClosed(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            UI::PopupHandler* popups = UI::PopupHandler::Instance();
            if (popups == nullptr || (popups->CurrentPopup() == nullptr && !popups->IsAnimating())) return true;
            Step(1, RunnerDt);
        }
        return false;
    }
    static std::string NameOf(const std::shared_ptr<Records::Opponent>& opponent) {
        return opponent != nullptr && opponent->Name ? *opponent->Name : "-";
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    std::shared_ptr<Platform::SceneTemplate> buyPopup;
    std::shared_ptr<Platform::SceneTemplate> leaveWarning;
};

TEST_F(MatchEntryInTheGameTest, TheChoiceScreenSkipsOnceForItsPriceAndHandsTheModelsOnShowToTheBattle) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(transport->SentCount(), 1u) << "the opponents were asked for once";
    EXPECT_EQ(screen->ShownAllies().size(), 4u);
    ASSERT_NE(screen->OpponentModels(screen->ShownOpponent().get()), nullptr);
    EXPECT_EQ(NameOf(screen->ShownOpponent()), "Kessa");
    EXPECT_EQ(screen->OpponentModels(screen->ShownOpponent().get())->size(), 3u);
    // League 1, level 1, no buffs: the shipped archetypes' base health 90, 160, 100 and 80 give
    // 72, 128, 80 and 64 on the minion curve; Kessa's two of 160 and one of 80 give 320.
    EXPECT_EQ(screen->AllyHealth(), 72 + 128 + 80 + 64);
    EXPECT_EQ(screen->OpponentHealth(), 128 + 128 + 64);
    // The teams' health bars show the same totals, full: the player's on the left, the opponent's on
    // the right, drawn from its side.
    ASSERT_NE(screen->LeftLifeBar.Get(), nullptr);
    ASSERT_NE(screen->RightLifeBar.Get(), nullptr);
    EXPECT_EQ(screen->LeftLifeBar->CurrentHp(), 72 + 128 + 80 + 64);
    EXPECT_EQ(screen->RightLifeBar->CurrentHp(), 128 + 128 + 64);
    EXPECT_FLOAT_EQ(screen->LeftLifeBar->LifeFill(), 1.0f);
    EXPECT_FLOAT_EQ(screen->RightLifeBar->LifeFill(), 1.0f);
    EXPECT_TRUE(screen->RightLifeBar->InvertBar);
    ASSERT_NE(screen->LifeBarContainer.Get(), nullptr);
    EXPECT_FLOAT_EQ(screen->LifeBarContainer->LocalPosition().y, -147.0f) << "the health row's place on the open screen";

    // League 1: the base price, 10 soul stones.
    EXPECT_EQ(MultiplayerGameplayChooseScreen::GetSkipCost(1), 10);
    EXPECT_EQ(MultiplayerGameplayChooseScreen::GetSkipCost(4), 55) << "10 + 5 x 3 x 6 / 2";
    {
        // Short of the price: the rest is offered through the shipped buy popup; declined, nothing is
        // bought, no skip goes, and the offer leaves nothing open to hold the screen.
        TestSupport::HeldTemplateContent content;
        ASSERT_TRUE(HoldTheBuyPopup(content));
        handler->Player->SetSoulStones(9);
        screen->Handle_SkipButton();
        content.Arrive();
        UI::GenericConfirmationPopup* offer = ShownPopup(120);
        UI::UIContent::Install(nullptr);
        ASSERT_NE(offer, nullptr) << "short of the price: the rest is offered";
        EXPECT_EQ(content.Asked, std::vector<std::string>{"popups/buyremainingcurrency/BuyRemainingCurrencyPopup"});
        offer->Cancel();
        EXPECT_TRUE(PopupsClosed(60)) << "a declined offer closes";
        EXPECT_EQ(transport->SentCount(), 1u) << "declined: nothing bought, no skip";
        EXPECT_FALSE(screen->IsSkipping());
        EXPECT_EQ(handler->Player->SoulStones(), 9);
    }

    handler->Player->SetSoulStones(30);
    screen->Handle_SkipButton();
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_NE(UrlOf(1).find("api/multiplayer/skip_quick_play"), std::string::npos) << UrlOf(1);
    screen->Handle_SkipButton();
    screen->Handle_PlayButton();
    EXPECT_EQ(transport->SentCount(), 2u) << "a second press while the skip waits";
    EXPECT_FALSE(screen->IsLoadingUnits()) << "no hand-over while a skip runs";
    EXPECT_EQ(handler->Player->SoulStones(), 30) << "nothing paid before the answer";
    const Records::Opponent* skipped = screen->ShownOpponent().get();
    AnswerTheSkip(1, "Tamsin");
    EXPECT_EQ(handler->Player->SoulStones(), 20);
    for (int frame = 0; frame < 300 && (screen->IsSkipping() || NameOf(screen->ShownOpponent()) != "Dorn"); ++frame) Step(1, RunnerDt);
    EXPECT_EQ(screen->Skips(), 1);
    EXPECT_EQ(NameOf(screen->ShownOpponent()), "Dorn");
    EXPECT_EQ(screen->OpponentModels(skipped), nullptr) << "the skipped opponent's models went";

    // The models on show: battle units of the unit template, set up on the choice screen with their
    // side, each carrying a shipped model of the minions' models bundle, standing under their cells'
    // placeholders and handed to the match's slots and opponents; none in a party before play.
    std::set<const Multiplayer::MultiplayerUnit*> onShow;
    const auto* slotModels = Manager::GetUnitsOfSlot(screen->CurrentSlot());
    ASSERT_NE(slotModels, nullptr) << "the shown slot's models are the match's";
    std::set<const Platform::GameObject*> ofTheSlot;
    for (const auto& model : *slotModels) ofTheSlot.insert(model.Get());
    std::set<const Platform::GameObject*> ofTheOpponents;
    for (const auto& model : Manager::OpponentIndices()) ofTheOpponents.insert(model.Get());
    const auto* cells = Manager::Cells().Get();
    ASSERT_NE(cells, nullptr);
    for (const auto* side : {&screen->ShownAllies(), screen->OpponentModels(screen->ShownOpponent().get())}) {
        for (const auto& model : *side) {
            const Multiplayer::MultiplayerUnit* unit = model.Unit.Get();
            ASSERT_NE(unit, nullptr);
            EXPECT_TRUE(unit->IsSetUp()) << "set up as it was made";
            EXPECT_EQ(unit->BasicComponents.Unit.Team, model.Team) << "on its side";
            EXPECT_EQ(unit->GetMinion(), model.Minion);
            ASSERT_NE(unit->ModelInstance(), nullptr);
            EXPECT_NE(unit->ModelInstance()->GetComponent<Multiplayer::MultiplayerModelInfo>(), nullptr) << "a shipped minion model";
            EXPECT_EQ(unit->ModelInstance()->GetTransform().Parent(), unit->GetTransform()) << "the unit carries the model";
            EXPECT_EQ(unit->GetTransform()->Parent(), cells->Placeholders[static_cast<std::size_t>(model.CellIndex)].Get()) << "on its cell";
            EXPECT_EQ(unit->GetGameObject()->Layer(), Platform::LayerMask::NameToLayer("3DUI")) << "drawn by the model camera";
            EXPECT_EQ(unit->ModelInstance()->Layer(), Platform::LayerMask::NameToLayer("3DUI")) << "its model with it";
            const auto& registered = model.Team == Gameplay::Unit::Teams::PlayerTeam ? ofTheSlot : ofTheOpponents;
            EXPECT_EQ(registered.count(unit->GetGameObject()), 1u) << "registered with the match's slot or opponents";
            onShow.insert(unit);
        }
    }
    EXPECT_EQ(onShow.size(), 7u);
    EXPECT_EQ(Manager::BossParty().size(), 0u);
    EXPECT_EQ(Manager::RivalParty().size(), 0u);
    screen->Handle_PlayButton();
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_NE(conditions, nullptr);
    EXPECT_TRUE(conditions->IsWatching()) << "the battle started";
    ASSERT_EQ(Manager::BossParty().size(), 4u);
    ASSERT_EQ(Manager::RivalParty().size(), 3u);
    std::set<const Multiplayer::MultiplayerUnit*> fighting;
    for (const auto* party : {&Manager::BossParty(), &Manager::RivalParty()}) {
        for (const auto& unit : *party) {
            ASSERT_NE(unit.Get(), nullptr);
            fighting.insert(unit.Get());
            EXPECT_EQ(unit->GetTransform()->Parent(), nullptr) << "off its cell's placeholder";
            EXPECT_EQ(unit->GetGameObject()->Layer(), Platform::LayerMask::NameToLayer("Entity")) << "on the battle's layer";
            EXPECT_EQ(unit->ModelInstance()->Layer(), Platform::LayerMask::NameToLayer("Entity")) << "its model with it";
        }
    }
    EXPECT_EQ(fighting, onShow) << "the units on show are the battle's units";
}

// The screen holds each unit it makes weakly through the unit's set-up frames: one destroyed while it
// is being set up is left out, and the rest of the team stands, shows and fights without it.
TEST_F(MatchEntryInTheGameTest, AUnitDestroyedWhileTheScreenSetsItUpIsLeftOutAndTheRestStandAndFight) {
    Platform::ObjectRef<Platform::GameObject> destroyed;
    bool caught = false;
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen([&](MultiplayerGameplayChooseScreen& loading) {
        const Platform::Transform* pool = loading.ModelPoolParent.Get();
        if (caught || pool == nullptr) return false;
        for (std::size_t i = 0; i < pool->ChildCount(); ++i) {
            auto* unit = pool->GetChild(i)->GetGameObject()->GetComponent<Multiplayer::MultiplayerUnit>();
            if (unit == nullptr || unit->IsSetUp()) continue;
            destroyed = unit->GetGameObject();
            Platform::Object::Destroy(unit->GetGameObject());
            caught = true;
            break;
        }
        return false;
    });
    ASSERT_TRUE(caught) << "a unit was caught in its set-up";
    ASSERT_NE(screen, nullptr) << "the screen loaded on";
    EXPECT_EQ(destroyed.Get(), nullptr);
    ASSERT_EQ(screen->CurrentSlot(), 0) << "the first unit made is the first slot's, the one shown";
    ASSERT_EQ(screen->ShownAllies().size(), 3u) << "the slot's four minions but the one destroyed";
    const auto* slot = Manager::GetUnitsOfSlot(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->size(), 3u) << "the match's slot holds the set-up ones only";
    for (const auto& model : screen->ShownAllies()) {
        ASSERT_NE(model.Unit.Get(), nullptr);
        EXPECT_TRUE(model.Unit->IsSetUp());
    }
    screen->Handle_PlayButton();
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_TRUE(conditions != nullptr && conditions->IsWatching()) << "the battle started";
    EXPECT_EQ(Manager::BossParty().size(), 3u);
    EXPECT_EQ(Manager::RivalParty().size(), 3u);
}

// Each model on show stands on a marker effect of its side, lent from the screen's four a side: the
// slot's and the opponent's as they show, the skipped opponent's given back, and none carried into
// the battle.
TEST_F(MatchEntryInTheGameTest, EachModelOnShowStandsOnItsSidesMarkerAndNoneGoesIntoTheBattle) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->AllyParticleTemplate.Get(), nullptr);
    ASSERT_NE(screen->OpponentParticleTemplate.Get(), nullptr);
    const auto expectMarkers = [screen](const char* when) {
        const auto* opponents = screen->OpponentModels(screen->ShownOpponent().get());
        ASSERT_NE(opponents, nullptr) << when;
        std::set<const Platform::GameObject*> markers;
        for (const auto* side : {&screen->ShownAllies(), opponents}) {
            for (const auto& model : *side) {
                const Platform::GameObject* marker = screen->MarkerOf(model.Object());
                ASSERT_NE(marker, nullptr) << when << ": a model of cell " << model.CellIndex << " without its marker";
                EXPECT_TRUE(marker->ActiveSelf()) << when;
                EXPECT_EQ(marker->GetTransform().Parent(), &model.Object()->GetTransform()) << when << ": under its model";
                EXPECT_EQ(marker->GetTransform().LocalPosition(), Platform::Vector3(0.0f, 0.0f, 0.0f)) << when;
                markers.insert(marker);
            }
        }
        EXPECT_EQ(markers.size(), screen->ShownAllies().size() + opponents->size()) << when << ": one marker each";
    };
    expectMarkers("on opening");
    const auto* skippedModels = screen->OpponentModels(screen->ShownOpponent().get());
    ASSERT_NE(skippedModels, nullptr);
    std::vector<Platform::ObjectRef<Platform::GameObject>> skippedMarkers;
    for (const auto& model : *skippedModels) skippedMarkers.emplace_back(screen->MarkerOf(model.Object()));
    handler->Player->SetSoulStones(30);
    screen->Handle_SkipButton();
    AnswerTheSkip(1, "Tamsin");
    for (int frame = 0; frame < 300 && (screen->IsSkipping() || NameOf(screen->ShownOpponent()) != "Dorn"); ++frame) Step(1, RunnerDt);
    ASSERT_EQ(NameOf(screen->ShownOpponent()), "Dorn");
    // Its models arrive one at a time; each stands on its marker as it comes.
    const auto arrived = [screen] {
        const auto* models = screen->OpponentModels(screen->ShownOpponent().get());
        return models != nullptr && models->size() == 3u &&
               std::all_of(models->begin(), models->end(), [](const auto& model) { return model.Object() != nullptr; });
    };
    for (int frame = 0; frame < 300 && !arrived(); ++frame) Step(1, RunnerDt);
    ASSERT_TRUE(arrived());
    Step(1, RunnerDt);
    for (const auto& marker : skippedMarkers) {
        ASSERT_NE(marker.Get(), nullptr) << "the skipped opponent's markers are given back, not destroyed with its models";
    }
    expectMarkers("after the skip");
    screen->Handle_PlayButton();
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_TRUE(conditions != nullptr && conditions->IsWatching()) << "the battle started";
    for (const auto* party : {&Manager::BossParty(), &Manager::RivalParty()}) {
        for (const auto& unit : *party) {
            ASSERT_NE(unit.Get(), nullptr);
            EXPECT_EQ(screen->MarkerOf(unit->ModelInstance()), nullptr) << "no marker goes into the battle";
            for (const auto& marker : skippedMarkers) {
                EXPECT_NE(marker->GetTransform().Parent(), &unit->ModelInstance()->GetTransform());
            }
        }
    }
}

// A skip slides the opponents' column, the skip button and the opponent's name 1000 to the right
// over a quarter of a second while the server answers and the next team loads, and back after.
TEST_F(MatchEntryInTheGameTest, ASkipSlidesTheOpponentsSideOutOfSightUntilTheNextTeamStands) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->MoveMagnitude, 1000);
    struct Slid {
        const char* Name;
        Platform::Transform* Widget;
        float Home;
    };
    std::vector<Slid> widgets;
    ASSERT_NE(screen->SkipButton.Get(), nullptr);
    ASSERT_NE(screen->OpponentNameLabel.Get(), nullptr);
    for (auto [name, widget] : {std::pair{"the opponents' column", screen->OpponentsParty.Get()},
                                std::pair{"the skip button", &screen->SkipButton->GetTransform()},
                                std::pair{"the opponent's name", &screen->OpponentNameLabel->GetGameObject()->GetTransform()}}) {
        ASSERT_NE(widget, nullptr) << name;
        widgets.push_back({name, widget, widget->LocalPosition().x});
    }
    handler->Player->SetSoulStones(30);
    screen->Handle_SkipButton();
    ASSERT_EQ(transport->SentCount(), 2u);
    Step(30, RunnerDt);
    for (const Slid& slid : widgets) EXPECT_FLOAT_EQ(slid.Widget->LocalPosition().x, slid.Home + 1000.0f) << slid.Name << " out while the server answers";
    AnswerTheSkip(1, "Tamsin");
    for (int frame = 0; frame < 300 && screen->IsSkipping(); ++frame) Step(1, RunnerDt);
    ASSERT_FALSE(screen->IsSkipping());
    Step(30, RunnerDt);
    for (const Slid& slid : widgets) EXPECT_FLOAT_EQ(slid.Widget->LocalPosition().x, slid.Home) << slid.Name << " back once the next team stands";
    EXPECT_EQ(NameOf(screen->ShownOpponent()), "Dorn");
}

// The hand-over slides the screen's rows out of sight over half a second (the line-ups sideways, the
// slot chooser up, the teams' health bars down, the bottom and top rows off their edges), then, with
// the teams placed, fades the backdrop out over a quarter of a second as the battle opens.
TEST_F(MatchEntryInTheGameTest, TheHandOverSlidesTheScreensRowsAwayAndFadesItsBackdropAsTheBattleOpens) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    struct Slide {
        const char* Name;
        Platform::Transform* Widget;
        bool AlongX;
        float To;
    };
    const Slide slides[] = {{"the allies' line-up", screen->AlliesParty.Get(), true, -1443.0f},
                            {"the opponents' line-up", screen->OpponentsParty.Get(), true, 1443.0f},
                            {"the slot chooser", screen->SlotChooser.Get(), false, 200.0f},
                            {"the health bars", screen->LifeBarContainer.Get(), false, -54.0f},
                            {"the bottom row", screen->BottomContainer.Get(), false, -285.0f},
                            {"the top row", screen->TopContainer.Get(), false, 464.0f}};
    for (const Slide& slide : slides) {
        ASSERT_NE(slide.Widget, nullptr) << slide.Name;
        EXPECT_NE(slide.AlongX ? slide.Widget->LocalPosition().x : slide.Widget->LocalPosition().y, slide.To) << slide.Name << " in place before";
    }
    ASSERT_NE(screen->Background.Get(), nullptr);
    EXPECT_EQ(screen->Background->Alpha(), 1.0f);
    screen->Handle_PlayButton();
    Step(6, RunnerDt);
    EXPECT_EQ(screen->Background->Alpha(), 1.0f) << "the backdrop stays while the teams are placed";
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_TRUE(conditions != nullptr && conditions->IsWatching()) << "the battle started";
    Step(30, RunnerDt);
    for (const Slide& slide : slides) {
        EXPECT_FLOAT_EQ(slide.AlongX ? slide.Widget->LocalPosition().x : slide.Widget->LocalPosition().y, slide.To) << slide.Name;
    }
    EXPECT_EQ(screen->Background->Alpha(), 0.0f);
}

// A player who finished the first tutorial in this run has only the essential configuration cached
// and may go to a match without ever opening the team screen, whose loader caches the minions'
// catalogue: the choice screen caches it itself before it loads the models.
TEST_F(MatchEntryInTheGameTest, WithoutTheMinionsCatalogueCachedTheChoiceScreenCachesItAndStandsBothTeams) {
    // The configuration bundles open, as the start-up leaves them, the catalogue not cached.
    ASSERT_TRUE(Corvane::Assets::CVAssetManager::OpenConfigurationBundles());
    Util::Alias::Set<Multiplayer::Slots::Minions>(nullptr);
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(Util::Alias::Get<Multiplayer::Slots::Minions>(), nullptr);
    EXPECT_EQ(screen->ShownAllies().size(), 4u);
    ASSERT_NE(screen->OpponentModels(screen->ShownOpponent().get()), nullptr);
    EXPECT_EQ(screen->OpponentModels(screen->ShownOpponent().get())->size(), 3u);
}

// Without the match entry's content the arena cannot show the match it was opened for: the error is
// logged naming the template, no opponent is asked for, and the game's error popup shows over the
// arena, its OK taking the player back to the mode's lair.
TEST_F(MatchEntryInTheGameTest, WithoutTheMatchEntrysContentTheErrorPopupShowsAndItsOkGoesBackToTheModeLair) {
    Platform::GameObject* machineObject = Platform::GameObject::Create("StateMachine");
    Platform::Object::DontDestroyOnLoad(machineObject);
    machineObject->AddComponent<UI::CVUIStateMachine>()->DebugOn = true;
    TestSupport::ShippedContentWithout content({"scenes/arena/MatchEntry.json"});
    ASSERT_TRUE(content.Taken()) << content.Missing();
    Platform::LogSink::Clear();
    Manager::CurrentGameType = GameType::QUICK_PLAY;
    Multiplayer::MultiplayerGameplayUtil::RequestMatch();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
    for (int frame = 0; frame < 600 && env.Services.Popups.empty(); ++frame) Step(1, RunnerDt);
    ASSERT_EQ(env.Services.Popups.size(), 1u) << "the player is told";
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "\"scenes/arena/MatchEntry\""));
    EXPECT_EQ(Platform::Object::FindObjectOfType<MultiplayerGameplayChooseScreen>(), nullptr);
    const auto& popup = env.Services.Popups[0];
    ASSERT_FALSE(env.Services.TextsLoaded) << "the fixture's texts are not loaded: the popup speaks plain English";
    EXPECT_EQ(popup.Title, "Error!");
    EXPECT_EQ(popup.Text, "Something went wrong. Please try again.");
    EXPECT_EQ(popup.Button, "OK");
    Step(10, RunnerDt);
    EXPECT_EQ(transport->SentCount(), 0u) << "no opponent is asked for a match that cannot be shown";
    EXPECT_FALSE(Platform::LogSink::Contains("Multiplayer_LairSceneState")) << "the way back waits for the player";
    env.Services.Press(0);
    const auto askedForTheModeLair = [] { return Platform::LogSink::Contains("Multiplayer_LairSceneState"); };
    for (int frame = 0; frame < 120 && !askedForTheModeLair(); ++frame) Step(1, RunnerDt);
    EXPECT_TRUE(askedForTheModeLair()) << "OK asks the state machine for the mode's lair";
    EXPECT_FALSE(Platform::LogSink::Contains("Quitting game!"));
}

// Without the content's references of the mode's first-fight tutorials the error is logged and the
// match's entry makes them itself, pointed at the choice screen's fight and skip as the content's are.
TEST_F(MatchEntryInTheGameTest, WithoutTheContentsFirstFightReferencesTheErrorIsLoggedAndTheMadeOnesHoldTheFightAndTheSkip) {
    TestSupport::ShippedContentWithout content({"scenes/arena/MultiplayerFirstFightTutorialReferences.json"});
    ASSERT_TRUE(content.Taken()) << content.Missing();
    Platform::LogSink::Clear();
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "ArenaMatchEntry:"));
    const auto found = Platform::Object::FindObjectsOfType<Tutorials::MultiplayerFirstFightTutorialReferences>();
    ASSERT_EQ(found.size(), 1u);
    ASSERT_NE(found[0]->ChooseFightButton.Get(), nullptr);
    ASSERT_NE(found[0]->ChooseSkipButton.Get(), nullptr);
    EXPECT_EQ(found[0]->ChooseFightButton->GetGameObject(), screen->PlayButton.Get());
    EXPECT_EQ(found[0]->ChooseSkipButton->GetGameObject(), screen->SkipButton.Get());
}

// The arena camera on the choice screen takes the choice's view and holds still; the battle's own
// view then is a change, so the zoom the player left the last battle at comes back with it.
TEST_F(MatchEntryInTheGameTest, TheChoiceScreenHoldsTheCameraOnItsViewAndTheBattleTakesTheStoredZoom) {
    Platform::PlayerPrefs::SetFloat(Multiplayer::MultiplayerCameraController::ZoomKey, 0.8f);
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    auto* input = Platform::Object::FindObjectOfType<Multiplayer::MultiplayerCameraInput>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->Controller, nullptr);
    ASSERT_GE(input->Configs.size(), 2u);
    Step(2, RunnerDt);
    EXPECT_FALSE(input->CanMove()) << "the choice screen holds the camera still";
    EXPECT_FLOAT_EQ(input->Controller->Zoom, input->Configs[1].Zoom) << "the choice's view, not the stored zoom";
    const float turned = input->Controller->Position;
    input->TransformHandler(Platform::Vector2(900, 300), Platform::Vector2(300, 900), Platform::Vector2(1200, 1200));
    Step(2, RunnerDt);
    EXPECT_FLOAT_EQ(input->Controller->Position, turned) << "a drag turns nothing while the teams are chosen";

    screen->Handle_PlayButton();
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_TRUE(conditions != nullptr && conditions->IsWatching()) << "the battle started";
    Step(2, RunnerDt);
    EXPECT_TRUE(input->CanMove()) << "the battle hands the camera to the player";
    EXPECT_FLOAT_EQ(input->Controller->Zoom, 0.8f) << "the stored zoom";
}

TEST_F(MatchEntryInTheGameTest, TheShippedModelCameraRisesOnceOpenIsLoweredUnderTheLeaveWarningAndDropsAsTheScreenCloses) {
    // The boot scene's state machine, which keeps the arena's interface root as the current scene's.
    Platform::GameObject* machine = Platform::GameObject::Create("StateMachine");
    Platform::Object::DontDestroyOnLoad(machine);
    machine->AddComponent<UI::CVUIStateMachine>();
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    Platform::Camera* camera = screen->Camera3D.Get();
    ASSERT_NE(camera, nullptr) << "the shipped screen has its model camera";
    EXPECT_TRUE(Platform::LayerMask(camera->cullingMask).Contains(Platform::LayerMask::NameToLayer("3DUI")));
    // The arena's interface root is the mode's default state, where the mode's switch looks.
    ASSERT_NE(UI::CVUIStateMachine::CurrentSceneState(), nullptr);
    EXPECT_EQ(UI::CVUIStateMachine::CurrentSceneState()->Type, UI::CVUIPanelType::Multiplayer_DefaultState);
    for (int frame = 0; frame < 180 && camera->depth != 3; ++frame) Step(1, RunnerDt);
    EXPECT_EQ(camera->depth, 3) << "raised a second after the opening";
    // Through the mode's switch, as what opens above the screen calls it.
    Multiplayer::MultiplayerGameplayUtil::ChangeCameraDepth(1, 0.1f);
    Step(10, RunnerDt);
    EXPECT_EQ(camera->depth, 1);
    Multiplayer::MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.2f);
    Step(15, RunnerDt);
    EXPECT_EQ(camera->depth, 3);

    // The shipped leave warning: the models go under it while it shows and come back once it is refused.
    TestSupport::HeldTemplateContent content;
    ASSERT_TRUE(HoldTheLeaveWarning(content));
    handler->Player->MultiplayerData->WinStreak = 2;
    screen->CustomBack();
    content.Arrive();
    UI::GenericConfirmationPopup* question = ShownPopup(120);
    UI::UIContent::Install(nullptr);
    ASSERT_NE(question, nullptr);
    Step(10, RunnerDt);
    EXPECT_EQ(camera->depth, 1) << "under the leave warning";
    question->Cancel();
    EXPECT_TRUE(PopupsClosed(60));
    Step(15, RunnerDt);
    EXPECT_EQ(camera->depth, 3) << "the warning refused";

    // Closing drops it at once; neither a change still waiting nor one asked after raises it again.
    Multiplayer::MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.5f);
    screen->StartClosingPanel();
    EXPECT_EQ(camera->depth, -1);
    Multiplayer::MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
    Step(60, RunnerDt);
    EXPECT_EQ(camera->depth, -1);
}

// A long press on a card's skill shows the arena's shipped skill tooltip and puts the model camera
// under it (depth 1) a tenth of a second after the press; letting go removes the tooltip and raises
// the camera back to 3 a tenth later.
TEST_F(MatchEntryInTheGameTest, ASkillsLongPressOnTheChoiceScreenShowsItsTooltipOverTheLoweredModelCameraAndLettingGoRaisesIt) {
    Platform::GameObject* machine = Platform::GameObject::Create("StateMachine");
    Platform::Object::DontDestroyOnLoad(machine);
    machine->AddComponent<UI::CVUIStateMachine>();
    for (const auto& minion : *handler->Player->MultiplayerData->Minions) minion->ActiveSkillAssets = {"MinionFireball", "MinionHealingAura"};
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    Platform::Camera* camera = screen->Camera3D.Get();
    ASSERT_NE(camera, nullptr);
    for (int frame = 0; frame < 180 && camera->depth != 3; ++frame) Step(1, RunnerDt);
    ASSERT_EQ(camera->depth, 3);
    Multiplayer::ChooseTeamMinion* entry = screen->PartyUI->Entry(0);
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(entry->MinionInfoReferences.ActiveSkills.empty());
    Multiplayer::GUI::MinionSkillUI* skill = entry->MinionInfoReferences.ActiveSkills[0].Get();
    ASSERT_NE(skill, nullptr);
    Followers::Tooltip::TooltipHandler* tooltips = Followers::Tooltip::TooltipHandler::Instance();
    ASSERT_NE(tooltips, nullptr) << "the arena ships its tooltip handler";
    ASSERT_NE(tooltips->MultiplayerSkillTooltipTemplate.Get(), nullptr) << "the skill tooltip arrived while the teams loaded";
    skill->LongClickStart();
    Step(2, RunnerDt);
    EXPECT_EQ(camera->depth, 3) << "not before a tenth of a second";
    Step(10, RunnerDt);
    EXPECT_EQ(camera->depth, 1) << "under the tooltip";
    ASSERT_EQ(tooltips->multiplayerTooltips.size(), 1u);
    Platform::GameObject* shown = tooltips->multiplayerTooltips[0].Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveInHierarchy()) << "the tooltip is up";
    auto* follower = shown->GetComponent<Followers::Tooltip::LocalizeTooltipFollower>();
    ASSERT_NE(follower, nullptr);
    ASSERT_NE(follower->BaseCooldownLabel.Get(), nullptr);
    EXPECT_TRUE(follower->ActiveSkillBackground->ActiveSelf()) << "an active skill's tooltip";
    EXPECT_FALSE(follower->PassiveSkillBackground->ActiveSelf());

    skill->LongClickEnd();
    Step(2, RunnerDt);
    EXPECT_EQ(camera->depth, 1) << "not before a tenth of a second";
    Step(10, RunnerDt);
    EXPECT_EQ(camera->depth, 3) << "raised once the tooltip went";
    // The removal fades for 0.2 s, then the tooltip is down.
    Step(30, RunnerDt);
    EXPECT_FALSE(shown->ActiveInHierarchy()) << "the tooltip went";
}

// The shipped interface tutorial teaches the choice screen with its models under the dim: the screen's
// entry sets the model camera to depth 1 after 1 s, and the tutorial's going sets it back to 3 after
// 0.5 s.
TEST_F(MatchEntryInTheGameTest, TheShippedInterfaceTutorialPutsTheModelCameraUnderItsDimAfterASecondAndBackHalfASecondAfterItGoes) {
    Platform::GameObject* machine = Platform::GameObject::Create("StateMachine");
    Platform::Object::DontDestroyOnLoad(machine);
    machine->AddComponent<UI::CVUIStateMachine>();
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    Platform::Camera* camera = screen->Camera3D.Get();
    ASSERT_NE(camera, nullptr);
    for (int frame = 0; frame < 180 && camera->depth != 3; ++frame) Step(1, RunnerDt);
    ASSERT_EQ(camera->depth, 3) << "raised a second after the opening";
    // The tutorial's references stand on the mode lair, which the arena replaced: a bare holder.
    Platform::GameObject::Create("ModeLairReferences")->AddComponent<Tutorials::MultiplayerInterfacePartOneTutorialReferences>();
    auto shipped = Platform::SceneTemplate::Load("bundles/tutorials/interfaces", "Multiplayer-Interface-Tutorial.prefab");
    ASSERT_TRUE(shipped) << shipped.Error;
    Platform::GameObject* tutorial = shipped.Asset->Instantiate();
    auto* script = tutorial->GetComponentInChildren<Tutorials::MultiplayerInterfacePartOneTutorialScript>(true);
    ASSERT_NE(script, nullptr) << "the shipped template holds the interface tutorial";
    tutorial->SetActive(true);
    script->OnEnterStateEnd(UI::CVUIPanelType::Multiplayer_ChooseTeamState);
    struct DepthRow {
        float seconds;
        int depth;
        const char* why;
    };
    const auto expectDepths = [&](std::initializer_list<DepthRow> rows) {
        for (const auto& row : rows) {
            Step(Platform::Mathf::CeilToInt(row.seconds / RunnerDt), RunnerDt);
            EXPECT_EQ(camera->depth, row.depth) << row.why;
        }
    };
    expectDepths({{0.9f, 3, "not before the second"}, {0.2f, 1, "a second after the entry"}});
    Platform::Object::Destroy(script->GetGameObject());
    expectDepths({{0.4f, 1, "not before half a second"}, {0.2f, 3, "half a second after the tutorial went"}});
}

// A tap on a card of either line-up marks the card and, a frame later, its minion's model (found by its
// record); a second tap, a skip's new opponent or the hand-over clears it, and
// taps while the teams load, a skip runs or the hand-over runs change nothing.
TEST_F(MatchEntryInTheGameTest, ATappedCardMarksItselfAndItsMinionsModelUntilTappedAgainOrTheTeamsChange) {
    Multiplayer::MinionRenderer* early = nullptr;
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen([&early](MultiplayerGameplayChooseScreen& loading) {
        const Multiplayer::ChooseTeamMinionGrid* grid = loading.OpponentUI.Get();
        const Multiplayer::ChooseTeamMinion* entry = grid != nullptr ? grid->Entry(0) : nullptr;
        early = entry != nullptr ? entry->Card() : nullptr;
        loading.SelectMinion(early);
        EXPECT_EQ(loading.SelectedMinion(), nullptr) << "a tap while the teams load";
        return false;
    });
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(early, nullptr) << "the cards stand before the teams";
    Platform::Transform* sprite = screen->SelectedSprite.Get();
    Platform::Transform* particle = screen->SelectedParticle.Get();
    ASSERT_NE(sprite, nullptr) << "the shipped screen has its mark";
    ASSERT_NE(particle, nullptr) << "and its model's ring";
    EXPECT_FALSE(sprite->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(particle->GetGameObject()->ActiveSelf());
    const auto modelOf = [](const std::vector<Multiplayer::ModelInformation>& models, const Multiplayer::MinionRenderer* card) -> Platform::Transform* {
        for (const auto& model : models) {
            if (model.Minion == card->Minion && model.Object() != nullptr) return &model.Object()->GetTransform();
        }
        return nullptr;
    };
    // A finger's taps a third of a second apart: a button takes no second click sooner.
    const auto tap = [this](Multiplayer::MinionRenderer* card) {
        Step(20, RunnerDt);
        return Platform::UI::TouchDriver::Tap(card->GetGameObject()).Reached;
    };

    Multiplayer::MinionRenderer* theirs = screen->OpponentUI->Entry(1)->Card();
    ASSERT_NE(theirs, nullptr);
    ASSERT_NE(theirs->Minion, nullptr);
    ASSERT_TRUE(tap(theirs)) << "the opponent's second card takes a finger";
    EXPECT_EQ(screen->SelectedMinion(), theirs);
    EXPECT_TRUE(sprite->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sprite->Parent(), theirs->GetTransform());
    EXPECT_EQ(sprite->LocalPosition(), Platform::Vector3(0.0f, 5.3f, 0.0f));
    Step(1, RunnerDt);
    Platform::Transform* theirModel = modelOf(*screen->OpponentModels(screen->ShownOpponent().get()), theirs);
    ASSERT_NE(theirModel, nullptr);
    EXPECT_TRUE(particle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(particle->Parent(), theirModel) << "the ring under the opponent's model of that card";
    EXPECT_EQ(particle->LocalScale(), Platform::Vector3(0.5f, 0.5f, 2.0f));
    EXPECT_EQ(particle->LocalPosition(), Platform::Vector3(0.0f, -0.5f, 0.0f));

    Multiplayer::MinionRenderer* mine = screen->PartyUI->Entry(1)->Card();
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(tap(mine));
    Step(1, RunnerDt);
    EXPECT_EQ(screen->SelectedMinion(), mine);
    EXPECT_EQ(particle->Parent(), modelOf(screen->ShownAllies(), mine)) << "the ring follows to the player's model";
    ASSERT_TRUE(tap(mine));
    Step(1, RunnerDt);
    EXPECT_EQ(screen->SelectedMinion(), nullptr) << "a second tap clears the selection";
    EXPECT_FALSE(sprite->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(particle->GetGameObject()->ActiveSelf());

    // A skip destroys the marked opponent's models: the ring is not lost with them.
    ASSERT_TRUE(tap(theirs));
    Step(1, RunnerDt);
    ASSERT_EQ(particle->Parent(), theirModel);
    handler->Player->SetSoulStones(30);
    screen->Handle_SkipButton();
    ASSERT_TRUE(screen->IsSkipping());
    screen->SelectMinion(mine);
    EXPECT_EQ(screen->SelectedMinion(), theirs) << "a tap while the skip runs";
    AnswerTheSkip(1, "Tamsin");
    for (int frame = 0; frame < 300 && (screen->IsSkipping() || NameOf(screen->ShownOpponent()) != "Dorn"); ++frame) Step(1, RunnerDt);
    ASSERT_EQ(NameOf(screen->ShownOpponent()), "Dorn");
    EXPECT_EQ(screen->SelectedMinion(), nullptr) << "a new opponent clears the selection";
    ASSERT_EQ(screen->SelectedParticle.Get(), particle) << "the ring outlived the skipped opponent's models";
    EXPECT_FALSE(particle->GetGameObject()->ActiveSelf());

    // The hand-over clears the selection and takes no tap.
    ASSERT_TRUE(tap(mine));
    screen->Handle_PlayButton();
    ASSERT_TRUE(screen->IsLoadingUnits());
    Step(1, RunnerDt);
    screen->SelectMinion(theirs);
    EXPECT_EQ(screen->SelectedMinion(), nullptr) << "a tap during the hand-over";
    const auto* conditions = UntilTheBattleWatches();
    EXPECT_TRUE(conditions != nullptr && conditions->IsWatching()) << "the battle started";
    EXPECT_EQ(screen->SelectedParticle.Get(), nullptr) << "the ring has no place in the battle";
}

// The arena left while the screen's models still load, or while play is turning them into units one
// by one: nothing of the screen's loading or hand-over reaches what went, and nothing is left behind.
TEST_F(MatchEntryInTheGameTest, TheArenaGoneWhileTheModelsLoadOrBecomeUnitsLeavesNothingBehind) {
    for (const bool duringTheHandOver : {false, true}) {
        SCOPED_TRACE(duringTheHandOver ? "during the hand-over" : "while the models load");
        if (duringTheHandOver) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
        }
        std::vector<Platform::ObjectRef<Platform::GameObject>> made;
        const auto keep = [&made](const Manager::Models* models) {
            if (models == nullptr) return;
            for (const auto& model : *models) made.push_back(model);
        };
        if (duringTheHandOver) {
            MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
            ASSERT_NE(screen, nullptr);
            keep(Manager::GetUnitsOfSlot(screen->CurrentSlot()));
            keep(&Manager::OpponentIndices());
            screen->Handle_PlayButton();
            ASSERT_TRUE(screen->IsLoadingUnits());
            // Past the destroyed models, into the units' set-ups.
            for (int frame = 0; frame < 300 && Manager::BossParty().size() < 2u; ++frame) Step(1, RunnerDt);
            ASSERT_EQ(Manager::BossParty().size(), 2u) << "half way through the player's team";
            for (const auto& unit : Manager::BossParty()) made.emplace_back(unit->GetGameObject());
        } else {
            // The first of the player's models has landed, the rest are on their way.
            EXPECT_EQ(OpenTheChoiceScreen([&keep](MultiplayerGameplayChooseScreen&) {
                const Manager::Models* first = Manager::GetUnitsOfSlot(0);
                if (first == nullptr || first->empty()) return false;
                keep(first);
                return true;
            }), nullptr);
            ASSERT_FALSE(made.empty()) << "the screen was caught loading";
        }
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(30, RunnerDt);
        EXPECT_EQ(Platform::Object::FindObjectOfType<MultiplayerGameplayChooseScreen>(), nullptr);
        for (const auto& object : made) EXPECT_EQ(object.Get(), nullptr) << "a model or unit left behind";
    }
}

// The scene pools destroy what a model took along only while the screen's skip or hand-over destroys
// models: the arena left while one of them runs closes that window with it, so the next battle's end
// (whose unload destroys the pooled effects before the units that baked them let go of theirs) reaches
// no freed effect.
TEST_F(MatchEntryInTheGameTest, TheArenaLeftDuringASkipOrTheHandOverLeavesNoPoolRemovalOpenForTheNextBattle) {
    using Gameplay::Pool::Scene::ScenePool;
    for (const bool duringTheHandOver : {false, true}) {
        SCOPED_TRACE(duringTheHandOver ? "during the hand-over" : "during a skip");
        MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
        ASSERT_NE(screen, nullptr);
        if (duringTheHandOver) {
            screen->Handle_PlayButton();
        } else {
            handler->Player->SetSoulStones(30);
            screen->Handle_SkipButton();
            ASSERT_TRUE(screen->IsSkipping());
        }
        Step(1, RunnerDt);
        EXPECT_TRUE(ScenePool::CanRemoveObjectFromPool) << "the screen's task destroys models";
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2, RunnerDt);
        EXPECT_FALSE(ScenePool::CanRemoveObjectFromPool);
        // The next match, fought a while and left: its unload takes nothing out of the pools.
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        screen = OpenTheChoiceScreen();
        ASSERT_NE(screen, nullptr);
        screen->Handle_PlayButton();
        const auto* conditions = UntilTheBattleWatches();
        ASSERT_TRUE(conditions != nullptr && conditions->IsWatching());
        EXPECT_FALSE(ScenePool::CanRemoveObjectFromPool);
        Step(120, RunnerDt);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2, RunnerDt);
        EXPECT_EQ(Multiplayer::BattleContext::Current(), nullptr);
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
    }
}

TEST_F(MatchEntryInTheGameTest, TheChoiceScreensLineUpsAreMinionCardsWithTheirShippedNamesStatisticsAndSkills) {
    // The shipped English table, as the game loads it.
    auto bundle = Platform::AssetBundle::Open("localization/english");
    ASSERT_NE(bundle, nullptr);
    auto bytes = bundle->ReadBytes(Localization::LocalizationUtil::MainDataAssetName);
    ASSERT_TRUE(bytes);
    auto table = std::make_shared<Localization::LocalizationManager>();
    ASSERT_TRUE(Localization::LocalizationUtil::SetDataFromCompressed(*table, *bytes.Asset, nullptr));
    Localization::LocalizationUtil::Main = table;
    for (const auto& minion : *handler->Player->MultiplayerData->Minions) minion->ActiveSkillAssets = {"MinionFireball", "MinionHealingAura"};
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    Multiplayer::ChooseTeamMinionGrid* allies = screen->PartyUI.Get();
    Multiplayer::ChooseTeamMinionGrid* opponents = screen->OpponentUI.Get();
    ASSERT_NE(allies, nullptr);
    ASSERT_NE(opponents, nullptr);
    EXPECT_EQ(allies->ShownEntries(), 4);
    EXPECT_EQ(opponents->ShownEntries(), 3) << "the opponent's three minions";
    EXPECT_FALSE(opponents->Entry(3)->GetGameObject()->ActiveSelf());
    // The seeded team's models in cell order, by their shipped names.
    const char* names[] = {"Goblin Archer", "Ogre Tank", "Shaman Healer", "Imp Mage"};
    const char* archetypes[] = {"Archer", "Tank", "Healer", "Mage"};
    for (int i = 0; i < 4; ++i) {
        Multiplayer::ChooseTeamMinion* entry = allies->Entry(i);
        ASSERT_NE(entry, nullptr);
        const auto& info = entry->MinionInfoReferences;
        EXPECT_EQ(info.MinionName->text(), names[i]) << i;
        EXPECT_EQ(info.ArchetypeName->Text(), archetypes[i]) << i;
        ASSERT_EQ(info.StatUIs.size(), 4u);
        EXPECT_NE(info.StatUIs[0]->Value->text(), "") << "health";
        EXPECT_EQ(info.StatUIs[2]->Value->text().back(), 'x') << "speed as a multiplier";
        EXPECT_EQ(info.StatUIs[3]->Value->text().back(), '%') << "critical as a percentage";
        // Every shipped look outlines its value's copy behind the main text.
        EXPECT_EQ(info.StatUIs[1]->Value->GetLabel(0)->Effect, Platform::UI::LabelEffect::Outline) << i;
        EXPECT_EQ(info.StatUIs[1]->Value->GetLabel(1)->Effect, Platform::UI::LabelEffect::None) << i;
        ASSERT_NE(entry->Card(), nullptr) << "each entry holds one of the screen's cards";
        EXPECT_EQ(entry->Card()->MinionId, (*handler->Player->MultiplayerData->Minions)[static_cast<std::size_t>(i)]->Id);
        ASSERT_FALSE(info.ActiveSkills.empty());
        EXPECT_EQ(info.ActiveSkills[0]->SpriteName(), "MinionFireball-Icon");
        EXPECT_EQ(info.ActiveSkills[1]->Request.NameKey, "MinionHealingAuraNameKey");
    }
    Localization::LocalizationUtil::Main.reset();
}

TEST_F(MatchEntryInTheGameTest, ASkipAnsweredAfterTheArenaWentStillTakesThePriceTheServerTook) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    handler->Player->SetSoulStones(30);
    screen->Handle_SkipButton();
    ASSERT_EQ(transport->SentCount(), 2u);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(3, RunnerDt);
    EXPECT_EQ(Platform::Object::FindObjectOfType<MultiplayerGameplayChooseScreen>(), nullptr);
    AnswerTheSkip(1, "Tamsin");
    EXPECT_EQ(handler->Player->SoulStones(), 20) << "the server took the skip: the client mirrors it";
    // The match's opponents went with the arena: a late answer brings no match back.
    EXPECT_EQ(Manager::CurrentOpponent, nullptr);
    EXPECT_TRUE(Manager::QuickPlayOpponents.empty());
}

// A skip short of soul stones, the rest bought for rubies: the skip goes once the purchase is answered,
// at the price it was offered for; a screen gone before the purchase's answer skips nothing, while the
// bought stones stay the player's.
TEST_F(MatchEntryInTheGameTest, ASkipShortOfSoulStonesBuysTheRestThenSkipsAndAGoneScreenSkipsNothing) {
    for (const bool screenStays : {true, false}) {
        SCOPED_TRACE(screenStays ? "the screen stays" : "the screen went before the purchase's answer");
        if (!screenStays) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
        }
        TestSupport::HeldTemplateContent content;
        ASSERT_TRUE(HoldTheBuyPopup(content));
        MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
        ASSERT_NE(screen, nullptr);
        const std::size_t sent = transport->SentCount();
        // League 1's skip costs 10; the 4 missing soul stones cost 1 ruby.
        handler->Player->SetSoulStones(6);
        handler->Player->SetHardCurrency(5);
        screen->Handle_SkipButton();
        content.Arrive();
        UI::GenericConfirmationPopup* offer = ShownPopup(120);
        UI::UIContent::Install(nullptr);
        ASSERT_NE(offer, nullptr) << "short of the price: the rest is offered for rubies";
        EXPECT_EQ(transport->SentCount(), sent) << "nothing asked before the player's answer";
        offer->Confirm();
        for (int frame = 0; frame < 30 && transport->SentCount() == sent; ++frame) Step(1, RunnerDt);
        ASSERT_EQ(transport->SentCount(), sent + 1);
        EXPECT_NE(UrlOf(sent).find("api/multiplayer/buy_multiplayer_coins"), std::string::npos) << UrlOf(sent);
        EXPECT_TRUE(PopupsClosed(60)) << "the offer closes on its confirmation";
        if (!screenStays) {
            ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
            Step(3, RunnerDt);
        }
        Records::BuyCoinsResult bought;
        bought.CoinsBought = 4;
        bought.RubiesPrice = 1;
        transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(bought), 0));
        for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Step(1, RunnerDt);
        Step(2, RunnerDt);
        EXPECT_EQ(handler->Player->SoulStones(), 10) << "the bought stones are the player's";
        EXPECT_EQ(handler->Player->HardCurrency(), 4);
        if (!screenStays) {
            EXPECT_EQ(transport->SentCount(), sent + 1) << "no screen, no skip";
            continue;
        }
        ASSERT_EQ(transport->SentCount(), sent + 2) << "then the skip goes";
        EXPECT_NE(UrlOf(sent + 1).find("api/multiplayer/skip_quick_play"), std::string::npos) << UrlOf(sent + 1);
        AnswerTheSkip(sent + 1, "Tamsin");
        EXPECT_EQ(handler->Player->SoulStones(), 0) << "paid once the server answered";
        for (int frame = 0; frame < 300 && screen->IsSkipping(); ++frame) Step(1, RunnerDt);
        EXPECT_EQ(screen->Skips(), 1);
    }
}

// The offer of the missing soul stones opens over the choice screen's minion models: their camera goes
// under it as it opens and comes back once it is declined, once the purchase it confirmed is asked for,
// or once the "not enough rubies" question after it is answered.
TEST_F(MatchEntryInTheGameTest, ASkipShortOfSoulStonesPutsTheModelsUnderItsOfferUntilItIsAnswered) {
    enum class Answer { Decline, Buy, ShortOfRubies };
    for (const Answer answer : {Answer::Decline, Answer::Buy, Answer::ShortOfRubies}) {
        SCOPED_TRACE(static_cast<int>(answer));
        if (answer != Answer::Decline) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
        }
        Platform::GameObject* machine = Platform::GameObject::Create("StateMachine");
        Platform::Object::DontDestroyOnLoad(machine);
        machine->AddComponent<UI::CVUIStateMachine>();
        TestSupport::HeldTemplateContent content;
        ASSERT_TRUE(HoldTheBuyPopup(content));
        auto confirmation = Platform::SceneTemplate::Load("bundles/popups/multiplayergenericconfirmation", "MultiplayerGenericConfirmationPopup");
        ASSERT_TRUE(confirmation) << confirmation.Error;
        content.Templates["MultiplayerGenericConfirmationPopup"] = confirmation.Asset->Prototype();
        MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
        ASSERT_NE(screen, nullptr);
        Platform::Camera* camera = screen->Camera3D.Get();
        ASSERT_NE(camera, nullptr);
        for (int frame = 0; frame < 180 && camera->depth != 3; ++frame) Step(1, RunnerDt);
        ASSERT_EQ(camera->depth, 3);
        // League 1's skip costs 10; the 4 missing soul stones cost 1 ruby.
        handler->Player->SetSoulStones(6);
        handler->Player->SetHardCurrency(answer == Answer::ShortOfRubies ? 0 : 5);
        screen->Handle_SkipButton();
        content.Arrive();
        UI::GenericConfirmationPopup* offer = ShownPopup(120);
        ASSERT_NE(offer, nullptr);
        Step(10, RunnerDt);
        EXPECT_EQ(camera->depth, 1) << "the models under the offer";
        if (answer == Answer::Decline) {
            offer->Cancel();
        } else {
            offer->Confirm();
        }
        if (answer == Answer::ShortOfRubies) {
            content.Arrive();
            UI::GenericConfirmationPopup* question = nullptr;
            for (int frame = 0; frame < 120 && (question == nullptr || question == offer); ++frame) {
                Step(1, RunnerDt);
                UI::PopupHandler* popups = UI::PopupHandler::Instance();
                question = popups != nullptr && !popups->IsAnimating() ? popups->CurrentPopup() : nullptr;
            }
            ASSERT_NE(question, nullptr) << "the \"not enough rubies\" question";
            Step(10, RunnerDt);
            EXPECT_EQ(camera->depth, 1) << "still under the question";
            question->Cancel();
        }
        UI::UIContent::Install(nullptr);
        EXPECT_TRUE(PopupsClosed(60));
        Step(15, RunnerDt);
        EXPECT_EQ(camera->depth, 3) << "back over the screen once answered";
    }
}

// An offer still open when the hand-over starts (the skip pressed, then play) holds nothing: play starts
// the battle, and a purchase confirmed after that skips nothing.
TEST_F(MatchEntryInTheGameTest, APurchaseAnsweredDuringTheHandOverSkipsNothing) {
    TestSupport::HeldTemplateContent content;
    ASSERT_TRUE(HoldTheBuyPopup(content));
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    handler->Player->SetSoulStones(6);
    handler->Player->SetHardCurrency(5);
    screen->Handle_SkipButton();
    content.Arrive();
    UI::GenericConfirmationPopup* offer = ShownPopup(120);
    UI::UIContent::Install(nullptr);
    ASSERT_NE(offer, nullptr);
    screen->Handle_PlayButton();
    ASSERT_TRUE(screen->IsLoadingUnits()) << "an open offer does not hold play";
    offer->Confirm();
    for (int frame = 0; frame < 30 && transport->SentCount() == 1u; ++frame) Step(1, RunnerDt);
    ASSERT_EQ(transport->SentCount(), 2u);
    Records::BuyCoinsResult bought;
    bought.CoinsBought = 4;
    bought.RubiesPrice = 1;
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(bought), 0));
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_NE(conditions, nullptr);
    EXPECT_TRUE(conditions->IsWatching()) << "the battle started";
    EXPECT_EQ(handler->Player->SoulStones(), 10);
    EXPECT_EQ(transport->SentCount(), 2u) << "no skip after the hand-over began";
}

TEST_F(MatchEntryInTheGameTest, BackLeavesAtAStreakOfNoneAndAsksBeforeForfeitingAStreak) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(UI::CVUIState::CurrentState(), nullptr);
    ASSERT_EQ(UI::CVUIState::CurrentState()->Type, UI::CVUIPanelType::Multiplayer_ChooseTeamState);
    ASSERT_NE(UI::PopupHandler::Instance(), nullptr) << "the arena's popups";
    // The mode's confirmation popup, as the game's bundles hand it over.
    TestSupport::HeldTemplateContent content;
    ASSERT_TRUE(HoldTheLeaveWarning(content));
    handler->Player->MultiplayerData->WinStreak = 0;
    screen->CustomBack();
    EXPECT_EQ(ShownPopup(30), nullptr) << "nothing to lose: no question";
    EXPECT_EQ(transport->SentCount(), 1u) << "and no result";

    handler->Player->MultiplayerData->WinStreak = 2;
    screen->CustomBack();
    content.Arrive();
    UI::GenericConfirmationPopup* question = ShownPopup(120);
    UI::UIContent::Install(nullptr);
    ASSERT_NE(question, nullptr) << "a streak to lose: the leave warning";
    EXPECT_EQ(transport->SentCount(), 1u) << "nothing reported before the answer";
    question->Confirm();
    for (int frame = 0; frame < 30 && transport->SentCount() < 2u; ++frame) Step(1, RunnerDt);
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_NE(UrlOf(1).find("api/multiplayer/end_game_quick_play"), std::string::npos) << "a forfeit is a lost quick-play match: " << UrlOf(1);
    Manager::ForfeitMatch();
    Step(5, RunnerDt);
    EXPECT_EQ(transport->SentCount(), 2u) << "one report per match";
}

// Leaving the arena as a player leaves it: the device's back key on the choice screen, with a streak
// to lose, asks first; the leave warning's yes is tapped, the match goes to the server as a lost quick
// play, the streak goes with the server's answer and the game returns to the mode's lair with no end
// screen. A second press of back in the lair forfeits nothing more.
TEST_F(MatchEntryInTheGameTest, TheBackKeysLeaveWarningConfirmedByTapForfeitsTheMatchAndReturnsToTheModeLairWithoutAnEndScreen) {
    // The boot scene's state machine, which keeps the arena's interface root as the current scene's;
    // it names each state it is asked to open.
    Platform::GameObject* machineObject = Platform::GameObject::Create("StateMachine");
    Platform::Object::DontDestroyOnLoad(machineObject);
    machineObject->AddComponent<UI::CVUIStateMachine>()->DebugOn = true;
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    TestSupport::HeldTemplateContent content;
    ASSERT_TRUE(HoldTheLeaveWarning(content));
    handler->Player->MultiplayerData->WinStreak = 2;
    // The device's back key, read as the game's boot keeps it for the run.
    const Platform::SceneTemplate* backKey = Game::GameScenes::Template("boot/AndroidUtil");
    ASSERT_NE(backKey, nullptr);
    Platform::Object::DontDestroyOnLoad(backKey->Instantiate());
    Step(2, RunnerDt);
    Platform::Keyboard::Tap(Platform::KeyCode::Escape);
    Step(1, RunnerDt);
    content.Arrive();
    UI::GenericConfirmationPopup* question = ShownPopup(120);
    UI::UIContent::Install(nullptr);
    ASSERT_NE(question, nullptr) << "the back key opens the leave warning";
    EXPECT_EQ(transport->SentCount(), 1u) << "nothing reported before the answer";
    ASSERT_NE(question->ConfirmButtonBehaviour.Get(), nullptr);
    Platform::LogSink::Clear();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(question->ConfirmButtonBehaviour->GetGameObject()).Reached);
    for (int frame = 0; frame < 30 && transport->SentCount() < 2u; ++frame) Step(1, RunnerDt);
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_NE(UrlOf(1).find("api/multiplayer/end_game_quick_play"), std::string::npos) << UrlOf(1);
    Records::EndGameResult result;
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(result), 0));
    // The warning closes as it is answered, and the machine takes no change of state under a popup
    // that animates: the way back is asked once it has gone.
    const auto askedForTheModeLair = [] { return Platform::LogSink::Contains("Multiplayer_LairSceneState"); };
    for (int frame = 0; frame < 120 && !askedForTheModeLair(); ++frame) Step(1, RunnerDt);
    EXPECT_TRUE(askedForTheModeLair()) << "the forfeit asks the state machine for the mode's lair";
    for (int frame = 0; frame < 60 && handler->Player->MultiplayerData->WinStreak != 0; ++frame) Step(1, RunnerDt);
    EXPECT_EQ(handler->Player->MultiplayerData->WinStreak, 0) << "the server's answer to the lost match ends the streak";
    EXPECT_EQ(Platform::Object::FindObjectOfType<Multiplayer::GUI::Panels::MultiplayerEndGamePanel>(), nullptr) << "a forfeit opens no end screen";
    Platform::Keyboard::Tap(Platform::KeyCode::Escape);
    Step(10, RunnerDt);
    EXPECT_EQ(transport->SentCount(), 2u) << "one report per match";
}

TEST_F(MatchEntryInTheGameTest, BackDuringTheHandOverIsIgnoredAndTheBattleStarts) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    handler->Player->MultiplayerData->WinStreak = 2;
    screen->Handle_PlayButton();
    ASSERT_TRUE(screen->IsLoadingUnits());
    UI::CVUIBackButton::ClearAllCustomActions();
    screen->CustomBack();
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 1u) << "the way back waits for the next press";
    EXPECT_EQ(ShownPopup(10), nullptr) << "no leave warning during the hand-over";
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_NE(conditions, nullptr);
    EXPECT_TRUE(conditions->IsWatching());
    EXPECT_EQ(transport->SentCount(), 1u) << "no forfeit went";
}

// Where each of `from` looks: at its closest of `others` (the earlier of two as close).
void ExpectEachLooksAtItsClosest(const std::vector<Platform::Transform*>& from, const std::vector<Platform::Transform*>& others, const char* side) {
    for (Platform::Transform* one : from) {
        ASSERT_NE(one, nullptr) << side;
        Platform::Transform* closest = nullptr;
        float best = 0.0f;
        for (Platform::Transform* other : others) {
            const float d = (other->Position() - one->Position()).sqrMagnitude();
            if (closest == nullptr || d < best) {
                closest = other;
                best = d;
            }
        }
        ASSERT_NE(closest, nullptr) << side;
        const Platform::Vector3 towards = (closest->Position() - one->Position()).normalized();
        EXPECT_GT(Platform::Vector3::Dot(one->Forward(), towards), 0.9999f)
            << side << ": " << one->GetGameObject()->Name() << " looks along (" << one->Forward().x << ", " << one->Forward().y << ", " << one->Forward().z
            << ") rather than at its closest, " << closest->GetGameObject()->Name();
    }
}

// The teams on show turn towards each other as they stand: each model looks at its closest model of
// the other side. At the hand-over each unit takes its model's place and the facing with it: the unit
// looks at its closest enemy and its model stands in it as it was made, not turned twice.
TEST_F(MatchEntryInTheGameTest, TheTeamsOnShowFaceEachOtherAndTheBattlesUnitsTakeThatFacing) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    for (int frame = 0; frame < 60 && screen->TurningModels(); ++frame) Step(1, RunnerDt);
    EXPECT_FALSE(screen->TurningModels()) << "both teams stand: they have turned";
    const auto transforms = [](const std::vector<Multiplayer::ModelInformation>& models) {
        std::vector<Platform::Transform*> out;
        for (const auto& model : models) out.push_back(model.Object() != nullptr ? &model.Object()->GetTransform() : nullptr);
        return out;
    };
    const auto* theirs = screen->OpponentModels(screen->ShownOpponent().get());
    ASSERT_NE(theirs, nullptr);
    ASSERT_EQ(screen->ShownAllies().size(), 4u);
    ASSERT_EQ(theirs->size(), 3u);
    ExpectEachLooksAtItsClosest(transforms(screen->ShownAllies()), transforms(*theirs), "on show, the player's");
    ExpectEachLooksAtItsClosest(transforms(*theirs), transforms(screen->ShownAllies()), "on show, the opponent's");

    screen->Handle_PlayButton();
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_TRUE(conditions != nullptr && conditions->IsWatching()) << "the battle started";
    std::vector<Platform::Transform*> ours;
    std::vector<Platform::Transform*> rivals;
    for (auto [party, into] : {std::pair{&Manager::BossParty(), &ours}, std::pair{&Manager::RivalParty(), &rivals}}) {
        for (const auto& unit : *party) {
            ASSERT_NE(unit.Get(), nullptr);
            into->push_back(unit->GetTransform());
            const Platform::Quaternion carried = unit->ModelInstance()->GetTransform().LocalRotation();
            EXPECT_NEAR(std::abs(carried.w), 1.0f, 1e-5f) << "the unit carries the facing; its shipped model stands in it unturned";
        }
    }
    ASSERT_EQ(ours.size(), 4u);
    ASSERT_EQ(rivals.size(), 3u);
    ExpectEachLooksAtItsClosest(ours, rivals, "in the battle, the player's");
    ExpectEachLooksAtItsClosest(rivals, ours, "in the battle, the opponent's");
}

// The models come onto the model camera's layer only once both teams stand and the loading screen
// has gone: none while they load, then every slot's, their markers with them, and the opponent's; the
// next opponent's, loaded while the screen shows, come straight onto it.
TEST_F(MatchEntryInTheGameTest, TheModelsComeOntoTheModelCamerasLayerOnlyOnceBothTeamsStand) {
    const int modelLayer = Platform::LayerMask::NameToLayer("3DUI");
    ASSERT_GE(modelLayer, 0);
    int framesWithModels = 0;
    std::vector<std::string> early;
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen([&](MultiplayerGameplayChooseScreen&) {
        std::vector<const Platform::GameObject*> made;
        for (int slot = 0; slot < 3; ++slot) {
            if (const auto* models = Manager::GetUnitsOfSlot(slot)) {
                for (const auto& model : *models) made.push_back(model.Get());
            }
        }
        for (const auto& model : Manager::OpponentIndices()) made.push_back(model.Get());
        if (!made.empty()) ++framesWithModels;
        for (const Platform::GameObject* model : made) {
            if (model != nullptr && model->Layer() == modelLayer) early.push_back(model->Name());
        }
        return false;
    });
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(framesWithModels, 0) << "the models were seen while they loaded";
    EXPECT_TRUE(early.empty()) << "on the model camera's layer before both teams stood: " << (early.empty() ? "" : early.front());
    const auto* opponents = screen->OpponentModels(screen->ShownOpponent().get());
    ASSERT_NE(opponents, nullptr);
    ASSERT_EQ(screen->ShownAllies().size(), 4u);
    ASSERT_EQ(opponents->size(), 3u);
    for (const auto* side : {&screen->ShownAllies(), opponents}) {
        for (const auto& model : *side) {
            ASSERT_NE(model.Object(), nullptr);
            EXPECT_EQ(model.Object()->Layer(), modelLayer) << model.Object()->Name();
            if (const Platform::GameObject* marker = screen->MarkerOf(model.Object())) {
                EXPECT_EQ(marker->Layer(), modelLayer) << "the marker under " << model.Object()->Name();
            }
        }
    }
    for (const auto& model : *Manager::GetUnitsOfSlot(screen->CurrentSlot())) EXPECT_EQ(model->Layer(), modelLayer);
    ASSERT_NE(Manager::NextOpponent, nullptr);
    const Records::Opponent* next = Manager::NextOpponent.get();
    for (int frame = 0; frame < 300 && (screen->OpponentModels(next) == nullptr || screen->OpponentModels(next)->size() < 3u); ++frame) Step(1, RunnerDt);
    ASSERT_NE(screen->OpponentModels(next), nullptr);
    ASSERT_EQ(screen->OpponentModels(next)->size(), 3u) << "the next opponent's models loaded while the screen shows";
    for (const auto& model : *screen->OpponentModels(next)) {
        ASSERT_NE(model.Object(), nullptr);
        EXPECT_EQ(model.Object()->Layer(), modelLayer) << "the next opponent's " << model.Object()->Name();
    }
}

// An ally and an opponent on one cell step apart on the screen and fight from there: the player's a
// spacing left of the cell, the opponent's a spacing right; the others stand on their cells.
TEST_F(MatchEntryInTheGameTest, AnAllyAndAnOpponentSharingACellFightSpacingLeftAndRightOfIt) {
    // The player's third minion on cell 6, where Kessa's first stands.
    handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 6, 4}, 1);
    const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
    handler->Player->MultiplayerInventory = Multiplayer::MultiplayerInventory::GetMultiplayerMinions(
        handler->Player->MultiplayerData, config->MaxFormationSlots, config->FormationCells);
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    Step(2, RunnerDt);
    const float spacing = screen->Spacing;
    ASSERT_GT(spacing, 0.0f);
    const auto directionOn = [](const std::vector<Multiplayer::ModelInformation>& side, int cell) {
        for (const auto& model : side) {
            if (model.CellIndex == cell) return model.Direction;
        }
        return 99;
    };
    EXPECT_EQ(directionOn(screen->ShownAllies(), 6), -1) << "the player's steps left on the screen";
    EXPECT_EQ(directionOn(*screen->OpponentModels(screen->ShownOpponent().get()), 6), 1) << "the opponent's steps right";

    screen->Handle_PlayButton();
    // Where the hand-over puts them, before the battle moves them.
    for (int frame = 0; frame < 300 && Manager::RivalParty().size() < 3u; ++frame) Step(1, RunnerDt);
    ASSERT_EQ(Manager::BossParty().size(), 4u);
    ASSERT_EQ(Manager::RivalParty().size(), 3u);
    const Corvane::Utils::PlaceholdersGroupReferences* cells = Manager::Cells().Get();
    ASSERT_NE(cells, nullptr);
    const auto cellAt = [cells](int cell) { return cells->Placeholders[static_cast<std::size_t>(cell)]->Position(); };
    // Minion ids: the player's 1 to 4 on cells 0, 1, 6 and 4; Kessa's 11 to 13 on cells 6, 7 and 8.
    const struct {
        int MinionId;
        int Cell;
        float Aside;
    } rows[] = {
        {1, 0, 0.0f}, {2, 1, 0.0f}, {3, 6, -1.0f}, {4, 4, 0.0f}, {11, 6, 1.0f}, {12, 7, 0.0f}, {13, 8, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("minion " + std::to_string(row.MinionId));
        const Multiplayer::MultiplayerUnit* found = nullptr;
        for (const auto* party : {&Manager::BossParty(), &Manager::RivalParty()}) {
            for (const auto& unit : *party) {
                if (unit.Get() != nullptr && unit->GetMinion() != nullptr && unit->GetMinion()->Id == row.MinionId) found = unit.Get();
            }
        }
        ASSERT_NE(found, nullptr) << "fights";
        const Platform::Vector3 expected = cellAt(row.Cell) + Platform::Vector3(row.Aside * spacing, 0.0f, 0.0f);
        const Platform::Vector3 at = found->GetGameObject()->GetTransform().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
    }
    const auto* conditions = UntilTheBattleWatches();
    EXPECT_TRUE(conditions != nullptr && conditions->IsWatching()) << "the battle starts";
}

// A skip asks the engine once to unload what nothing uses any more: after the server's answer, once
// the skipped opponent's models have gone and the next team has loaded, while the opponent's side is
// still out of sight; the side slides back only after.
TEST_F(MatchEntryInTheGameTest, ASkipUnloadsWhatTheSkippedTeamLeftUnusedWhileItsSideIsOutOfSight) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    Platform::Transform* side = screen->OpponentsParty.Get();
    ASSERT_NE(side, nullptr);
    const float home = side->LocalPosition().x;
    const int before = Platform::UnusedAssets::Requests();
    const Records::Opponent* skipped = screen->ShownOpponent().get();
    handler->Player->SetSoulStones(30);
    screen->Handle_SkipButton();
    ASSERT_EQ(transport->SentCount(), 2u);
    Step(30, RunnerDt);
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before) << "nothing is unloaded before the server answers";
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(*Named("Tamsin", 41)), 0));
    bool asked = false;
    for (int frame = 0; frame < 300 && screen->IsSkipping(); ++frame) {
        Step(1, RunnerDt);
        if (asked || Platform::UnusedAssets::Requests() == before) continue;
        asked = true;
        EXPECT_EQ(screen->OpponentModels(skipped), nullptr) << "asked once the skipped opponent's models went";
        EXPECT_NE(screen->OpponentModels(Manager::CurrentOpponent.get()), nullptr) << "and the coming opponent's have loaded";
        EXPECT_TRUE(screen->IsSkipping());
        EXPECT_FLOAT_EQ(side->LocalPosition().x, home + 1000.0f) << "while the opponent's side is out of sight";
    }
    EXPECT_TRUE(asked) << "the skip asked the engine to unload";
    EXPECT_FALSE(screen->IsSkipping());
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before + 1) << "once per skip";
    EXPECT_EQ(NameOf(screen->ShownOpponent()), "Dorn");
}

// The arena's preview of both teams: it asks the server for the player's quick-play opponents, hands
// them to the match, and stands every formation slot's models and the current opponent's, hidden, on
// their cells' placeholders, handed to the match's slots and opponents. Each of the opponent's minions
// stands on the cell its own entry names, even when the entries are not listed in cell order.
TEST_F(MatchEntryInTheGameTest, ThePreviewAsksForTheOpponentsAndStandsBothTeamsHiddenOnTheirCells) {
    ASSERT_NO_FATAL_FAILURE(StartThePreview());
    EXPECT_NE(UrlOf(1).find("api/multiplayer/get_quick_play_opponent"), std::string::npos) << UrlOf(1);
    // Kessa's entries listed backwards: her first entry names her third minion, on her formation's third cell.
    auto kessa = std::make_shared<Records::Opponent>();
    kessa->Name = "Kessa";
    kessa->MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}, {4, 401}}, {6, 7, 8}, 11);
    auto& entries = *(*kessa->MultiplayerData->EquippedFormations)[0]->MinionAtCells;
    std::reverse(entries.begin(), entries.end());
    Records::OpponentList list;
    list.Opponents = std::vector{kessa, Named("Dorn", 21), Named("Ilse", 31)};
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list), 0));
    for (int frame = 0; frame < 600 && Manager::OpponentIndices().size() < 3u; ++frame) Step(1, RunnerDt);
    EXPECT_EQ(NameOf(Manager::CurrentOpponent), "Kessa") << "the answer is the match's";
    EXPECT_EQ(NameOf(Manager::NextOpponent), "Dorn");
    Multiplayer::IArenaHost* host = Multiplayer::BattleContext::Current()->GetServices().Arena;
    ASSERT_NE(host, nullptr);
    // The shipped arena files its nine cells in one group, by cell number.
    const Corvane::Utils::PlaceholdersGroupReferences* cells = host->Cells();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->Amount, 9);
    ASSERT_EQ(cells->Placeholders.size(), 9u);
    EXPECT_EQ(cells->Placeholders[4]->GetGameObject()->Name(), "Cell4");
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::Cells().Get(), cells) << "the set-up hands the group to the match";
    struct Placed {
        int Cell;
        int ModelId;
    };
    const auto expectPlaced = [cells](const Manager::Models* models, const std::vector<Placed>& expected, const char* side) {
        ASSERT_NE(models, nullptr) << side;
        ASSERT_EQ(models->size(), expected.size()) << side;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Platform::GameObject* model = (*models)[i].Get();
            ASSERT_NE(model, nullptr) << side << " " << i;
            const auto* data = Multiplayer::MinionUtils::GetMinionGameData(expected[i].ModelId);
            ASSERT_NE(data, nullptr) << expected[i].ModelId;
            EXPECT_NE(model->Name().find(data->ModelTemplate), std::string::npos) << side << " " << i << ": " << model->Name();
            EXPECT_EQ(model->GetTransform().Parent(), cells->Placeholders[static_cast<std::size_t>(expected[i].Cell)].Get()) << side << " " << i << " on cell " << expected[i].Cell;
            EXPECT_FALSE(model->ActiveSelf()) << side << " " << i << " hidden";
        }
    };
    // The player's slot 0: items on the formation's cells 0, 1, 3 and 4; no other slot holds a minion.
    expectPlaced(Manager::GetUnitsOfSlot(0), {{0, 101}, {1, 201}, {3, 301}, {4, 401}}, "the player's");
    EXPECT_EQ(Manager::GetUnitsOfSlot(1), nullptr);
    expectPlaced(&Manager::OpponentIndices(), {{8, 401}, {7, 201}, {6, 101}}, "Kessa's");
}

// Each model on show stands under the placeholder of its grid cell in the screen's Cells, the arena's
// group; an ally and an opponent on one cell step aside off it, the ally Spacing 1.2 to the left and
// the opponent as far to the right, the others standing on their cells.
TEST_F(MatchEntryInTheGameTest, EachModelStandsUnderItsCellsPlaceholderAndTwoOnOneCellStepAsideOffIt) {
    // The player's fourth minion on grid cell 6, where the opponent's first stands.
    handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 6}, 1);
    const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
    handler->Player->MultiplayerInventory = Multiplayer::MultiplayerInventory::GetMultiplayerMinions(
        handler->Player->MultiplayerData, config->MaxFormationSlots, config->FormationCells);
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    // The sideways step takes a quarter of a second.
    Step(30, RunnerDt);
    EXPECT_FLOAT_EQ(screen->Spacing, 1.2f);
    const Corvane::Utils::PlaceholdersGroupReferences* cells = screen->Cells.Get();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells, Manager::Cells().Get()) << "the arena's group";
    EXPECT_EQ(cells->Name(), "Cells");
    const auto* opponents = screen->OpponentModels(screen->ShownOpponent().get());
    ASSERT_NE(opponents, nullptr);
    struct Side {
        const char* name;
        const std::vector<Multiplayer::ModelInformation>* models;
        std::vector<int> cells;
        float sharedStep;
    } sides[] = {{"the player's", &screen->ShownAllies(), {0, 1, 3, 6}, -1.2f}, {"the opponent's", opponents, {6, 7, 8}, 1.2f}};
    for (const Side& side : sides) {
        ASSERT_EQ(side.models->size(), side.cells.size()) << side.name;
        for (std::size_t i = 0; i < side.cells.size(); ++i) {
            const Multiplayer::ModelInformation& model = (*side.models)[i];
            SCOPED_TRACE(std::string(side.name) + " model on cell " + std::to_string(side.cells[i]));
            ASSERT_NE(model.Object(), nullptr);
            EXPECT_EQ(model.CellIndex, side.cells[i]);
            const Platform::Transform& t = model.Object()->GetTransform();
            EXPECT_EQ(t.Parent(), cells->Placeholders[static_cast<std::size_t>(side.cells[i])].Get());
            const float step = side.cells[i] == 6 ? side.sharedStep : 0.0f;
            EXPECT_NEAR(t.LocalPosition().x, step, 1e-4f);
            EXPECT_NEAR(t.LocalPosition().y, 0.0f, 1e-4f);
            EXPECT_NEAR(t.LocalPosition().z, 0.0f, 1e-4f);
            EXPECT_EQ(t.LocalScale(), Platform::Vector3(1.0f, 1.0f, 1.0f));
        }
    }
}

// A preview whose arena went before the server answered takes nothing from the answer.
TEST_F(MatchEntryInTheGameTest, APreviewGoneBeforeTheServerAnswersTakesNothingFromTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(StartThePreview());
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(5, RunnerDt);
    Records::OpponentList list;
    list.Opponents = std::vector{Named("Kessa", 11), Named("Dorn", 21), Named("Ilse", 31)};
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list), 0));
    Step(10, RunnerDt);
    EXPECT_EQ(Manager::CurrentOpponent, nullptr) << "the answer reached no preview";
    EXPECT_TRUE(Manager::QuickPlayOpponents.empty());
}

// On a tall screen the two line-ups move in from its rounded corners: the player's column's right
// anchor 305 pixels, the opponent's -923; any other screen keeps them where the screen puts them.
TEST_F(MatchEntryInTheGameTest, OnATallScreenTheLineUpsMoveInFromItsCorners) {
    struct Case {
        bool Tall;
        int Allies, Opponents;
    };
    for (const Case c : {Case{false, 0, 0}, Case{true, 305, -923}}) {
        SCOPED_TRACE(c.Tall ? "a tall screen" : "another screen");
        if (c.Tall) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
        }
        handler->IsPlayingOnIphoneX = c.Tall;
        MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
        ASSERT_NE(screen, nullptr);
        for (auto [column, expected] : {std::pair{screen->AlliesParty.Get(), c.Allies}, std::pair{screen->OpponentsParty.Get(), c.Opponents}}) {
            ASSERT_NE(column, nullptr);
            const auto* widget = column->GetGameObject()->GetComponent<Platform::UI::Widget>();
            ASSERT_NE(widget, nullptr) << "the shipped line-up's column is a widget";
            EXPECT_EQ(widget->RightAnchor.Absolute, expected) << column->GetGameObject()->Name();
        }
    }
}

// The arena's release, once the next scene has loaded, asks the engine once to unload what the
// battle's scene alone used.
TEST_F(MatchEntryInTheGameTest, TheArenasReleaseAsksTheEngineToUnloadWhatTheBattleLeftUnused) {
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    const int before = Platform::UnusedAssets::Requests();
    Step(10, RunnerDt);
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before) << "nothing is unloaded while the arena stands";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, RunnerDt);
    EXPECT_EQ(Multiplayer::MultiplayerSceneConfig::Instance(), nullptr) << "the arena was released";
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before + 1);
}

// While the teams are chosen the lair's ambience stops and the music steps back to 0.1 over a second;
// the battle brings the music up to 0.5 at once. The playlists are the boot's, kept across scenes,
// playing what the mode's lair left on them.
TEST_F(MatchEntryInTheGameTest, TheChoiceStopsTheAmbienceAndStepsTheMusicBackUntilTheBattleOpens) {
    const Platform::SceneTemplate* audio = Game::GameScenes::Template("boot/Audio");
    ASSERT_NE(audio, nullptr);
    Platform::GameObject* kept = audio->Instantiate();
    ASSERT_NE(kept, nullptr);
    Platform::Object::DontDestroyOnLoad(kept);
    const Platform::ObjectRef<Platform::Audio::PlaylistController> music = Platform::Audio::PlaylistController::InstanceByName("Playlist-Musics");
    const Platform::ObjectRef<Platform::Audio::PlaylistController> ambience = Platform::Audio::PlaylistController::InstanceByName("Playlist-Ambiences");
    ASSERT_TRUE(music.Get() != nullptr && ambience.Get() != nullptr) << "the boot makes both playlists";
    ASSERT_TRUE(music->TriggerPlaylistClip("MultiplayerMenu"));
    ASSERT_TRUE(ambience->TriggerPlaylistClip("MultiplayerAmbience"));
    Step(2, RunnerDt);
    MultiplayerGameplayChooseScreen* screen = OpenTheChoiceScreen();
    ASSERT_NE(screen, nullptr);
    Step(90, RunnerDt);
    ASSERT_NE(music.Get(), nullptr);
    ASSERT_NE(ambience.Get(), nullptr);
    EXPECT_NEAR(music->PlaylistVolume(), 0.1f, 1e-4f) << "the music stepped back";
    EXPECT_FALSE(ambience->HasCurrentClip()) << "the ambience stopped";
    screen->Handle_PlayButton();
    const auto* conditions = UntilTheBattleWatches();
    ASSERT_TRUE(conditions != nullptr && conditions->IsWatching()) << "the battle started";
    Step(2, RunnerDt);
    EXPECT_NEAR(music->PlaylistVolume(), 0.5f, 1e-4f) << "the battle's music is up";
    Platform::Object::DestroyImmediate(kept);
}

}  // namespace
