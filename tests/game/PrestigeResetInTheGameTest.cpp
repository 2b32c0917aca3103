// The home's prestige on what the game installs (and on the shipped mode lair against the development
// server, its black screen, emblem flight and reset chest): at the top league its button lands after a second,
// the warning and the confirmation lead to one reset request, the way back does nothing meanwhile,
// the answer's mode data becomes the player's, and the prestige container shows the new prestige
// only once the prestige reached has been answered.

#include <gtest/gtest.h>

#include "platform/ui/TouchArea.h"

#include "platform/audio/AudioManager.h"

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/ResetResult.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/PrestigeUpPopup.h"
#include "pvp/ui/PrestigeWarningPopup.h"
#include "pvp/ui/CurrencyIconUI.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "app/assets/AssetBundleUtil.h"
#include "game/GameScenes.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IMultiplayerRewards.h"
#include "net/records/player/PlayerModel.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ModeLairHome.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "support/GameFixture.h"
#include "support/HeldTemplateContent.h"
#include "support/PipelineEnvironment.h"
#include "ui/CVUIBackButton.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace {

using namespace Corvane;
using Multiplayer::MultiplayerHomePanel;
namespace Panels = Multiplayer::GUI::Panels;
namespace Records = POCO::Multiplayer;

// Drives the home panel by hand at two gates. The content holds a requested popup until Arrive is
// called, and the fake transport holds a request until the test answers it, so a test can look at
// the state between a step and its completion.
class PrestigeResetInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::Release();
        // The way back as a fresh run has it: the counts below are the reset's own.
        UI::CVUIBackButton::ClearAllCustomActions();
        // The second string of each pair is both the template's name and the key under which the
        // content offers it, so it must match the name the game asks for.
        for (auto [bundle, name] : {std::pair{"popups/multiplayergenericconfirmation", "MultiplayerGenericConfirmationPopup"},
                                    std::pair{"popups/prestigewarning", "PrestigeWarningPopup"},
                                    std::pair{"popups/prestigeup", "PrestigeUpPopup"}}) {
            auto loaded = Platform::SceneTemplate::Load(std::string("bundles/") + bundle, name);
            ASSERT_TRUE(loaded) << loaded.Error;
            // The content is given bare prototype pointers, so this vector has to own the assets
            // for as long as a popup may be created from them.
            templates.push_back(loaded.Asset);
            content.Templates[name] = loaded.Asset->Prototype();
        }
        UI::UIContent::Install(&content);
        popups = Platform::GameObject::Create("PopupHandler")->AddComponent<UI::PopupHandler>();
        // The transport is shared with the pipeline environment: the game sends through it while
        // the tests count, inspect and answer the same requests.
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        handler->Player->Id = "p1";
        handler->Player->MultiplayerData = std::make_shared<Records::MultiplayerData>();
        handler->Player->MultiplayerData->League = 15;
        auto config = std::make_shared<Multiplayer::MultiplayerConfiguration>();
        // Equal to the League of 15 set above, which puts the player in the top league, where the
        // prestige button is offered. Changing one of the two numbers without the other would take
        // the tests away from that case.
        config->MaxLeague = 15;
        config->MaxPrestige = 5;
        config->MaxSkullsPerLeague = 3;
        Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(config);
        Platform::GameObject* object = Platform::GameObject::Create("Home");
        home = object->AddComponent<MultiplayerHomePanel>();
        const auto part = [object](const std::string& name) {
            Platform::GameObject* part = Platform::GameObject::Create(name);
            part->GetTransform().SetParent(&object->GetTransform(), false);
            return part;
        };
        // The black screen and its panel are left unset here. Without them a reset's request goes
        // out within three frames; the test that needs the fade adds them itself.
        home->PrestigeButton = part("PrestigeButton");
        home->ProgressContainer = part("Progress");
        home->SkullIconsContainer = part("Skulls");
        home->PrestigeContainer = part("Prestige");
        home->PrestigeLabel = home->PrestigeContainer->AddComponent<Platform::UI::Label>();
    }
    void TearDown() override {
        UI::CVUIBackButton::ClearAllCustomActions();
        // ResetRunning is static and outlives the home, so a test that ends in the middle of a
        // reset would otherwise hand it to the next one.
        MultiplayerHomePanel::ResetRunning = false;
        UI::UIContent::Install(nullptr);
        Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(nullptr);
        Players::PlayerHandler::SetInstance(nullptr);
        Network::Service::RequestHandler::UrlPrefix.clear();
        // The engine is reset after the installed content, the configuration and the player
        // handler instance have been taken out of their global places, so those no longer refer to
        // objects of the finished test.
        Platform::Engine::Reset();
        ::Assets::Scripts::Service::PlayerService::ResetInstance();
        env.Stop();
        Platform::PlayerPrefs::Release();
        GameFixture::TearDown();
    }
    // The popup asked for arrives and finishes opening.
    template <class P>
    P* Arrived() {
        // Releases the held template, then gives the popup five frames to open. The cast yields
        // null both when no popup is up and when another class is, so callers assert the result
        // before using it.
        content.Arrive();
        Step(5);
        return dynamic_cast<P*>(popups->CurrentPopup());
    }
    // Looks at the object's own flag and not at its parents', which fits parts that the home
    // switches on and off one by one.
    bool Shown(Platform::GameObject* object) const { return object->ActiveSelf(); }

    TestSupport::HeldTemplateContent content;
    // Owners of the prototypes in content. A second SetUp within one test appends three more and
    // points the same three names at the new ones.
    std::vector<std::shared_ptr<Platform::SceneTemplate>> templates;
    UI::PopupHandler* popups = nullptr;
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Players::PlayerHandler* handler = nullptr;
    // Created by SetUp as an engine object and not owned here. Tests that destroy it must not
    // touch it, or the parts it links, afterwards.
    MultiplayerHomePanel* home = nullptr;
};

