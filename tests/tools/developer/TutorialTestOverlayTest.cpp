// The administrator's overlay in boss selection: who sees it, the three taps that open it, the level
// buttons and their request, and what the answer does to the selected boss.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/LocationAsset.h"
#include "net/NetworkConfiguration.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneBuildIndex.h"
#include "platform/engine/SceneManager.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "platform/net/FakeHttpTransport.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/LairFixture.h"
#include "screens/lair/items/SelectedSetDetails.h"
#include "support/PipelineEnvironment.h"
#include "tools/admin/TutorialTest.h"
#include "tools/developer/ScriptedDeveloperServer.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Tools::TutorialTest;
using Gui = Platform::ImmediateGui;

// Puts an administrator with one boss into boss selection and works the overlay through posted
// taps, clicks and toggles, each followed by a frame. A level request is checked in two stages:
// what is sent at the press, and what changes on the boss once AnswerOk delivers the answer. Who
// may see the overlay is decided by the player's fields, and where it can be opened by the state
// machine's current state, so tests change those during a run. The machine's instance is shared
// and is cleared in TearDown.
class TutorialTestOverlayTest : public LairTests::LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        server.Start(false);
        player.Id = "admin-1";
        player.IsAdministrator = true;
        // Two slots but one boss: slot 0 holds Grim, and slot 1 stays empty for the test of a slot
        // without a boss.
        player.UnlockedBossSlots = 2;
        player.Bosses = {Boss(11, "Grim")};
        auto* machineObject = Platform::GameObject::Create("StateMachine");
        machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        selectionState = Platform::GameObject::Create("CharScene")->AddComponent<Corvane::UI::CVUISceneState>();
        selectionState->State = Corvane::UI::CVUIPanelType::CharSceneState;
        // The hidden button exists only while the current state is this one; a test leaves boss
        // selection by changing the state's type, not by switching states.
        machine->CurrentState = Platform::ObjectRef<Corvane::UI::CVUISceneState>(selectionState);
        selection = Platform::GameObject::Create("Selection")->AddComponent<Corvane::Lair::CharacterSelectionPanel>();
        overlay = Platform::GameObject::Create("Overlay")->AddComponent<TutorialTest>();
        Step();
        // Set after the first frame, so that it comes after whatever the panel does when it
        // starts.
        selection->SelectedBossSlot = 0;
    }
    void TearDown() override {
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        server.Stop();
        LairFixture::TearDown();
    }
    // Clicks by position in the corner where the hidden button lies, not by a label as Press does.
    void Tap() {
        Gui::ClickAt(5.0f, 5.0f);
        Step();
    }
    // Leaves three taps on the count, so another tap within the window would close the panel. A
    // failed assertion here ends only this helper, not the test that called it.
    void Open() {
        Tap();
        Tap();
        Tap();
        ASSERT_TRUE(overlay->OpenPanel());
    }
    void Press(const std::string& label) {
        Gui::Click(label);
        Step();
    }
    void Flip(const std::string& label) {
        Gui::Toggle(label);
        Step();
    }
    // The index counts requests from zero in the order sent. The extra frames let the answer reach
    // the overlay before the caller checks its effect.
    void AnswerOk(std::size_t index) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step(3);
    }

    TestSupport::ScriptedDeveloperServer server;
    // Bound before Start creates the transport, so it has to be a reference to the server's
    // pointer; a copy would remain null.
    std::shared_ptr<Platform::FakeHttpTransport>& transport = server.transport;
    TestSupport::PipelineEnvironment& env = server.env;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    Corvane::UI::CVUISceneState* selectionState = nullptr;
    Corvane::Lair::CharacterSelectionPanel* selection = nullptr;
    TutorialTest* overlay = nullptr;
};

