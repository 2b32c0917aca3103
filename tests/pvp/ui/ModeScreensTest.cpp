// The mode's lair and home: the home's rules (the experience bar, the skulls, the prestige), the top
// bar's currency counts and the shop's daily badge, the guard on screen changes, and the top bar's
// subscriptions when it goes while the player's amounts change.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/ui/Widget.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Transform.h"
#include "pvp/match/BattleContext.h"
#include "pvp/ui/CVUIStateReferenceSetter.h"
#include "pvp/ui/LairPanelReferenceSetter.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIBackButton.h"
#include "ui/BasePanel.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateTransition.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerInventory.h"
#include "support/ArenaTeams.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "core/loop/GameLoopManager.h"
#include "game/GameScenes.h"
#include "platform/assets/AssetLoader.h"
#include "support/GameFixture.h"
#include "core/loop/WaitForSecondsManager.h"
#include "pvp/ui/MultiplayerEditTeamButton.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/ITutorialProgress.h"
#include "ui/UIButtonEnhanced.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"
#include "ui/CVUIStateMachine.h"

namespace {

using namespace Corvane;
using Multiplayer::IMultiplayerBadges;
using Multiplayer::MultiplayerHomePanel;
using Multiplayer::MultiplayerLairPanel;

TEST(ModeHomeRulesTest, TheExperienceBarIsTheShareOfTheThresholdKeptWithinTheBar) {
    struct Row {
        int experience, threshold, maxWidth, width;
    };
    // The width is experience times maxWidth over threshold, cut to 0..maxWidth. 50 * 400 / 200
    // gives 100, 1 * 400 / 3 gives 133.33 and so 133, and 250 * 400 / 200 gives 500, held at 400.
    // A threshold of zero or less cannot be used as a divisor and counts as reached.
    const Row rows[] = {
        {50, 200, 400, 100},   // the home's worked example
        {0, 200, 400, 0},      // nothing yet
        {1, 3, 400, 133},      // truncated, not rounded
        {200, 200, 400, 400},  // the threshold reached
        {250, 200, 400, 400},  // past it: full, not wider
        {-10, 200, 400, 0},    // below nothing: empty, not negative
        {5, 0, 400, 400},      // no threshold: full
        {5, -3, 400, 400},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MultiplayerHomePanel::ProgressBarWidth(row.experience, row.threshold, row.maxWidth), row.width)
            << row.experience << "/" << row.threshold;
    }
}

TEST(ModeHomeRulesTest, OnlyTheLastSkullsOfTheLeagueShow) {
    // Seven icons and the third league of its rank: the last three.
    std::vector<int> shown;
    // With 7 icons and 3 to show, the first visible index is 7 - 3 = 4.
    for (int icon = 0; icon < 7; ++icon) {
        if (MultiplayerHomePanel::SkullShown(icon, 7, 3)) shown.push_back(icon);
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 5, 6}));
    // The two ends of the range: a count of 0 hides even the last icon, and a count equal to the
    // number of icons shows even the first.
    EXPECT_FALSE(MultiplayerHomePanel::SkullShown(6, 7, 0));
    EXPECT_TRUE(MultiplayerHomePanel::SkullShown(0, 7, 7));
}

TEST(ModeHomeRulesTest, ThePrestigeShowsFromTheFirstResetAndItsButtonOnlyAtTheTopLeague) {
    struct Container {
        int prestige;
        bool justReset, shown;
    };
    // A reset that has just happened is not counted yet: prestige 1 with justReset is treated like
    // 0 and stays hidden, while 2 with justReset still has an earlier reset to show.
    for (const Container& row : {Container{0, false, false}, Container{1, false, true}, Container{1, true, false}, Container{2, true, true},
                                 Container{5, false, true}}) {
        EXPECT_EQ(MultiplayerHomePanel::CanShowPrestigeContainer(row.prestige, row.justReset), row.shown) << row.prestige << " " << row.justReset;
    }
    // Both conditions must hold: the league at or above the maximum and the prestige below its
    // own. League 16 passes as 15 does, and prestige 5 of 5 fails in any league tried here.
    struct Button {
        int league, prestige;
        bool shown;
    };
    // Maximum league 15, maximum prestige 5.
    for (const Button& row : {Button{14, 0, false}, Button{15, 0, true}, Button{16, 4, true}, Button{15, 5, false}, Button{1, 5, false}}) {
        EXPECT_EQ(MultiplayerHomePanel::CanShowPrestigeButton(row.league, 15, row.prestige, 5), row.shown) << row.league << " " << row.prestige;
    }
}