TEST_F(PrestigeResetInTheGameTest, TheTopLeaguesResetGoesOnceAndShowsThePrestigeReachedOnlyOnceItIsAnswered) {
    home->OpenPanel();
    // The one-second wait is bracketed by frames: the button must still be hidden after 30 and
    // must be up after 70 in all.
    Step(30);
    EXPECT_FALSE(Shown(home->PrestigeButton.Get())) << "the highlight waits a second";
    EXPECT_TRUE(Shown(home->ProgressContainer.Get()));
    Step(40);
    EXPECT_TRUE(Shown(home->PrestigeButton.Get()));
    EXPECT_FALSE(Shown(home->ProgressContainer.Get()));
    EXPECT_FALSE(Shown(home->SkullIconsContainer.Get()));
    EXPECT_FALSE(Shown(home->PrestigeContainer.Get())) << "prestige 0 shows none";

    // The click only asks for the warning, which stays held until Arrived releases it. Confirming
    // the warning asks for the confirmation in the same way, so each popup needs its own Arrived
    // call.
    home->Handle_ClickPrestigeButton();
    auto* warning = Arrived<Panels::PrestigeWarningPopup>();
    ASSERT_NE(warning, nullptr);
    warning->Confirm();
    EXPECT_TRUE(Platform::PlayerPrefs::HasKey(MultiplayerHomePanel::HighlightPrestigeKey)) << "answered: not highlighted again";
    auto* confirmation = Arrived<UI::GenericConfirmationPopup>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(transport->SentCount(), 0u) << "nothing goes before the confirmation";
    confirmation->Confirm();
    Step(3);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(transport->SentAt(0).Data().Url.find("api/multiplayer/reset_progression"), std::string::npos);
    EXPECT_TRUE(home->HasJustReset());
    // A second reset is tried along both paths, directly and through the button, while the first
    // is still unanswered. The sent count must stay at 1.
    home->StartResetProcess();
    home->Handle_ClickPrestigeButton();
    Step(3);
    EXPECT_EQ(transport->SentCount(), 1u) << "one reset while one runs";
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 1u);
    // A click uses up the custom action, and the reset's action registers itself again. An
    // unchanged count of 1 therefore means the click was taken and led nowhere.
    UI::CVUIBackButton::CallButtonClick();
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 1u) << "the way back only puts itself back";

    Records::ResetResult answer;
    answer.MultiplayerData = std::make_shared<Records::MultiplayerData>();
    answer.MultiplayerData->Prestige = 1;
    answer.MultiplayerData->League = 1;
    // The answer is serialized as the server's would be, so the client decodes it on its normal
    // path. Index 0 is the first request sent, the reset itself.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer), 0));
    // Waits for the answer to be taken, but for ten frames at most, so a request that stays
    // pending fails the checks below instead of hanging the test.
    for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Step();
    Step(2);
    EXPECT_EQ(handler->Player->MultiplayerData->Prestige, 1);
    EXPECT_EQ(handler->Player->MultiplayerData->League, 1);
    EXPECT_FALSE(Shown(home->PrestigeContainer.Get())) << "hidden until the prestige reached is answered";
    auto* reached = Arrived<Panels::PrestigeUpPopup>();
    ASSERT_NE(reached, nullptr);
    reached->Confirm();
    // The emblem flies into the badge first.
    for (int frame = 0; frame < 60 && !Shown(home->PrestigeContainer.Get()); ++frame) Step();
    EXPECT_TRUE(Shown(home->PrestigeContainer.Get()));
    EXPECT_EQ(home->PrestigeLabel->Text(), "1");
    EXPECT_FALSE(home->HasJustReset());
    EXPECT_FALSE(Shown(home->PrestigeButton.Get())) << "league 1: no prestige button";
}