TEST_F(TutorialTestOverlayTest, TwoTapsDoNothingAndAThirdWithinFiveSecondsOpensThePanel) {
    Tap();
    Tap();
    EXPECT_FALSE(overlay->OpenPanel());
    EXPECT_FALSE(Gui::Shows("Show"));
    Tap();
    EXPECT_TRUE(overlay->OpenPanel());
    // The third tap opens the panel; the controls are looked for after one more frame, in which
    // the open panel has been drawn.
    Step();
    EXPECT_TRUE(Gui::Shows("Show"));
    EXPECT_TRUE(Gui::Shows("LevelHack;"));
    // A fourth tap in the window closes it again.
    Tap();
    // The count is not used up by opening: from the third tap on, each one inside the window
    // switches the panel over.
    EXPECT_FALSE(overlay->OpenPanel());
}

TEST_F(TutorialTestOverlayTest, FiveSecondsWithoutATapStartTheCountAgain) {
    Tap();
    Tap();
    // 5.1 x 60 = 306 frames, just past five seconds at 60 frames a second.
    Step(Platform::Mathf::FloatToInt(5.1f * 60.0f));
    EXPECT_EQ(overlay->Clicks(), 0);
    // This is the third tap overall but the first of a new count, so it must leave the panel
    // closed.
    Tap();
    EXPECT_FALSE(overlay->OpenPanel());
    EXPECT_EQ(overlay->Clicks(), 1);
}

TEST_F(TutorialTestOverlayTest, OutsideBossSelectionTheHiddenButtonIsGoneButAnOpenPanelStays) {
    Open();
    selectionState->State = Corvane::UI::CVUIPanelType::LairSceneState;
    // Were the hidden button still there, this would be a fourth tap in the window and would close
    // the panel. That the panel stays open shows the button is gone.
    Tap();
    EXPECT_TRUE(overlay->OpenPanel());
    EXPECT_TRUE(Gui::Shows("Show"));
}

TEST_F(TutorialTestOverlayTest, ANonAdministratorSeesNothingAndLosesTheOverlay) {
    player.IsAdministrator = false;
    player.Id = "someone-else";
    // The overlay is expected to be destroyed, so it is watched through a reference that turns
    // null; the raw `overlay` pointer must not be used after the taps.
    const Platform::ObjectRef<TutorialTest> held(overlay);
    Tap();
    Tap();
    Tap();
    EXPECT_TRUE(Gui::DrawnThisFrame().empty());
    EXPECT_EQ(held.Get(), nullptr);
}

TEST_F(TutorialTestOverlayTest, InABuiltInSceneANonAdministratorKeepsTheOverlayUnseen) {
    // Gives the active scene a build index, which makes it count as built in. There the overlay
    // hides from other accounts but is not destroyed, in contrast to the test above.
    Platform::SceneBuildIndex::Set(Platform::SceneManager::GetActiveScene().Name(), 0);
    player.IsAdministrator = false;
    player.Id = "someone-else";
    const Platform::ObjectRef<TutorialTest> held(overlay);
    Tap();
    Tap();
    Tap();
    // The index is shared state, so it is cleared again before later tests can pick it up.
    Platform::SceneBuildIndex::Clear();
    EXPECT_NE(held.Get(), nullptr);
    EXPECT_FALSE(overlay->OpenPanel());
    EXPECT_TRUE(Gui::DrawnThisFrame().empty());
}

TEST_F(TutorialTestOverlayTest, AnotherAccountIsNotTakenForTheAdministratorSeenBefore) {
    Open();
    Step();
    ASSERT_TRUE(Gui::Shows("Show"));
    // The same component, still there this frame, now under an account of no rights.
    player.Id = "admin-2";
    player.IsAdministrator = false;
    // Called directly, so that the overlay meets the new account before another frame has begun. A
    // right remembered from the earlier account would still draw the panel.
    overlay->OnGUI();
    Step();
    EXPECT_FALSE(Gui::Shows("Show"));
}