// Counts the badges added to the shop. HasBadge answers from the same counter, so a caller that
// asks before adding stops at one, and a second badge shows up as a count of 2.
class RecordingBadges final : public IMultiplayerBadges {
public:
    bool HasBadge(Menu menu) override { return menu == Menu::Shop && shop > 0; }
    void AddBadge(Menu menu, float) override {
        if (menu == Menu::Shop) ++shop;
    }
    int shop = 0;
};

// Sets the top bar between a real player handler, a fixed server clock and recorded badges. Tests
// change the player's amounts, let frames pass and read the text of the bar's labels, which shows
// whether the bar is subscribed and how far a count has run.
class ModeLairPanelTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        // This is the starting amount that the tests below expect to read as "40" once the bar
        // opens.
        handler->Player->SetSoulStones(40);
        clock = Platform::GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
        Util::Alias::Manager<Util::IServerClock>().Set(clock);
        // Points at a member of this fixture, so TearDown has to clear it before the fixture is
        // gone.
        IMultiplayerBadges::Current = &badges;
        Platform::GameObject* bar = Platform::GameObject::Create("ModeLair");
        panel = bar->AddComponent<MultiplayerLairPanel>();
        panel->SoulStoneLabel = LabelOn(*bar, "SoulStones");
        panel->RubyLabel = LabelOn(*bar, "Rubies");
        panel->GoldLabel = LabelOn(*bar, "Gold");
    }
    void TearDown() override {
        IMultiplayerBadges::Current = nullptr;
        Util::Alias::Manager<Util::IServerClock>().Reset();
        // The scene's objects go while the handler instance is still set, so a component that
        // looks the player up during its destruction does not meet a null instance.
        Platform::Engine::Reset();
        Players::PlayerHandler::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    // Builds a child object with a plain label and the localized one that writes to it, linked by
    // hand. The object owns both components, and the returned pointer is good only as long as that
    // object lives.
    static Localization::LocalizeLabel* LabelOn(Platform::GameObject& parent, const std::string& name) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->GetTransform().SetParent(&parent.GetTransform(), false);
        auto* label = object->AddComponent<Platform::UI::Label>();
        auto* localized = object->AddComponent<Localization::LocalizeLabel>();
        localized->Label = label;
        return localized;
    }
    std::string SoulStones() const { return panel->SoulStoneLabel->GetLabelValue(); }
    // Reads a label through the object that holds it, for the case where the bar, and with it the
    // path SoulStones() takes, has been destroyed.
    static std::string ShownBy(Platform::GameObject* holder) {
        return holder->GetComponentInChildren<Localization::LocalizeLabel>()->GetLabelValue();
    }

    Players::PlayerHandler* handler = nullptr;
    TestSupport::FixedServerClock* clock = nullptr;
    RecordingBadges badges;
    MultiplayerLairPanel* panel = nullptr;
};

TEST_F(ModeLairPanelTest, ANewAmountCountsToItselfAndASecondChangeFinishesTheFirstCountAtOnce) {
    panel->OpenPanel();
    EXPECT_EQ(SoulStones(), "40") << "written at once on opening";
    handler->Player->SetSoulStones(140);
    Step(12);  // 0.2 s of the 0.5 s count
    // Twelve frames are 0.2 s at 60 frames a second, so the count from 40 to 140 must lie strictly
    // between its ends. The exact value is left open because it depends on the curve of the count.
    const int midway = std::stoi(SoulStones());
    EXPECT_GT(midway, 40);
    EXPECT_LT(midway, 140);
    handler->Player->SetSoulStones(90);
    // No frame runs between the second change and this check, so the jump to 140 has to happen
    // inside the change itself. The new count then runs down from 140 to 90.
    EXPECT_EQ(SoulStones(), "140") << "the first count jumped to its end";
    // 40 frames are about 0.67 s, past the 0.5 s a count takes.
    Step(40);
    EXPECT_EQ(SoulStones(), "90");
}

TEST_F(ModeLairPanelTest, TheShopBadgeLightsOnceADayUntilTheFreeCageIsCollected) {
    struct Row {
        Platform::DateTime collected;
        int badges;
    };
    // The two collection times lie on either side of the midnight that starts the fixed clock's
    // day, ten hours apart. What decides is the calendar day and not a span of 24 hours.
    const Row rows[] = {
        {Platform::DateTime{2026, 12, 23, 22, 0, 0}, 1},  // yesterday's cage: today's waits
        {Platform::DateTime{2026, 12, 24, 8, 0, 0}, 0},   // collected today
    };
    for (const Row& row : rows) {
        // Both rows share the fixture's counter, so each starts from zero.
        badges.shop = 0;
        handler->Player->MultiplayerData->LastFreeChestCollected = row.collected;
        panel->OpenPanel();
        panel->FinishClosingPanel();
        // The second opening on the same day must add nothing: the first row expects 1, not 2.
        panel->OpenPanel();
        EXPECT_EQ(badges.shop, row.badges) << "two openings the same day";
        panel->FinishClosingPanel();
    }
}