TEST_F(PrestigeResetInTheGameTest, AResetAnsweredAfterTheHomeWentStillBecomesThePlayersModeData) {
    home->OpenPanel();
    // Starts the reset directly, without the two popups, since this test is about what follows the
    // request.
    home->StartResetProcess();
    Step(3);
    ASSERT_EQ(transport->SentCount(), 1u);
    // The request is already out when the home goes. The answer then arrives with no panel left to
    // show it, and has to reach the player's record all the same.
    Platform::Object::Destroy(home->GetGameObject());
    Step(2);
    Records::ResetResult answer;
    answer.MultiplayerData = std::make_shared<Records::MultiplayerData>();
    answer.MultiplayerData->Prestige = 1;
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer), 0));
    for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Step();
    Step(5);
    EXPECT_EQ(handler->Player->MultiplayerData->Prestige, 1) << "the server reset the mode: the record follows";
    EXPECT_EQ(popups->CurrentPopup(), nullptr) << "no prestige reached for a home that is gone";
    // A popup that was asked for but is still held would also leave CurrentPopup null. No pending
    // content shows that none was asked for at all.
    EXPECT_EQ(content.PendingCount(), 0u);
    // During a reset this click leaves one action in place; here it must leave none, which shows
    // that the action no longer renews itself once the answer is in.
    UI::CVUIBackButton::CallButtonClick();
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 0u) << "the way back opens again once the reset was answered";
}