TEST_F(TutorialTestOverlayTest, ALevelButtonRaisesTheSelectedBossOnceTheServerAnswers) {
    const struct {
        int Level;
        int Rank;
    } cases[] = {{70, 1}, {60, 0}};
    Open();
    Flip("LevelHack;");
    // Serves both as the number of requests so far and as the index of the next one to answer.
    std::size_t sent = 0;
    for (const auto& c : cases) {
        Press("Lv" + std::to_string(c.Level));
        ASSERT_EQ(transport->SentCount(), sent + 1) << c.Level;
        EXPECT_NE(transport->SentAt(sent).Data().Url.find("api/player/set_boss_experience"), std::string::npos);
        EXPECT_TRUE(overlay->RequestStarted());
        // Until the answer, the level buttons do nothing.
        Press("Lv90");
        // The press on Lv90 must be dropped, not queued: after the answer the boss stands at 70
        // and the next case again adds exactly one request.
        EXPECT_EQ(transport->SentCount(), sent + 1);
        AnswerOk(sent);
        ++sent;
        const auto& boss = *player.Bosses[0];
        EXPECT_EQ(boss.ExperienceLevel(), c.Level);
        // Points gathered within the old level are not carried over to the new one.
        EXPECT_EQ(boss.Experience(), 0);
        EXPECT_EQ(boss.Rank, c.Rank);
        EXPECT_FALSE(overlay->RequestStarted());
        EXPECT_TRUE(Platform::LogSink::Contains("Boss level changed to: " + std::to_string(c.Level)));
    }
}

TEST_F(TutorialTestOverlayTest, WithTheSwitchOffALevelButtonSendsNothingAndSaysWhy) {
    env.Config().UseDevelopmentServer = false;
    Open();
    Flip("LevelHack;");
    Press("Lv70");
    EXPECT_EQ(transport->SentCount(), 0u);
    // If a refused press left the request marked as started, the level buttons would stay dead
    // from then on.
    EXPECT_FALSE(overlay->RequestStarted());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "acts only on the development server"));
}

TEST_F(TutorialTestOverlayTest, ASlotWithoutABossSendsNothing) {
    Open();
    Flip("LevelHack;");
    // Slot 1 is unlocked but has no boss behind it, so the press has nothing to name in a request.
    selection->SelectedBossSlot = 1;
    Press("Lv70");
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_FALSE(overlay->RequestStarted());
}

TEST_F(TutorialTestOverlayTest, AnOverlayDestroyedBeforeTheAnswerLeavesTheBossAlone) {
    Open();
    Flip("LevelHack;");
    Press("Lv70");
    // Makes sure that the request was really in flight when the overlay goes; the boss is changed
    // only by the answer's handler.
    ASSERT_EQ(transport->SentCount(), 1u);
    Platform::Object::DestroyImmediate(overlay->GetGameObject());
    AnswerOk(0);
    EXPECT_NE(player.Bosses[0]->ExperienceLevel(), 70);
    EXPECT_FALSE(Platform::LogSink::Contains("Boss level changed to: 70"));
}

TEST_F(TutorialTestOverlayTest, TheCraftSwitchIsTheCraftingScreensOwn) {
    Open();
    // The switch is a static of the crafting screen, so the test first checks that it is off and
    // flips it twice, leaving it off for later tests.
    ASSERT_FALSE(Corvane::Lair::Items::SelectedSetDetails::DisableFragmentToCraft);
    Flip("EnableCraftHack;");
    EXPECT_TRUE(Corvane::Lair::Items::SelectedSetDetails::DisableFragmentToCraft);
    Flip("EnableCraftHack;");
    EXPECT_FALSE(Corvane::Lair::Items::SelectedSetDetails::DisableFragmentToCraft);
}