TEST_F(ModeLairPanelTest, TheBarGoneMidCountNeitherHearsThePlayerNorWritesAnyMore) {
    // A label that outlives the bar shows whether anything still writes to it.
    Platform::GameObject* elsewhere = Platform::GameObject::Create("Elsewhere");
    // The label hangs under another object, so destroying the bar leaves it readable.
    panel->SoulStoneLabel = LabelOn(*elsewhere, "OutsideSoulStones");
    panel->OpenPanel();
    handler->Player->SetSoulStones(500);
    Step(5);
    // Five frames are about 0.08 s of the 0.5 s count. Had the count already ended, the rest of
    // the test would prove nothing about stopping it.
    ASSERT_NE(SoulStones(), "500") << "the count was still running";
    Platform::Object::Destroy(panel->GetGameObject());
    // The bar goes at the end of this frame.
    Step(1);
    // Taken after the frame in which the bar goes, so a last write in that frame is not mistaken
    // for one by a bar that is gone.
    const std::string shown = ShownBy(elsewhere);
    ASSERT_NE(shown, "500");
    // Two currencies change, so a subscription left behind on either one would be called with the
    // bar already destroyed.
    handler->Player->SetSoulStones(7);
    handler->Player->SetHardCurrency(3);
    Step(40);
    EXPECT_EQ(ShownBy(elsewhere), shown);
}

TEST_F(ModeLairPanelTest, ClosingTheBarStopsItFollowingThePlayer) {
    panel->OpenPanel();
    panel->FinishClosingPanel();
    // The bar's object still exists here, unlike in the test above, so it is the closing that has
    // to end the subscription. The label keeps the 40 from the opening.
    handler->Player->SetSoulStones(75);
    Step(40);
    EXPECT_EQ(SoulStones(), "40");
}

TEST_F(ModeLairPanelTest, ScreenChangesAreBlockedWhileTheStateMachineIsLockedOrChanging) {
    // Without a state machine instance there is no transition to wait for, and the guard answers
    // false instead of reaching through null.
    EXPECT_FALSE(Multiplayer::MultiplayerUIUtils::IsStateTrasitionIsBlocked()) << "nothing runs";
    auto* machine = Platform::GameObject::Create("UIStateMachine")->AddComponent<UI::CVUIStateMachine>();
    UI::CVUIStateMachine::SetInstance(machine);
    EXPECT_FALSE(Multiplayer::MultiplayerUIUtils::IsStateTrasitionIsBlocked()) << "an idle machine";
    machine->LockTransitions = true;
    EXPECT_TRUE(Multiplayer::MultiplayerUIUtils::IsStateTrasitionIsBlocked());
    machine->LockTransitions = false;
    // The instance is static and would otherwise still point at this machine in the next test.
    UI::CVUIStateMachine::SetInstance(nullptr);
}

// A shop the scene holds, counting its openings.
class SceneShopPanel final : public UI::BasePanel {
public:
    // The base call stays in, so the panel opens as any other while the count records how often it
    // was asked to.
    void StartOpeningPanel() override {
        ++Openings;
        BasePanel::StartOpeningPanel();
    }
    int Openings = 0;
};