// A home gone while its screen darkens sends no reset, and leaves the way back open; one gone while the
// emblem flies to it is not reached when the emblem lands.
TEST_F(PrestigeResetInTheGameTest, AHomeGoneMidFadeOrMidFlightIsNotReachedAndFreesTheWayBack) {
    for (const bool duringTheFlight : {false, true}) {
        SCOPED_TRACE(duringTheFlight ? "gone while the emblem flies" : "gone while the screen darkens");
        if (duringTheFlight) {
            // The first pass destroyed the home, so the second rebuilds the whole fixture by hand.
            // The fixture's own TearDown still runs once at the end, for the second build.
            TearDown();
            SetUp();
            // A failed ASSERT inside SetUp returns from SetUp alone, so the test has to ask
            // whether the rebuild succeeded before it goes on.
            ASSERT_FALSE(HasFatalFailure());
        }
        // Giving the home a black screen turns the fade on. The panel is made a child of the home,
        // so it goes when the home is destroyed.
        Platform::GameObject* panel = Platform::GameObject::Create("BlackScreenPanel");
        panel->GetTransform().SetParent(&home->GetGameObject()->GetTransform(), false);
        home->BlackScreenPanel = panel;
        home->BlackScreen = panel->AddComponent<Platform::UI::Sprite>();
        home->PrestigeContainer->AddComponent<Platform::UI::Sprite>();
        home->OpenPanel();
        home->StartResetProcess();
        // Ten frames into the fade, which is too early for the request.
        Step(10);
        EXPECT_EQ(transport->SentCount(), 0u) << "the request waits for the black screen";
        if (!duringTheFlight) {
            Platform::Object::Destroy(home->GetGameObject());
            // A home that stays has sent its request by frame 70 in the other pass, 10 and then
            // 60. This pass runs to frame 100, so a count of 0 means the reset was dropped and not
            // merely late.
            Step(90);
            EXPECT_EQ(transport->SentCount(), 0u) << "no reset for a home that went";
            // With no request sent, no answer will come to end the reset, so the home's going has
            // to clear the flag.
            EXPECT_FALSE(MultiplayerHomePanel::ResetRunning);
            UI::CVUIBackButton::CallButtonClick();
            EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 0u) << "the way back is free again";
            continue;
        }
        Step(60);
        ASSERT_EQ(transport->SentCount(), 1u);
        Records::ResetResult answer;
        answer.MultiplayerData = std::make_shared<Records::MultiplayerData>();
        answer.MultiplayerData->Prestige = 2;
        transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer), 0));
        for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Step();
        // The first test needs two frames here because it has no black screen. With one, the
        // screen has to clear before the prestige popup is looked for.
        Step(70);
        auto* reached = Arrived<Panels::PrestigeUpPopup>();
        ASSERT_NE(reached, nullptr);
        reached->Confirm();
        // Two frames after the confirmation the emblem is on its way, and the home is destroyed
        // under it. The 60 frames that follow match the longest flight the first test allows, so
        // the landing falls within them.
        Step(2);
        Platform::Object::Destroy(home->GetGameObject());
        Step(60);
        EXPECT_FALSE(MultiplayerHomePanel::ResetRunning);
        EXPECT_EQ(popups->CurrentPopup(), nullptr) << "no reset chest for a home that went";
    }
}

}  // namespace

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;

// One name for creating the player, loading the record to prepare it, and reading it back at the
// end, so all three reach the same account.
constexpr const char* ResetDevice = "prestige-reset-device";

// The reset on the shipped mode lair against the development server: the home's prestige button, the
// warning listing the shipped first prestige's reward, the confirmation, the black screen over the
// request, the prestige reached, its emblem's flight into the home's badge, then the reset chest's
// opening and rewards, the way back swallowed throughout but while the prestige reached is up.
class PrestigeResetOnTheShippedHomeTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function only. Without this check
        // the rest would run on a lair that was not built.
        if (HasFatalFailure()) return;
        Platform::PlayerPrefs::Release();
        UI::CVUIBackButton::ClearAllCustomActions();
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        const std::string id = client.Create(ResetDevice, "Keeper");
        ASSERT_FALSE(id.empty());
        auto stored = client.Load(ResetDevice);
        ASSERT_TRUE(stored);
        // The prepared state goes to both sides: this mode data is stored on the server with the
        // record and is also passed on when the lair is opened, so client and server start from
        // the same league and prestige.
        auto mode = std::make_shared<Records::MultiplayerData>();
        mode->League = 15;
        mode->Prestige = 0;
        stored->MultiplayerData = mode;
        // Set here and on the local player below. The final check of 150 rests on this 100.
        stored->HardCurrency = 100;
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);
        handler->Player->Id = id;
        handler->Player->SetHardCurrency(100);
        ASSERT_NO_FATAL_FAILURE(TestSupport::OpenTheModeLairOnItsHome(*handler, session, mode));
        // The home comes from the opened lair and is looked up rather than built, so its links are
        // the shipped ones.
        home = Platform::Object::FindObjectOfType<MultiplayerHomePanel>();
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override {
        UI::CVUIBackButton::ClearAllCustomActions();
        MultiplayerHomePanel::ResetRunning = false;
        // The session is stopped before the base fixture takes the lair down.
        session.Stop();
        Platform::PlayerPrefs::Release();
        ShippedLairFixture::TearDown();
    }
    // The popup of that class once it is up and done opening.
    template <class P>
    P* Shown(int frames = 300) {
        // Lets the session run for a limited number of frames while it waits, so callers assert
        // the pointer they get.
        return TestSupport::ModePopupShown<P>(session, frames);
    }
    bool BackSwallowed() {
        // This performs a real click, so it tests the way back by using it. The count taken before
        // is needed because a swallowed click puts its action back: 1 then 1 is swallowed, 1 then
        // 0 is not.
        const std::size_t before = UI::CVUIBackButton::CustomActionCount();
        UI::CVUIBackButton::CallButtonClick();
        const CVUIState* current = CVUIState::CurrentState();
        // At least one action must have been there, since 0 then 0 would also be unchanged
        // although nothing caught the click. The current state must still be the home as well,
        // which rules out a click that kept the count but left the screen.
        return before >= 1 && UI::CVUIBackButton::CustomActionCount() == before && current != nullptr &&
               current->Type == CVUIPanelType::Multiplayer_HomeState;
    }

    TestSupport::DevServerSession session;
    // Built from the session's server, so the session has to stay declared first: members are
    // initialized in the order of their declaration.
    TestSupport::DevServerClient client{session.server};
    MultiplayerHomePanel* home = nullptr;
};