// The key switch applies once per change: the screens' labels show their keys, then their texts again.
TEST_F(TutorialTestOverlayTest, TheKeySwitchShowsTheLabelsKeysOnceAndTheirTextsWhenSwitchedOff) {
    using Corvane::Localization::LocalizationUtil;
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    table->Data = {{"BossSelectionPlay", "Play"}};
    LocalizationUtil::SetLoadedTable(table, {});
    Platform::GameObject* go = Platform::GameObject::Create("PlayLabel");
    // Kept inactive while the components are added, so that the label already has its key when
    // activation makes it look up its text.
    go->SetActive(false);
    go->AddComponent<Platform::UI::Label>();
    auto* label = go->AddComponent<Corvane::Localization::LocalizeLabel>();
    label->DesiredKey = "BossSelectionPlay";
    go->SetActive(true);
    ASSERT_EQ(label->GetLabelValue(), "Play");
    int raised = 0;
    auto counter = [&raised] { ++raised; };
    // The event is given the address of a local lambda, which must be unregistered before this
    // function returns.
    LocalizationUtil::OnLanguageChanged.Register(&counter);
    Open();
    Flip("ShowLocalizationKeys");
    EXPECT_TRUE(LocalizationUtil::ShowLocalizationKey);
    EXPECT_EQ(label->GetLabelValue(), "BossSelectionPlay");
    // The toggle stays on for three frames. Raising the event on each drawn frame instead of at
    // the change would bring the count to 4 or more.
    Step(3);
    EXPECT_EQ(raised, 1) << "leaving the switch on raises nothing more";
    Flip("ShowLocalizationKeys");
    EXPECT_FALSE(LocalizationUtil::ShowLocalizationKey);
    EXPECT_EQ(label->GetLabelValue(), "Play");
    // One event for switching on and one for switching off.
    EXPECT_EQ(raised, 2);
    LocalizationUtil::OnLanguageChanged.Unregister(&counter);
    // The loaded table is shared, so it is released before another test can read texts from it.
    LocalizationUtil::Release();
}

TEST_F(TutorialTestOverlayTest, TheWholeProgressionIsSentAndAnOverlayGoneBeforeTheAnswerHearsNothing) {
    auto locations = std::make_shared<std::vector<Corvane::Level::LocationAsset>>(1);
    (*locations)[0].Levels.resize(2);
    (*locations)[0].Levels[0].Id = 1101;
    (*locations)[0].Levels[1].Id = 1102;
    Corvane::Util::Alias::Holder.Get()->Set<Corvane::Level::Slots::Locations>(locations);
    Open();
    Flip("PlayProgression;");
    Press("Unlock All Playthrough Progression");
    ASSERT_EQ(server.SentTo("set_player_progression"), 1u);
    // The ids of the location's levels are in the player's progression, in order, before any
    // answer has come; the answer only reports success.
    EXPECT_EQ(player.Progression, (std::vector<int>{1101, 1102}));
    Platform::Object::DestroyImmediate(overlay->GetGameObject());
    AnswerOk(0);
    EXPECT_FALSE(Platform::LogSink::Contains("Successfully set player progression"));
}

// The size is a thirty-sixth of the height: 1080 / 36 = 30, 720 / 36 = 20, 360 / 36 = 10.
TEST_F(TutorialTestOverlayTest, TheFontFollowsTheScreenHeight) {
    const std::pair<int, int> cases[] = {{1080, 30}, {720, 20}, {360, 10}};
    for (const auto& [height, size] : cases) EXPECT_EQ(TutorialTest::FontSizeForHeight(height), size) << height;
}

// With three levels the stored number runs from 0 to 3, both included, so there are four
// positions: 3 + 1 wraps to 0, and 0 - 1 wraps to 3.
TEST_F(TutorialTestOverlayTest, TheGuildRaidLevelWrapsAroundTheLevelsThereAre) {
    auto raids = std::make_shared<std::vector<Corvane::Level::LocationAsset>>(1);
    (*raids)[0].Levels.resize(3);
    Corvane::Util::Alias::Holder.Get()->Set<Corvane::Level::Slots::GuildRaidLevels>(raids);
    const struct {
        int Stored;
        int Delta;
        int After;
    } cases[] = {{3, 1, 0}, {0, -1, 3}, {1, 1, 2}, {2, -1, 1}};
    for (const auto& c : cases) {
        // The step starts from the stored preference, which is therefore written before each case.
        Platform::PlayerPrefs::SetInt("LastGuildRaidLevelPlayed", c.Stored);
        overlay->SetGuildLevel(c.Delta);
        EXPECT_EQ(Platform::PlayerPrefs::GetInt("LastGuildRaidLevelPlayed"), c.After) << c.Stored << " " << c.Delta;
        // The overlay's own reading must agree with the stored preference, not only the preference
        // with the expected value.
        EXPECT_EQ(overlay->CurrentGuildRaidLevel(), c.After);
    }
}

}  // namespace