TEST_F(ModeLairPanelTest, AReferenceSetterHandsTheBarTheScenesShopWhichItsButtonOpensWithoutLoadingOne) {
    Platform::GameObject* shopObject = Platform::GameObject::Create("SceneShop");
    // Starts inactive so that the later ActiveSelf check can be credited to the button.
    shopObject->SetActive(false);
    auto* shop = shopObject->AddComponent<SceneShopPanel>();
    // Made inactive, as a scene build makes it: it sets the bar up as it wakes, its links in place.
    Platform::GameObject* setterObject = Platform::GameObject::Create("References");
    // An object that is active when its component is added would wake before the two links below
    // are set, and would hand the bar empty references.
    setterObject->SetActive(false);
    auto* setter = setterObject->AddComponent<Multiplayer::LairPanelReferenceSetter>();
    setter->LairPanel = Platform::ObjectRef<MultiplayerLairPanel>(panel);
    setter->ShopPanel = Platform::ObjectRef<UI::BasePanel>(shop);
    EXPECT_EQ(panel->ShopPanel(), nullptr);
    // Waking is what passes the shop on: ShopPanel() is null just before this line and the scene's
    // shop right after it.
    setterObject->SetActive(true);
    EXPECT_EQ(panel->ShopPanel(), shop);
    panel->OpenPanel();
    Step(30);
    EXPECT_EQ(panel->ShopPanel(), shop) << "the opening loads no shop of its own";
    // The back actions are shared by the whole process. Starting from an empty stack makes the
    // count of 1 below mean the action this button pushed.
    UI::CVUIBackButton::ClearAllCustomActions();
    panel->OnShopButton();
    Step(30);
    EXPECT_EQ(shop->Openings, 1) << "the button opened the scene's shop";
    EXPECT_TRUE(shopObject->ActiveSelf()) << "the button activates the shop's object";
    ASSERT_EQ(UI::CVUIBackButton::CustomActionCount(), 1u) << "and pushes the shop's back action";
    // The back press takes the shop's action off the stack and runs it, so the count returns to 0.
    UI::CVUIBackButton::CallButtonClick();
    Step(30);
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 0u);
    UI::CVUIBackButton::ClearAllCustomActions();
}