TEST_F(PrestigeResetOnTheShippedHomeTest, TheLandingPrestigeButtonTakesNoTouchUntilItSettlesAndSoundsItsFallAndItsLanding) {
    using Platform::Audio::AudioManager;
    Platform::GameObject* button = home->PrestigeButton.Get();
    ASSERT_NE(button, nullptr);
    auto* area = button->GetComponent<Platform::UI::TouchArea>();
    ASSERT_NE(area, nullptr);
    // Sounds are compared with the counts taken here, before the button appears, so plays from
    // opening the lair do not matter.
    const int falls = AudioManager::CountOf("MultCagePopUpDisappear");
    const int landings = AudioManager::CountOf("ClickMap");
    ASSERT_TRUE(session.RunUntil([button] { return button->ActiveInHierarchy(); }, 120)) << "the top league's prestige button";
    EXPECT_FALSE(area->Enabled()) << "falling";
    EXPECT_EQ(AudioManager::CountOf("MultCagePopUpDisappear"), falls + 1);
    EXPECT_EQ(AudioManager::CountOf("ClickMap"), landings);
    // The touch area is the signal for the landing. The landing sound and the scale of 0.9 are
    // then read at once, without running further frames.
    ASSERT_TRUE(session.RunUntil([area] { return area->Enabled(); }, 60)) << "touchable once it lands";
    EXPECT_EQ(AudioManager::CountOf("ClickMap"), landings + 1);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.9f) << "it settles from 0.9";
}

