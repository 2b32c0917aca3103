/*
 * Drives UI states through a small state tree and checks which substate ends up current. The base
 * fixture supplies a player handler, switchable tutorial answers and helpers that build states
 * with ordered substates, so a test can name the expected one by index. The second fixture nests
 * an in-game state under a level state and fires a game manager's events at it: level set-up
 * completed and application paused. Expectations come after a few engine steps, since a transition
 * is not assumed to be finished when the call returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/states/CharacterCreationState.h"
#include "app/states/InGameState.h"
#include "app/states/LairBossState.h"
#include "app/states/LairSocialState.h"
#include "core/registry/ScopedSlot.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/CutsceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/handler/PlayerHandler.h"
#include "support/EngineFixture.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/ITutorialProgress.h"

namespace {

using Corvane::App::GameManager;
using Corvane::UI::BasePanel;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;

// Answers the tutorial questions from two flags that a test can switch. Both start as true, so a
// test that leaves them alone sees everything unlocked.
struct Tutorials : Corvane::UI::ITutorialProgress {
    bool inventory = true;
    bool guild = true;
    bool HasBeenPlayed(int) override { return true; }
    bool HasBeenPlayedMultiplayer(int) override { return true; }
    bool InventoryUnlocked() override { return inventory; }
    bool GuildUnlocked() override { return guild; }
};

// The player handler is created for each test and published as the static instance, because the
// states are not handed one. The handler is owned by its game object; the pointer kept here is
// only for access.
class UiStatesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
    }
    void TearDown() override {
        // These statics outlive a single test, so they are cleared while the engine objects still
        // exist. Left alone, the cutscene function and the handler instance would carry over into
        // the next test.
        Corvane::Gameplay::Cutscenes::CutsceneManager::LevelHandler = nullptr;
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        EngineFixture::TearDown();
        // The state statics are reset last, after the engine teardown, so whatever that teardown
        // does to them is wiped as well. The current state and the forced child list must start
        // fresh for the next test.
        CVUIState::ResetStatics();
    }
    // Builds a state on its own game object, hanging it below the parent's object when one is
    // given. That makes the object tree match the state tree, so destroying a parent state's
    // object takes its substates along. S selects the concrete state class. It does not register
    // the state in the parent's SubStateList; Subs or the caller does that.
    template <class S = CVUIState>
    S* State(CVUIPanelType type, CVUIState* parent = nullptr) {
        GameObject* go = GameObject::Create(Corvane::UI::ToString(type));
        if (parent != nullptr) go->GetTransform().SetParent(&parent->GetGameObject()->GetTransform());
        auto* state = go->AddComponent<S>();
        state->Type = type;
        state->Panel = go->AddComponent<BasePanel>();
        // The object is left inactive, as a closed state would be, so a later ActiveSelf check
        // shows whether the state was really opened.
        go->SetActive(false);
        return state;
    }
    // Substates of the given types, in order.
    static std::vector<CVUIState*> Subs(CVUIState* parent, const std::vector<CVUIPanelType>& types,
                                        UiStatesTest& self) {
        std::vector<CVUIState*> subs;
        for (CVUIPanelType type : types) {
            CVUIState* sub = self.State(type, parent);
            // The position in SubStateList is the substate index the tests compare with, so the
            // order of the types matters. The returned vector uses the same positions.
            parent->SubStateList.push_back(Corvane::UI::CVUIStateTransition{sub, 0.0f, false});
            subs.push_back(sub);
        }
        return subs;
    }
    Corvane::Players::PlayerHandler* handler = nullptr;
    Tutorials tutorials;
};

// Which substate the lair's and boss creation's states open on entry, by what the player has.
TEST_F(UiStatesTest, TheStatesThatChooseTheirFirstSubstateOnEntry) {
    struct Case {
        const char* name;
        int kind;  // 0 creation, 1 lair boss, 2 lair social
        bool hasBoss;
        bool inventoryUnlocked;
        bool guildUnlocked;
        bool inGuild;
        bool tutorialManager;
        int substate;
    };
    // The rows also fix which condition wins. In "social, guilds locked" the player is in a guild,
    // yet the locked guild feature decides and substate 3 opens instead of 0. In "lair boss
    // without a tutorial manager" the inventory flag is false, but there is nobody to ask, so
    // substate 0 opens as if it were unlocked.
    const Case cases[] = {
        {"creation without a boss", 0, false, true, true, false, true, 1},
        {"creation with a boss", 0, true, true, true, false, true, 0},
        {"lair boss, inventory locked", 1, true, false, true, false, true, 1},
        {"lair boss, inventory unlocked", 1, true, true, true, false, true, 0},
        {"lair boss without a tutorial manager", 1, true, false, true, false, false, 0},
        {"social, in a guild", 2, true, true, true, true, true, 0},
        {"social, no guild", 2, true, true, true, false, true, 2},
        {"social, guilds locked", 2, true, true, false, true, true, 3},
    };
    // Four types give the indices 0 to 3, which covers the highest substate expected in the table.
    // The types themselves play no part in the expected result, only their positions do.
    const std::vector<CVUIPanelType> types{CVUIPanelType::LairHub, CVUIPanelType::LairBoss, CVUIPanelType::LairMailBox,
                                           CVUIPanelType::LairCraft};
    for (const Case& c : cases) {
        // A fresh player for each row keeps a boss or guild from an earlier row out of the next
        // one.
        handler->Player = std::make_unique<Corvane::Players::Player>();
        if (c.hasBoss) handler->Player->Bosses.push_back(std::make_shared<Corvane::Players::Player::Boss>());
        if (c.inGuild) handler->Player->SetGuild(std::make_shared<POCO::Guild::PlayerGuildModel>());
        tutorials.inventory = c.inventoryUnlocked;
        tutorials.guild = c.guildUnlocked;
        // The slot object lives until the end of the loop body, so it has to be declared before
        // the state is entered and stay in scope through the checks.
        Corvane::Util::ScopedSlot tutorialSlot(Corvane::UI::ITutorialProgress::Current,
                                               c.tutorialManager ? &tutorials : nullptr);
        CVUIState* state = nullptr;
        if (c.kind == 0) {
            state = State<Corvane::UI::CharacterCreationState>(CVUIPanelType::CharHandling);
        } else if (c.kind == 1) {
            state = State<Corvane::UI::LairBossState>(CVUIPanelType::LairBoss);
        } else {
            state = State<Corvane::UI::LairSocialState>(CVUIPanelType::LairSocial);
        }
        // The substates must be in the list before EnterState, which picks among them by index.
        const auto subs = Subs(state, types, *this);
        state->EnterState(nullptr);
        Step(3);
        EXPECT_EQ(state->CurrentSubstateIndex(), c.substate) << c.name;
        EXPECT_EQ(CVUIState::CurrentState(), subs[static_cast<std::size_t>(c.substate)]) << c.name;
        // Removes the state and its child substates at once, so the next row does not start beside
        // the previous tree.
        Platform::Object::DestroyImmediate(state->GetGameObject());
    }
}

// Sets up three levels: the level state, the in-game state as its only substate, and three
// substates below that. Entering the level is enough to reach the in-game state.
class InGameStateTest : public UiStatesTest {
protected:
    void SetUp() override {
        UiStatesTest::SetUp();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        level = State(CVUIPanelType::GameSceneState);
        game = State<Corvane::UI::InGameState>(CVUIPanelType::Gameplay, level);
        // Registered by hand because Subs makes plain CVUIState objects, while this one has to be
        // an InGameState.
        level->SubStateList.push_back(Corvane::UI::CVUIStateTransition{game, 0.0f, false});
        // The order gives the indices used below: 0 empty, 1 default, 2 pause.
        subs = Subs(game, {CVUIPanelType::GameplayEmptyState, CVUIPanelType::GameplayDefaultState,
                           CVUIPanelType::GameplayPauseState},
                    *this);
    }
    GameManager* manager = nullptr;
    CVUIState* level = nullptr;
    Corvane::UI::InGameState* game = nullptr;
    std::vector<CVUIState*> subs;
};

TEST_F(InGameStateTest, ItsSubstateWaitsForTheLevelSetUpAndFollowsTheStartCutscene) {
    // A forced child of the in-game state is not looked at.
    CVUIState::ForcedChildsToOpen.push_back(CVUIPanelType::GameplayPauseState);
    level->EnterState(nullptr);
    Step(3);
    EXPECT_EQ(CVUIState::CurrentState(), game);
    EXPECT_FALSE(subs[1]->GetGameObject()->ActiveSelf());
    // Only this event lets the in-game state open a substate. Until then it is itself the current
    // state and its default substate stays inactive.
    manager->onLevelSetupCompleted.Call();
    Step(3);
    EXPECT_EQ(game->CurrentSubstateIndex(), 1);
    EXPECT_EQ(CVUIState::CurrentState(), subs[1]);
    // The forced entry is still in the list, so the in-game state neither opened it nor used it
    // up.
    EXPECT_EQ(CVUIState::ForcedChildsToOpen.size(), 1u);
    // One set-up only: a second report changes nothing.
    manager->onLevelSetupCompleted.Call();
    Step(3);
    EXPECT_EQ(CVUIState::CurrentState(), subs[1]);

    // The next level has a start cutscene: its substate comes first.
    level->ExitState();
    Step(3);
    auto* cutscenes = GameObject::Create("Cutscenes")->AddComponent<Corvane::Gameplay::Cutscenes::CutsceneHandler>();
    cutscenes->Cutscenes.emplace_back();
    cutscenes->Cutscenes.back().playOnStart = true;
    Platform::ObjectRef<Corvane::Gameplay::Cutscenes::CutsceneHandler> ref(cutscenes);
    // The function is kept in a static, so it holds an object reference instead of a raw pointer;
    // once the handler is destroyed the reference yields null.
    Corvane::Gameplay::Cutscenes::CutsceneManager::LevelHandler = [ref] { return ref.Get(); };
    level->EnterState(nullptr);
    Step(3);
    manager->onLevelSetupCompleted.Call();
    Step(3);
    EXPECT_EQ(game->CurrentSubstateIndex(), 0);
    EXPECT_EQ(CVUIState::CurrentState(), subs[0]);
}

TEST_F(InGameStateTest, PausingTheApplicationDuringPlayOpensThePauseSubstate) {
    level->EnterState(nullptr);
    Step(3);
    manager->onApplicationPaused.Call(true);  // before the set-up: nothing is being played
    Step(3);
    EXPECT_EQ(CVUIState::CurrentState(), game);
    manager->onLevelSetupCompleted.Call();
    Step(3);
    manager->onApplicationPaused.Call(false);
    Step(3);
    EXPECT_EQ(CVUIState::CurrentState(), subs[1]);
    manager->onApplicationPaused.Call(true);
    Step(3);
    EXPECT_EQ(CVUIState::CurrentState(), subs[2]);
    manager->onApplicationPaused.Call(true);  // already paused: nothing more
    Step(3);
    EXPECT_EQ(CVUIState::CurrentState(), subs[2]);
    EXPECT_EQ(game->CurrentSubstateIndex(), 2);
}

TEST_F(InGameStateTest, AStateDestroyedWhileWaitingForTheSetUpIsNotReached) {
    level->EnterState(nullptr);
    Step(3);
    // Listening starts on entry, before the set-up has completed. Without this check the count of
    // 0 further down could pass for a state that never listened.
    ASSERT_EQ(manager->onApplicationPaused.Count(), 1);
    Platform::Object::Destroy(game->GetGameObject());
    Step();
    EXPECT_EQ(manager->onApplicationPaused.Count(), 0) << "the state stopped listening with its destruction";
    // Both events are fired with the state gone. There is nothing to compare afterwards; the test
    // holds if neither call nor the following steps reach the destroyed object.
    manager->onLevelSetupCompleted.Call();
    manager->onApplicationPaused.Call(true);
    Step(3);
}

TEST_F(InGameStateTest, AManagerGoneFirstIsNotUnregisteredFrom) {
    level->EnterState(nullptr);
    Step(3);
    // Taken while the state is alive, because the raw pointer in game could not be tested after
    // the destruction.
    const Platform::ObjectRef<Corvane::UI::InGameState> state(game);
    Platform::Object::Destroy(manager->GetGameObject());
    Step();
    // The step above lets the manager's destruction finish first. The in-game state then goes with
    // the level object, being its child.
    Platform::Object::Destroy(level->GetGameObject());
    Step();
    // The state's own teardown ran to its end without the manager it listened to.
    EXPECT_EQ(state.Get(), nullptr);
    // A manager of the next scene starts without the gone state among its listeners.
    auto* next = GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(next->onApplicationPaused.Count(), 0);
}

}  // namespace