// Without a reference setter the bar takes the first of the interface's states that carries the
// mode's shop; a state carrying another panel is passed over.
TEST_F(ModeLairPanelTest, WithoutASetterTheButtonOpensTheFirstStateThatCarriesTheModesShop) {
    Platform::GameObject* holderObject = Platform::GameObject::Create("UIStateHolder");
    auto* holder = holderObject->AddComponent<UI::CVUIStateHolder>();
    Platform::GameObject* other = Platform::GameObject::Create("OtherState");
    // This state comes first in the list and carries a panel that is not the mode's shop, so
    // taking simply the first state, or the first panel of any kind, would fail the test.
    other->AddComponent<SceneShopPanel>();
    std::vector<Multiplayer::MultiplayerShopPanel*> shops;
    for (const char* name : {"ShopState", "SecondShopState"}) {
        Platform::GameObject* state = Platform::GameObject::Create(name);
        // Both shop states are inactive, so the search has to look at inactive objects too. It
        // also lets the checks at the end tell which of them the button activated.
        state->SetActive(false);
        shops.push_back(state->AddComponent<Multiplayer::MultiplayerShopPanel>());
    }
    holder->States = {Platform::ObjectRef<Platform::Transform>(&other->GetTransform()),
                      Platform::ObjectRef<Platform::Transform>(&shops[0]->GetGameObject()->GetTransform()),
                      Platform::ObjectRef<Platform::Transform>(&shops[1]->GetGameObject()->GetTransform())};
    UI::CVUIBackButton::ClearAllCustomActions();
    panel->OnShopButton();
    // The second shop qualifies as well, and list order decides between them.
    EXPECT_EQ(panel->ShopPanel(), shops[0]);
    EXPECT_TRUE(shops[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(shops[1]->GetGameObject()->ActiveSelf());
    UI::CVUIBackButton::ClearAllCustomActions();
    Platform::Object::Destroy(holderObject);
}

// The shop's back action pushed by the button holds the shop weakly: a shop destroyed while it is
// open leaves no action that reaches it.
TEST_F(ModeLairPanelTest, AShopDestroyedWhileOpenIsNotReachedByTheBackActionTheButtonPushed) {
    Platform::GameObject* shopObject = Platform::GameObject::Create("SceneShop");
    shopObject->SetActive(false);
    auto* shop = shopObject->AddComponent<SceneShopPanel>();
    // Gives the bar its shop directly, without a reference setter or a state holder.
    panel->SetCachedShopPanel(shop);
    UI::CVUIBackButton::ClearAllCustomActions();
    panel->OnShopButton();
    ASSERT_EQ(UI::CVUIBackButton::CustomActionCount(), 1u);
    Platform::Object::Destroy(shopObject);
    // Destruction takes effect at the end of a frame, so the back press has to wait until the shop
    // is really gone.
    Step(2);
    UI::CVUIBackButton::CallButtonClick();
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 0u) << "the press took the action and reached nothing";
    // The bar's own link to the shop is weak too: it reads as null instead of pointing at the
    // destroyed panel.
    EXPECT_EQ(panel->ShopPanel(), nullptr);
    UI::CVUIBackButton::ClearAllCustomActions();
}

TEST_F(ModeLairPanelTest, AStateReferenceSetterGivesItsStateItsSubstatesAndPopupsAsItIsMade) {
    auto* state = Platform::GameObject::Create("State")->AddComponent<UI::CVUIState>();
    auto* substate = Platform::GameObject::Create("Substate")->AddComponent<UI::CVUIState>();
    auto* popup = Platform::GameObject::Create("Popup")->AddComponent<UI::CVUIPopup>();
    // The state starts with a list of one entry that targets itself. If the setter appended, the
    // size would be 2, and if it did nothing, the target would still be the state, so the checks
    // below tell both from a replacement.
    state->SubStateList = {UI::CVUIStateTransition{Platform::ObjectRef<UI::CVUIState>(state)}};
    Platform::GameObject* object = Platform::GameObject::Create("References");
    object->SetActive(false);
    auto* setter = object->AddComponent<Multiplayer::CVUIStateReferenceSetter>();
    setter->State = Platform::ObjectRef<UI::CVUIState>(state);
    setter->SubStateList = {UI::CVUIStateTransition{Platform::ObjectRef<UI::CVUIState>(substate), 0.5f, true}};
    setter->PopupList = {Platform::ObjectRef<UI::CVUIPopup>(popup)};
    // The setter's three fields are filled by now, and activating the object makes it copy both
    // lists into the state.
    object->SetActive(true);
    ASSERT_EQ(state->SubStateList.size(), 1u) << "its own list replaced";
    EXPECT_EQ(state->SubStateList[0].TargetState.Get(), substate);
    EXPECT_FLOAT_EQ(state->SubStateList[0].Delay, 0.5f);
    EXPECT_TRUE(state->SubStateList[0].UseBlackFade);
    ASSERT_EQ(state->PopupList.size(), 1u);
    EXPECT_EQ(state->PopupList[0].Get(), popup);
}

// On the game's own frame loop, the one every scene's content holds.
class EditTeamButtonTest : public TestSupport::GameFixture {
protected:
    // The order matters: the old scenes are released first, the frame loop root is then placed,
    // and the loop and timer managers are set up on top of it. The button's object stays inactive
    // until its link to the enhanced button is in place.
    void SetUp() override {
        GameFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        Game::GameScenes::Release();
        ASSERT_NE(Game::GameScenes::PlaceRoot(Game::GameScenes::FrameLoopRoot), nullptr);
        Gameplay::GameLoop::GameLoopManager::Setup();
        Gameplay::Tasks::WaitForSecondsManager::Setup();
        object = Platform::GameObject::Create("EditTeam");
        object->SetActive(false);
        enhanced = object->AddComponent<UI::UIButtonEnhanced>();
        button = object->AddComponent<Multiplayer::MultiplayerEditTeamButton>();
        button->Button = enhanced;
    }
    void TearDown() override {
        // The objects go first, while the timer manager still exists, so a button that cancels its
        // pending activation as it is destroyed still has a manager to cancel it with.
        Platform::Engine::Reset();
        Gameplay::Tasks::WaitForSecondsManager::Release();
        Gameplay::GameLoop::GameLoopManager::Release();
        Game::GameScenes::Release();
        GameFixture::TearDown();
    }
    Platform::GameObject* object = nullptr;
    UI::UIButtonEnhanced* enhanced = nullptr;
    Multiplayer::MultiplayerEditTeamButton* button = nullptr;
};

TEST_F(EditTeamButtonTest, TheButtonTurnsOnThreeQuartersOfASecondAfterItShows) {
    object->SetActive(true);
    Step(1);
    // Turns the button off by hand, so that being active later can only come from the delayed
    // activation.
    enhanced->DisableBehaviour(false, {});
    ASSERT_TRUE(button->Pending());
    Step(30);  // 0.5 s
    EXPECT_FALSE(enhanced->IsActive());
    // One frame, then 30, then 20 make 51 frames, about 0.85 s. The activation is due at 0.75 s,
    // or 45 frames, which lies between the two checks.
    Step(20);  // past 0.75 s
    EXPECT_TRUE(enhanced->IsActive());
    EXPECT_FALSE(button->Pending());
}

TEST_F(EditTeamButtonTest, AButtonHiddenOrGoneBeforeItsTimeCancelsItsActivation) {
    object->SetActive(true);
    Step(1);
    enhanced->DisableBehaviour(false, {});
    object->SetActive(false);
    EXPECT_FALSE(button->Pending()) << "hidden: cancelled";
    // A full second, well past the 0.75 s at which a surviving timer would have fired.
    Step(60);
    EXPECT_FALSE(enhanced->IsActive()) << "the cancelled activation never came";
    EXPECT_EQ(Gameplay::Tasks::WaitForSecondsManager::PendingCount(), 0);
    // Showing the button again starts a fresh wait, which gives the destruction below a pending
    // timer to drop.
    object->SetActive(true);
    Step(1);
    ASSERT_TRUE(button->Pending());
    Platform::Object::Destroy(object);
    Step(60);
    EXPECT_EQ(Gameplay::Tasks::WaitForSecondsManager::PendingCount(), 0) << "gone: its timer dropped with it";
}

// Every minion's model is one small template, handed over at once.
class OneModel final : public Multiplayer::IMinionAssets {
public:
    // The template is parsed once from a minimal scene and kept for the fixture's life. SetUp
    // asserts that it is not null, so a parsing failure stops there and not in a later count of
    // models.
    OneModel() : model(Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [{"name": "MinionModel"}]})"), "MinionModel").Asset) {}
    // Gives the same template for every id and keeps its ownership, so callers must not outlive
    // this object with the pointer.
    const Platform::SceneTemplate* GetModel(int) override { return model.get(); }
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view) override { return nullptr; }
    std::shared_ptr<Platform::SceneTemplate> model;
};