TEST_F(PrestigeResetOnTheShippedHomeTest, TheResetFadesToBlackFliesTheEmblemAndOpensTheResetChest) {
    Platform::GameObject* button = home->PrestigeButton.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(session.RunUntil([button] { return button->ActiveInHierarchy(); }, 120)) << "the top league's prestige button";

    // The warning lists what the first prestige grants: 50 rubies first, then its two active skills.
    ASSERT_TRUE(session.RunUntil([button] {
        // The tap is repeated at each poll until a popup is up. The button takes no touch while it
        // falls, so a single early tap could be lost.
        Platform::UI::TouchDriver::Tap(button);
        UI::PopupHandler* popups = UI::PopupHandler::Instance();
        return popups != nullptr && popups->CurrentPopup() != nullptr;
    }, 120));
    auto* warning = Shown<Panels::PrestigeWarningPopup>();
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(warning->RewardsContainer.Get(), nullptr);
    Platform::Transform& rewards = warning->RewardsContainer->GetGameObject()->GetTransform();
    // Three rows are one for the rubies and two for the skills. The exact count is asserted first
    // because the lines below fetch children 0, 1 and 2.
    ASSERT_EQ(rewards.ChildCount(), 3u);
    auto* rubies = rewards.GetChild(0)->GetGameObject()->GetComponent<Multiplayer::GUI::CurrencyIconUI>();
    ASSERT_NE(rubies, nullptr) << "the rubies come first";
    ASSERT_NE(rubies->Amount.Get(), nullptr);
    EXPECT_EQ(rubies->Amount->GetLabel(0)->Text(), "+50");
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_NE(rewards.GetChild(i)->GetGameObject()->GetComponent<Multiplayer::GUI::MinionSkillUI>(), nullptr) << "skill " << i;
    }
    warning->Confirm();
    auto* confirmation = Shown<UI::GenericConfirmationPopup>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->Confirm();

    // Black first, then the request: the answer is not in while the screen darkens.
    ASSERT_NE(home->BlackScreenPanel.Get(), nullptr);
    ASSERT_NE(home->BlackScreen.Get(), nullptr);
    // A condition that stays false simply runs the session for ten frames, which lands in the
    // middle of the fade.
    session.RunUntil([] { return false; }, 10);
    EXPECT_TRUE(home->BlackScreenPanel->ActiveSelf());
    // The two bounds together mean the fade has begun and has not finished. With the prestige
    // still at 0, this shows that the answer has not overtaken the black screen.
    EXPECT_GT(home->BlackScreen->Alpha(), 0.004f);
    EXPECT_LT(home->BlackScreen->Alpha(), 1.0f) << "it darkens over a second";
    EXPECT_EQ(handler->Player->MultiplayerData->Prestige, 0);
    EXPECT_TRUE(BackSwallowed()) << "the way back does nothing during the reset";
    // The change comes from the server's answer, so it is awaited with a limit of 300 frames
    // instead of a fixed number of steps.
    ASSERT_TRUE(session.RunUntil([this] { return handler->Player->MultiplayerData->Prestige == 1; }, 300)) << "the server's reset";
    EXPECT_EQ(handler->Player->MultiplayerData->League, 1);
    EXPECT_FALSE(home->PrestigeContainer->ActiveSelf()) << "the first prestige waits for its emblem";

    // The screen clears for the prestige reached, which takes the way back while it is up.
    auto* reached = Shown<Panels::PrestigeUpPopup>();
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->Level(), 1);
    EXPECT_FALSE(home->BlackScreenPanel->ActiveSelf());
    // The reset's own action is withdrawn while this popup is up, so the count is 0 here, where
    // BackSwallowed needs at least 1.
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 0u);
    reached->Confirm();
    // Checked with no frame in between: the panel has to be back as part of the confirmation
    // itself.
    EXPECT_TRUE(home->BlackScreenPanel->ActiveSelf()) << "held again for the emblem's flight";
    ASSERT_TRUE(session.RunUntil([this] { return home->PrestigeContainer->ActiveSelf(); }, 120)) << "the emblem lands on the badge";
    ASSERT_NE(home->PrestigeLabel.Get(), nullptr);
    EXPECT_EQ(home->PrestigeLabel->Text(), "1");
    EXPECT_FALSE(home->HasJustReset());

    // Then the reset chest: its opening, and its rewards.
    auto* opening = Shown<UI::GenericConfirmationPopup>();
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(BackSwallowed()) << "still swallowed until the chest is opened";
    opening->Confirm();
    auto* list = Shown<Panels::MultiplayerRewardPopup>();
    ASSERT_NE(list, nullptr) << "the reset chest's rewards";
    // The end of the whole process: the panel is down, no custom action is left and the running
    // flag is clear, all while the rewards are still on screen.
    EXPECT_FALSE(home->BlackScreenPanel->ActiveSelf());
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 0u) << "the way back is free again";
    EXPECT_FALSE(MultiplayerHomePanel::ResetRunning);
    list->Cancel();
    EXPECT_TRUE(session.RunUntil([] { return UI::PopupHandler::Instance()->CurrentPopup() == nullptr; }, 300));
    // The 100 set up at the start plus the 50 that the warning listed.
    EXPECT_EQ(handler->Player->HardCurrency(), 150) << "the first prestige's 50 rubies";
    // Reads the record back from the server, to show that the reward and the prestige were stored
    // there and not just applied to the local player.
    const auto stored = client.Load(ResetDevice);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    EXPECT_EQ(stored->MultiplayerData->Prestige, 1);
    EXPECT_EQ(stored->HardCurrency, 150);
}

}  // namespace