// Opens the home for a player with two equipped minions and serves their models from memory. Tests
// compare what the home says it has loaded with what actually stands under the placeholders, and
// watch the warning marker's alpha frame by frame.
class ModeHomeTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NE(assets.model, nullptr);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        // Two minions equipped on slot 0.
        handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}}, {0, 1}, 1);
        // The inventory is derived from the multiplayer data, so the data has to be assigned
        // first.
        handler->Player->MultiplayerInventory = Multiplayer::MultiplayerInventory::GetMultiplayerMinions(handler->Player->MultiplayerData, 3, 4);
        // The services come from a function that captures this fixture, which is why TearDown sets
        // it back to null.
        Multiplayer::BattleContext::GameServices = [this] {
            Multiplayer::BattleContext::Services services;
            services.Minions = &assets;
            return services;
        };
        Platform::GameObject* object = Platform::GameObject::Create("Home");
        home = object->AddComponent<MultiplayerHomePanel>();
        // The places of a group are its listed placeholders, wherever they stand in the scene.
        for (int size = 1; size <= 4; ++size) {
            auto* group = Platform::GameObject::Create("TeamOf" + std::to_string(size))->AddComponent<Corvane::Utils::PlaceholdersGroupReferences>();
            group->Amount = size;
            // Places are linked by reference and not by parenting, so ModelsPlaced() has to walk
            // the list and not the group's children.
            for (int i = 0; i < size; ++i) group->Placeholders.emplace_back(&Platform::GameObject::Create("Place")->GetTransform());
            home->MinionsTeamPlaceholders.emplace_back(group);
        }
        Platform::GameObject* marker = Platform::GameObject::Create("FullSlots");
        home->ErrorMarker = marker->AddComponent<Multiplayer::UIMarkerComponent>();
        home->ErrorMarker->Marker = marker->AddComponent<Platform::UI::Sprite>();
    }
    void TearDown() override {
        Multiplayer::BattleContext::GameServices = nullptr;
        // The last result is static: left set, it would make the warning blink in a later test
        // that opens the home.
        Multiplayer::MultiplayerGameplayManager::LastQuickplayResult.reset();
        Platform::Engine::Reset();
        Players::PlayerHandler::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    // The models standing on the placeholders of a team of two.
    int ModelsPlaced() const {
        int placed = 0;
        // Groups were added in order of size from 1, so index 1 is the group for two.
        for (const auto& placeholder : home->MinionsTeamPlaceholders[1]->Placeholders) {
            Platform::Transform* place = placeholder.Get();
            for (std::size_t j = 0; j < place->ChildCount(); ++j) {
                // A destroyed model remains a child until the end of its frame. Skipping those
                // lets the count be right immediately after a release, with no frame in between.
                if (!place->GetChild(j)->GetGameObject()->IsDestroyPending()) ++placed;
            }
        }
        return placed;
    }

    // The full-slots warning's highest alpha over that many frames.
    float BrightestWarningOver(int frames) {
        float brightest = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            // The alpha is sampled after each frame because a blink may rise and fall well within
            // the span, and a single reading at the end would miss it.
            Step(1);
            brightest = std::max(brightest, home->ErrorMarker->Alpha());
        }
        return brightest;
    }

    OneModel assets;
    Players::PlayerHandler* handler = nullptr;
    MultiplayerHomePanel* home = nullptr;
};

TEST_F(ModeHomeTest, TheTeamStandsOnThePlaceholdersOfItsSizeAndModelsOfAnEarlierOpeningOrAfterTheCloseAreDropped) {
    home->OpenPanel();
    Step(3);
    EXPECT_EQ(home->LoadedMinions(), 2u);
    EXPECT_EQ(ModelsPlaced(), 2);

    // Opened again before the models land: only the last opening's stand.
    home->FinishClosingPanel();
    home->OpenPanel();
    home->FinishClosingPanel();
    home->OpenPanel();
    Step(3);
    // Three openings asked for two models each by now, so a request from an earlier opening that
    // still landed would push the counts above 2.
    EXPECT_EQ(home->LoadedMinions(), 2u);
    EXPECT_EQ(ModelsPlaced(), 2);

    // Closed before they land: none stands on a closed home.
    home->FinishClosingPanel();
    home->OpenPanel();
    home->FinishClosingPanel();
    Step(3);
    EXPECT_EQ(home->LoadedMinions(), 0u);
    EXPECT_EQ(ModelsPlaced(), 0);
}

TEST_F(ModeHomeTest, TheHomesLookupsGiveTheCurrentSlotsTeamTheGroupOfItsSizeAndAMinionByIdAndReleaseTakesTheModelsAway) {
    const Multiplayer::ItemFormation* team = MultiplayerHomePanel::GetPlayerEquippedTeam();
    ASSERT_NE(team, nullptr);
    // Compares addresses, not contents: the lookup must hand out the formation inside the
    // inventory, so that it is not a copy that could go out of date.
    EXPECT_EQ(team, &handler->Player->MultiplayerInventory->Equipped.at(0)) << "the inventory's own formation of the current slot";
    handler->Player->MultiplayerData->CurrentFormationSlot = 1;
    EXPECT_EQ(MultiplayerHomePanel::GetPlayerEquippedTeam(), nullptr) << "a slot without a formation";
    // Put back because the opening further down places the team of the current slot.
    handler->Player->MultiplayerData->CurrentFormationSlot = 0;

    for (int n = 1; n <= 4; ++n) EXPECT_EQ(home->GetMinionsPlaceholdersGroupByAmount(n), home->MinionsTeamPlaceholders[n - 1].Get()) << n;
    EXPECT_EQ(home->GetMinionsPlaceholdersGroupByAmount(5), nullptr) << "past the groups";

    ASSERT_NE(MultiplayerHomePanel::GetMinionById(2), nullptr);
    EXPECT_EQ(MultiplayerHomePanel::GetMinionById(2)->ModelId, 201);
    EXPECT_EQ(MultiplayerHomePanel::GetMinionById(9), nullptr);

    home->OpenPanel();
    Step(3);
    ASSERT_EQ(ModelsPlaced(), 2);
    // Both counts are checked with no frame after this call, so the release has to forget the
    // models and mark them for destruction at once.
    home->Release();
    EXPECT_EQ(home->LoadedMinions(), 0u);
    EXPECT_EQ(ModelsPlaced(), 0);
}

TEST_F(ModeHomeTest, ThePrestigeButtonIsHighlightedOnlyAtTheTopLeagueBelowTheTopPrestigeAndUntilItsKeyIsStored) {
    auto config = std::make_shared<Multiplayer::MultiplayerConfiguration>();
    config->MaxLeague = 15;
    config->MaxPrestige = 5;
    Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(config);
    // Stored preferences can outlast a test, and a key left from before would turn the highlighted
    // rows false.
    Platform::PlayerPrefs::DeleteKey(MultiplayerHomePanel::HighlightPrestigeKey);
    POCO::Multiplayer::MultiplayerData& data = *handler->Player->MultiplayerData;
    // League 15 with prestige 1 of 5 is highlighted, as is league 16 with 4. League 14 is too low,
    // prestige 5 is already the top, and the last row repeats the first with the key stored.
    const struct {
        int league, prestige;
        bool keyStored, highlighted;
    } rows[] = {{15, 1, false, true}, {14, 1, false, false}, {15, 5, false, false}, {16, 4, false, true}, {15, 1, true, false}};
    for (const auto& row : rows) {
        data.League = row.league;
        data.Prestige = row.prestige;
        // The key is written out here while the line before the table uses the constant, so
        // renaming the stored key makes the last row fail.
        if (row.keyStored) Platform::PlayerPrefs::SetInt("CanHighlightPrestigeButton", 1);
        EXPECT_EQ(MultiplayerHomePanel::CanHighlightPrestigeButton(), row.highlighted) << row.league << " " << row.prestige << " " << row.keyStored;
        Platform::PlayerPrefs::DeleteKey("CanHighlightPrestigeButton");
    }
    Util::Alias::Release();
}

TEST_F(ModeHomeTest, AQuickPlayResultWithFullSlotsBlinksTheWarningOnceInTheHomesLife) {
    auto result = std::make_shared<POCO::Multiplayer::EndGameResult>();
    result->NoEmptyChestSlots = true;
    Multiplayer::MultiplayerGameplayManager::LastQuickplayResult = result;
    home->OpenPanel();
    EXPECT_GT(BrightestWarningOver(120), 0.5f) << "the warning blinked";
    EXPECT_EQ(home->ErrorMarker->Alpha(), 0.0f) << "and went";
    home->FinishClosingPanel();
    // The result with full slots is still set, so what keeps the warning dark is the home
    // remembering that it has blinked.
    home->OpenPanel();
    EXPECT_EQ(BrightestWarningOver(120), 0.0f) << "not again on reopening";
}

// The mode's championship tutorial not played yet; everything else played.
class ChampionshipAhead final : public UI::ITutorialProgress {
public:
    bool HasBeenPlayed(int) override { return true; }
    // One tutorial of the mode is reported as open, so a dimmed half can be put down to the
    // championship alone.
    bool HasBeenPlayedMultiplayer(int tutorial) override { return tutorial != static_cast<int>(POCO::Multiplayer::Tutorial::Championship); }
};

TEST_F(ModeHomeTest, BeforeItsTutorialTheChampionshipHalfIsDimmedAndItsFightButtonOffQuickPlayUntouched) {
    ChampionshipAhead tutorials;
    // Points at a local object, so it has to be cleared before the test returns.
    UI::ITutorialProgress::Current = &tutorials;
    Platform::GameObject* half = Platform::GameObject::Create("Championship");
    half->AddComponent<Platform::UI::Widget>();
    Platform::GameObject* name = Platform::GameObject::Create("Name");
    // The label has to be below the championship's object, since the dimming reaches the children
    // and leaves the widget on the object itself alone.
    name->GetTransform().SetParent(&half->GetTransform(), false);
    auto* label = name->AddComponent<Platform::UI::Label>();
    label->SetColor({0.5f, 1.0f, 0.25f, 0.75f});
    Platform::GameObject* fight = Platform::GameObject::Create("Fight");
    fight->GetTransform().SetParent(&half->GetTransform(), false);
    home->ChampionshipFightButton = fight->AddComponent<UI::UIButtonEnhanced>();
    home->QuickplayFightButton = Platform::GameObject::Create("QuickPlay")->AddComponent<UI::UIButtonEnhanced>();
    home->ChampionshipContainer = half;
    home->OpenPanel();
    Step(2);
    // The colour times twice the dimming colour (0.08), its own alpha kept.
    const Platform::Color dimmed = label->GetColor();
    // The factor is 2 * 0.08 = 0.16, so red 0.5 becomes 0.08, green 1.0 becomes 0.16 and blue 0.25
    // becomes 0.04. Alpha is not multiplied and stays 0.75.
    EXPECT_FLOAT_EQ(dimmed.r, 0.08f);
    EXPECT_FLOAT_EQ(dimmed.g, 0.16f);
    EXPECT_FLOAT_EQ(dimmed.b, 0.04f);
    EXPECT_FLOAT_EQ(dimmed.a, 0.75f);
    EXPECT_EQ(half->GetComponent<Platform::UI::Widget>()->GetColor(), Platform::Color::white) << "the block itself keeps its colour";
    EXPECT_FALSE(home->ChampionshipFightButton->IsActive());
    EXPECT_TRUE(home->QuickplayFightButton->IsActive());
    // Passing false undoes the dimming from the data kept at the opening. The exact comparison
    // below holds because the old colour is put back as it was.
    MultiplayerHomePanel::EnableContainer(home->ChampionshipDisableData, false);
    EXPECT_EQ(label->GetColor(), (Platform::Color{0.5f, 1.0f, 0.25f, 0.75f})) << "the tutorial lights it again";
    UI::ITutorialProgress::Current = nullptr;
}

// Runs without a fixture, so it resets the engine itself before and after.
TEST(ModeMarkerTest, AMarkerIsFullyShownOrHidden) {
    Platform::Engine::Reset();
    Platform::GameObject* object = Platform::GameObject::Create("Marker");
    auto* marker = object->AddComponent<Multiplayer::UIMarkerComponent>();
    marker->Marker = object->AddComponent<Platform::UI::Sprite>();
    // Hiding comes first, so the 1 after Enable() is a real change and not the sprite's starting
    // alpha.
    marker->Disable();
    EXPECT_EQ(marker->Alpha(), 0.0f);
    marker->Enable();
    EXPECT_EQ(marker->Alpha(), 1.0f);
    Platform::Engine::Reset();
}

}  // namespace
