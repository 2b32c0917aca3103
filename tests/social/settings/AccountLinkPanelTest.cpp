/*
 * Runs the account-link popups against a scripted server and faked login services, after testing
 * as plain functions the choice of what follows a look-up and the names of the login types. The
 * usual path is to press a button, complete the login or type a code, settle, answer
 * retrieve_account_player, and then answer the link, inspect or transfer request that results. The
 * test gives each answer itself, so it can close or destroy a popup while a request is in flight.
 * Sent() gives the indexes by which Answer and Link reach a request, and scene.Settle() lets the
 * popups act on what has arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/RequestHandler.h"
#include "platform/device/Application.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/GamesService.h"
#include "platform/services/SocialNetwork.h"
#include "player/platform/FacebookManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Input.h"
#include "social/inspect/InspectPopup.h"
#include "social/settings/AccountLinkButtonPanel.h"
#include "social/settings/AccountLinkDevicePanel.h"
#include "screens/lair/LairPopups.h"
#include "screens/lair/PreLoadNameInputPanel.h"
#include "social/settings/AccountLookup.h"
#include "social/settings/AccountLinkPanel.h"
#include "social/settings/AccountLinkWarning.h"
#include "support/ScriptedGameFixture.h"
#include "support/RecordingNamePanel.h"
#include "support/social/AccountLinkScene.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Social::AccountLinkDevicePanel;
using Corvane::Social::AccountLinkPanel;
using Corvane::Social::AccountLinkWarning;
using Corvane::Social::AccountLookup;
using Corvane::Social::InspectPopup;
using Platform::GameObject;
using Platform::GamesService;
using POCO::AccountLinkType;
using Outcome = AccountLookup::Outcome;

TEST(AccountLookupTable, WhatFollowsTheLookUpByModeAnswerAndType) {
    // For a new player a login that nobody owns ends in a notice, while from the settings the same
    // answer links at once. The type matters in one case only: from the settings with a player
    // found, a login warns while a device code goes straight to the inspection.
    const struct {
        bool newPlayer;
        bool found;
        AccountLinkType type;
        Outcome outcome;
    } rows[] = {
        // new player, no player, any type: the not-found popup
        {true, false, AccountLinkType::Device, Outcome::NotFound},
        {true, false, AccountLinkType::Facebook, Outcome::NotFound},
        {true, false, AccountLinkType::Google, Outcome::NotFound},
        // new player, a player, any type: its inspection
        {true, true, AccountLinkType::Device, Outcome::Inspect},
        {true, true, AccountLinkType::GameCenter, Outcome::Inspect},
        // settings, no player, any type: linked at once
        {false, false, AccountLinkType::Device, Outcome::LinkAtOnce},
        {false, false, AccountLinkType::Facebook, Outcome::LinkAtOnce},
        {false, false, AccountLinkType::GameCenter, Outcome::LinkAtOnce},
        // settings, a player, a login: the warning
        {false, true, AccountLinkType::Facebook, Outcome::Warning},
        {false, true, AccountLinkType::Google, Outcome::Warning},
        {false, true, AccountLinkType::GameCenter, Outcome::Warning},
        // settings, a player, a device code: its inspection, no warning
        {false, true, AccountLinkType::Device, Outcome::Inspect},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AccountLookup::Of(row.newPlayer, row.found, row.type), row.outcome)
            << row.newPlayer << " " << row.found << " " << static_cast<int>(row.type);
    }
}

// A name also ends up in text for the player: the failed Google login below expects "no login with
// Google".
TEST(AccountLinkTypeNames, AreTheMembersNames) {
    EXPECT_STREQ(AccountLinkPanel::TypeName(AccountLinkType::Device), "Device");
    EXPECT_STREQ(AccountLinkPanel::TypeName(AccountLinkType::Facebook), "Facebook");
    EXPECT_STREQ(AccountLinkPanel::TypeName(AccountLinkType::Google), "Google");
    EXPECT_STREQ(AccountLinkPanel::TypeName(AccountLinkType::GameCenter), "GameCenter");
}

// The shipped account-link popups on the game's template types, against a scripted server.
class AccountLinkPanelTest : public TestSupport::ScriptedGameFixture {
protected:
    void SetUp() override {
        ScriptedGameFixture::SetUp();
        // The name panel a test builds installs itself here; what the slot held before comes back after.
        namePanelSlot.emplace(Corvane::Players::IPlayerNamePanel::Current, Corvane::Players::IPlayerNamePanel::Current);
        // Both are shared by the whole process and would carry a login or an id from one test into
        // the next, so they are dropped before the scene is built.
        Corvane::Social::FacebookManager::Release();
        Platform::SocialNetwork::Release();
        // A fatal assertion inside Build would end Build alone; the macro makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(scene.Build());
        // Look-ups send this id as PlayerId, which tells the player's own requests from a transfer
        // made for a found account.
        scene.players->Player->Id = "me";
        scene.players->Player->Name = "Grim";
    }
    void TearDown() override {
        // The engine is reset while the slot, the singletons and the scene are still there; the
        // base fixture, set up first, is torn down after them.
        Platform::Engine::Reset();
        namePanelSlot.reset();
        Corvane::Social::FacebookManager::Release();
        Platform::SocialNetwork::Release();
        scene.Release();
        ScriptedGameFixture::TearDown();
        // The other tests of this program run on the bare framework, as they expect.
        Corvane::Game::CompositionRoot::Uninstall();
    }

    // The indexes are positions in the transport's whole log, in sending order, so they can go
    // straight to Answer and Link. Answered requests stay in the list: the second look-up of a
    // test is back(), not front().
    std::vector<std::size_t> Sent(const std::string& action) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/api/player/" + action) found.push_back(i);
        }
        return found;
    }
    std::shared_ptr<TO::AccountLink::AccountLinkTO> Link(std::size_t index) const {
        return Wire::MessagePackSerializer::Deserialize<TO::AccountLink::AccountLinkTO>(transport->SentAt(index).Data().Body);
    }
    // Answers with success and the record as MessagePack, then settles, so callers can check the
    // outcome right after the call.
    template <class T>
    void Answer(std::size_t index, const T& record) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(record)));
        scene.Settle();
    }
    void AnswerPlayer(std::size_t index, const std::string& id) {
        // A record left at its defaults, without an id, is how the server says that nobody owns
        // the login.
        POCO::PlayerModel found;
        if (!id.empty()) {
            found.Id = id;
            found.Name = "Other";
        }
        Answer(index, found);
    }
    // The look-up of the last login or code, answered with `id` (empty: nobody).
    void AnswerLookup(const std::string& id) {
        // The newest request is taken because earlier look-ups stay in the list; the assertion
        // keeps back() off an empty vector.
        const auto lookups = Sent("retrieve_account_player");
        ASSERT_FALSE(lookups.empty());
        AnswerPlayer(lookups.back(), id);
    }
    std::string Label(AccountLinkPanel* panel, const char* button) const {
        // Looks below the panel by child name; a button that is not found reads as empty text
        // instead of being dereferenced.
        Platform::GameObject* go = TestSupport::AccountLinkScene::Child(panel->GetGameObject(), button);
        return go != nullptr ? go->GetComponent<Platform::UI::Label>()->Text() : std::string();
    }
    // The last request of the action carried that type and account id.
    void ExpectLast(const std::string& action, AccountLinkType type, const std::string& accountId) const {
        // Type and id are both compared, because a flow that kept one but mixed up the other would
        // link the wrong account.
        const auto sent = Sent(action);
        ASSERT_FALSE(sent.empty()) << action;
        auto record = Link(sent.back());
        ASSERT_TRUE(record) << action;
        EXPECT_EQ(record->AccountType, type) << action;
        EXPECT_EQ(record->AccountId, std::optional<std::string>(accountId)) << action;
    }
    // The panel's code entry, typed and confirmed.
    void LookUpCode(const std::string& code) {
        // Each press needs its own Settle: the first opens the code entry that EnterCode expects
        // on top, the second closes it and sends the look-up.
        scene.Press("LinkDeviceButton");
        scene.Settle();
        EnterCode(code);
        scene.Press("Confirm");
        scene.Settle();
    }
    void EnterCode(const std::string& code) {
        auto* entry = scene.Top<AccountLinkDevicePanel>();
        ASSERT_NE(entry, nullptr);
        // Goes through the input's SetValue, a change that also switches the confirm button on or
        // off.
        entry->CodeInput->SetValue(code);
    }

    // Outlives the player handler, which leaves it when destroyed.
    TestSupport::RecordingNamePanel names;
    TestSupport::AccountLinkScene scene;
    // An optional, so that the slot is taken in SetUp and given back at a chosen point in
    // TearDown, not when the fixture object dies.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IPlayerNamePanel*>> namePanelSlot;
};

TEST_F(AccountLinkPanelTest, TheSettingsPanelShowsLoginOrLogoutByTheLinkedIdsOfTheActiveButtons) {
    // The ids are set before the panel opens, as its labels depend on them: Google has one and
    // offers the logout, Facebook has none and offers the login.
    scene.players->Player->GoogleId = "g-1";
    scene.players->Player->GameCenterId = "gc-1";
    AccountLinkPanel* panel = scene.OpenFromSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->NewPlayer);
    EXPECT_EQ(Label(panel, "FacebookButton"), "AccountLinkLoginFacebook");
    EXPECT_EQ(Label(panel, "GoogleButton"), "AccountLinkLogoutGoogle");
    // The Game Center button is off on this platform: its label keeps the template's text.
    EXPECT_EQ(Label(panel, "GameCenterButton"), "");
}

TEST_F(AccountLinkPanelTest, ALoginThatBelongsToNobodyIsLinkedAtOnceWithTheLoginsTypeAndId) {
    AccountLinkPanel* panel = scene.OpenFromSettings();
    ASSERT_NE(panel, nullptr);
    scene.Press("GoogleButton");
    // Pressing only starts the login; its result is held back until CompleteAuthentication.
    ASSERT_EQ(GamesService::Calls(), 1);
    ASSERT_TRUE(GamesService::CompleteAuthentication(true, "google-77"));
    scene.Settle();
    ASSERT_EQ(Sent("retrieve_account_player").size(), 1u);
    ExpectLast("retrieve_account_player", AccountLinkType::Google, "google-77");
    EXPECT_EQ(Link(Sent("retrieve_account_player")[0])->PlayerId, std::optional<std::string>("me"));
    // Nobody owns the login, which from the settings goes on to link_account without a question to
    // the user.
    AnswerLookup("");

    ASSERT_EQ(Sent("link_account").size(), 1u);
    ExpectLast("link_account", AccountLinkType::Google, "google-77");
    // A default ReturnPackage stands for success; the player record then takes over the id, and
    // the label follows it.
    Answer(Sent("link_account")[0], POCO::Misc::ReturnPackage{});
    EXPECT_EQ(scene.players->Player->GoogleId, "google-77");
    EXPECT_EQ(Label(panel, "GoogleButton"), "AccountLinkLogoutGoogle");
    // The settings template has no result callback: the panel stays open with its new labels.
    EXPECT_EQ(scene.Top<AccountLinkPanel>(), panel);
    EXPECT_FALSE(panel->FlowRunning());
}

TEST_F(AccountLinkPanelTest, ALinkedFacebookUnlinksWithoutALoginAndTheLabelAsksToLogInAgain) {
    scene.players->Player->FacebookId = "fb-1";
    AccountLinkPanel* panel = scene.OpenFromSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Label(panel, "FacebookButton"), "AccountLinkLogoutFacebook");
    // With an id present the same button unlinks: there is no look-up, only a link_account
    // request.
    scene.Press("FacebookButton");
    scene.Settle();
    EXPECT_TRUE(Sent("retrieve_account_player").empty());
    ASSERT_EQ(Sent("link_account").size(), 1u);
    ExpectLast("link_account", AccountLinkType::Facebook, "");
    Answer(Sent("link_account")[0], POCO::Misc::ReturnPackage{});
    EXPECT_EQ(scene.players->Player->FacebookId, "");
    EXPECT_EQ(Label(panel, "FacebookButton"), "AccountLinkLoginFacebook");
}

TEST_F(AccountLinkPanelTest, AFailedGamesServiceLoginShowsTheFailurePopupNamingTheType) {
    scene.OpenFromSettings();
    scene.Press("GoogleButton");
    ASSERT_TRUE(GamesService::CompleteAuthentication(false, ""));
    scene.Settle();
    EXPECT_EQ(scene.TopTitle(), "AccountLinkLoginFailedTitle");
    EXPECT_EQ(scene.TopText(), "no login with Google");
    EXPECT_TRUE(Sent("retrieve_account_player").empty());
}

TEST_F(AccountLinkPanelTest, ADeviceCodeThatBelongsToNobodyIsLinkedWithTypeDeviceAndStoresNoId) {
    AccountLinkPanel* panel = scene.OpenFromSettings();
    scene.Press("LinkDeviceButton");
    scene.Settle();
    ASSERT_NE(scene.Top<AccountLinkDevicePanel>(), nullptr);
    EnterCode("QX7 4");
    scene.Press("Confirm");
    scene.Settle();
    // Confirming closes the entry and hands the code to the panel beneath, which sends the
    // look-up.
    EXPECT_EQ(scene.Top<AccountLinkPanel>(), panel);
    ASSERT_EQ(Sent("retrieve_account_player").size(), 1u);
    // As typed: a code is not trimmed.
    ExpectLast("retrieve_account_player", AccountLinkType::Device, "QX7 4");
    AnswerLookup("");
    ASSERT_EQ(Sent("link_account").size(), 1u);
    ExpectLast("link_account", AccountLinkType::Device, "QX7 4");
    Answer(Sent("link_account")[0], POCO::Misc::ReturnPackage{});
    // A linked code is stored in neither login id, so the Facebook label stays at login.
    EXPECT_EQ(scene.players->Player->FacebookId, "");
    EXPECT_EQ(scene.players->Player->GoogleId, "");
    EXPECT_EQ(Label(panel, "FacebookButton"), "AccountLinkLoginFacebook");
}

TEST_F(AccountLinkPanelTest, TheCodeEntryConfirmsOnlyWhileACodeIsTypedAndAnEmptyCodeIsNeverLookedUp) {
    scene.OpenFromSettings();
    scene.Press("LinkDeviceButton");
    scene.Settle();
    auto* entry = scene.Top<AccountLinkDevicePanel>();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->ConfirmButtonBehaviour->IsActive());
    // The button follows each change of the input, so it has to go off again when the code is
    // deleted.
    EnterCode("AB");
    EXPECT_TRUE(entry->ConfirmButtonBehaviour->IsActive());
    EnterCode("");
    EXPECT_FALSE(entry->ConfirmButtonBehaviour->IsActive());
    // Even a confirm that gets through with an empty code sends nothing and closes the entry.
    entry->Confirm();
    scene.Settle();
    EXPECT_TRUE(Sent("retrieve_account_player").empty());
    EXPECT_NE(scene.Top<AccountLinkPanel>(), nullptr);
}

TEST_F(AccountLinkPanelTest, ADeviceCodeOfAPlayerOpensItsInspectionWithTheImportAndNoWarning) {
    AccountLinkPanel* panel = scene.OpenFromSettings();
    LookUpCode("CODE1");
    AnswerLookup("other-1");
    // The look-up found a player, so the panel asks for the record to show with a request of its
    // own; a popup opened before that answer would have nothing to show.
    ASSERT_EQ(Sent("inspect").size(), 1u);
    EXPECT_EQ(scene.Top<InspectPopup>(), nullptr) << "the inspection is made from its answer";
    POCO::PlayerModel found;
    found.Id = "other-1";
    Answer(Sent("inspect")[0], found);
    auto* inspect = scene.Top<InspectPopup>();
    ASSERT_NE(inspect, nullptr);
    EXPECT_EQ(inspect->Source(), Corvane::UI::IInspectPopup::SourceInpect::AccountLink);
    // An import closes the popup named here together with the inspection, so it has to be the
    // asking panel.
    EXPECT_EQ(inspect->parentPopup.Get(), panel);
    EXPECT_EQ(inspect->social, panel->SocialService());
    EXPECT_TRUE(inspect->ImportButton->ActiveSelf());
    // In an inspection opened for linking, the import is offered and the friend and guild actions
    // are not.
    EXPECT_FALSE(inspect->FriendButtonBehavior->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(inspect->GuildButtonBehavior->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Sent("link_account").empty());
}

// The server refuses to show the found account: no inspection, its error popup instead, and the
// panel's flow ends once that popup has gone.
TEST_F(AccountLinkPanelTest, AFoundAccountTheServerRefusesToShowEndsTheFlowWithItsErrorPopup) {
    AccountLinkPanel* panel = scene.OpenFromSettings();
    LookUpCode("CODE1");
    AnswerLookup("other-1");
    POCO::PlayerModel refusal;
    // The refusal arrives as an Error inside a successful answer, not as a failed transport.
    refusal.Error = std::string("101");
    Answer(Sent("inspect").at(0), refusal);
    scene.Settle();
    EXPECT_EQ(scene.Top<InspectPopup>(), nullptr);
    ASSERT_NE(scene.popups->CurrentPopup(), nullptr);
    EXPECT_TRUE(panel->FlowRunning()) << "while the error popup shows";
    scene.popups->CurrentPopup()->Confirm();
    // Gives the closing popup time to go, since the flow ends after it has left and not on the
    // confirm itself.
    scene.Settle(30);
    EXPECT_FALSE(panel->FlowRunning());
    EXPECT_EQ(scene.Top<AccountLinkPanel>(), panel);
}

TEST_F(AccountLinkPanelTest, AnImportMovesTheFoundAccountClosesInspectionAndPanelAndAsksForARestart) {
    scene.OpenFromSettings();
    LookUpCode("CODE1");
    AnswerLookup("other-1");
    POCO::PlayerModel shown;
    shown.Id = "other-1";
    shown.Name = "[ff0000]Other";
    Answer(Sent("inspect")[0], shown);
    auto* inspect = scene.Top<InspectPopup>();
    ASSERT_NE(inspect, nullptr);
    // The other player's name cannot restyle the popup.
    EXPECT_EQ(inspect->PlayerNameLabel->PlainText(), "[ff0000]Other");
    // Pressed twice before anything settles; a single transfer_account must result, or the account
    // would be moved twice.
    scene.Press("ImportButton");
    scene.Press("ImportButton");
    scene.Settle();
    ASSERT_EQ(Sent("transfer_account").size(), 1u);
    // PlayerId is now the found account, not "me" as in the look-up: the account that moves is the
    // other one.
    EXPECT_EQ(Link(Sent("transfer_account")[0])->PlayerId, std::optional<std::string>("other-1"));
    ExpectLast("transfer_account", AccountLinkType::Device, "CODE1");
    Answer(Sent("transfer_account")[0], POCO::Misc::ReturnPackage{});
    scene.Settle();
    EXPECT_EQ(scene.popups->OpenCount(), 1u);
    EXPECT_EQ(scene.TopTitle(), "Restart Game");
    EXPECT_EQ(scene.TopText(), "Restart Game");
    // The quit counter is compared with its value before the press, as earlier tests may have
    // raised it.
    const int quits = Platform::Application::QuitCount();
    scene.Press("Ok");
    scene.Settle();
    EXPECT_EQ(Platform::Application::QuitCount(), quits + 1);
}

TEST_F(AccountLinkPanelTest, ALoginOfAnotherPlayerWarnsAndLinkingAnywayStoresTheLoginsId) {
    AccountLinkPanel* panel = scene.OpenFromSettings();
    scene.Press("GoogleButton");
    ASSERT_TRUE(GamesService::CompleteAuthentication(true, "google-9"));
    scene.Settle();
    // A found player plus a login, seen from the settings, is the case that warns; nothing may be
    // linked before the user chooses.
    AnswerLookup("other-2");
    auto* warning = scene.Top<AccountLinkWarning>();
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(warning->linkedPlayer, nullptr);
    EXPECT_EQ(warning->linkedPlayer->Id, std::optional<std::string>("other-2"));
    EXPECT_EQ(warning->social, panel->SocialService());
    EXPECT_TRUE(Sent("link_account").empty());
    scene.Press("LinkToThisDevice");
    scene.Settle();
    ASSERT_EQ(Sent("link_account").size(), 1u);
    // The type and id of the login have to travel from the panel through the warning into this
    // request.
    ExpectLast("link_account", AccountLinkType::Google, "google-9");
    Answer(Sent("link_account")[0], POCO::Misc::ReturnPackage{});
    scene.Settle();
    EXPECT_EQ(scene.players->Player->GoogleId, "google-9");
    EXPECT_EQ(scene.Top<AccountLinkPanel>(), panel);
    EXPECT_EQ(Label(panel, "GoogleButton"), "AccountLinkLogoutGoogle");
}

TEST_F(AccountLinkPanelTest, CancellingTheWarningSendsNothingAndTheWarningsShowPlayerOpensTheInspection) {
    scene.OpenFromSettings();
    scene.Press("GoogleButton");
    ASSERT_TRUE(GamesService::CompleteAuthentication(true, "google-9"));
    scene.Settle();
    AnswerLookup("other-2");
    auto* warning = scene.Top<AccountLinkWarning>();
    ASSERT_NE(warning, nullptr);
    scene.Press("ShowPlayer");
    scene.Settle();
    POCO::PlayerModel found;
    found.Id = "other-2";
    Answer(Sent("inspect").at(0), found);
    auto* inspect = scene.Top<InspectPopup>();
    ASSERT_NE(inspect, nullptr);
    // The inspection's parent is the popup that opened it, here the warning, not the panel at the
    // bottom.
    EXPECT_EQ(inspect->parentPopup.Get(), warning);
    // Closing steps back one popup at a time: from the inspection to the warning, then with Cancel
    // to the panel.
    scene.Press("CloseButton");
    scene.Settle();
    EXPECT_EQ(scene.Top<AccountLinkWarning>(), warning);
    scene.Press("Cancel");
    scene.Settle();
    EXPECT_NE(scene.Top<AccountLinkPanel>(), nullptr);
    EXPECT_TRUE(Sent("link_account").empty());
}

TEST_F(AccountLinkPanelTest, AGeneratedCodeIsShownExactlyAsTheServerSentIt) {
    Corvane::Players::PlayerHandler::SetUniqueDeviceId("device-a");
    scene.OpenFromSettings();
    scene.Press("GenerateCodeButton");
    scene.Settle();
    ASSERT_EQ(Sent("generate_device_code").size(), 1u);
    POCO::AccountLinkDeviceCode code;
    code.Code = "AccountLinkLoginFacebook";  // a text that is also a key stays as sent
    Answer(Sent("generate_device_code")[0], code);
    EXPECT_EQ(scene.TopTitle(), "AccountLinkGeneratedCodeTitle");
    EXPECT_EQ(scene.TopText(), "AccountLinkLoginFacebook");
}

// A second press while a flow waits would rewrite the flow's type and id, so that the first
// login's answer linked (or moved) another account: one flow at a time.
TEST_F(AccountLinkPanelTest, ASecondFlowBeforeTheFirstAnsweredIsIgnored) {
    AccountLinkPanel* panel = scene.OpenFromSettings();
    scene.Press("GoogleButton");
    EXPECT_TRUE(panel->FlowRunning());
    // Three other ways to start a flow are tried while the Google login waits. None may open an
    // entry, send a request or call the games service again, so Calls() stays at 1.
    scene.Press("LinkDeviceButton");
    scene.Press("GenerateCodeButton");
    panel->LinkGameCenter();
    scene.Settle();
    EXPECT_EQ(GamesService::Calls(), 1);
    EXPECT_EQ(scene.Top<AccountLinkPanel>(), panel);
    EXPECT_TRUE(Sent("generate_device_code").empty());
    ASSERT_TRUE(GamesService::CompleteAuthentication(true, "google-1"));
    scene.Settle();
    // While the look-up runs, a code entered meanwhile cannot replace the login either.
    scene.Press("LinkDeviceButton");
    scene.Settle();
    EXPECT_EQ(scene.Top<AccountLinkPanel>(), panel);
    AnswerLookup("");
    // The answer still links the first login, google-1 with type Google, untouched by the ignored
    // presses.
    ExpectLast("link_account", AccountLinkType::Google, "google-1");
    Answer(Sent("link_account")[0], POCO::Misc::ReturnPackage{});
    // The link's answer ends the flow, and the button that was ignored before works again.
    EXPECT_FALSE(panel->FlowRunning());
    scene.Press("LinkDeviceButton");
    scene.Settle();
    EXPECT_NE(scene.Top<AccountLinkDevicePanel>(), nullptr);
}

// At first start no player exists: the panel reads empty ids, so every login links, and a look-up
// that finds nobody only says so.
TEST_F(AccountLinkPanelTest, TheFirstStartPanelWithoutAnyPlayerLooksUpWithEmptyIds) {
    // The instance is cleared before the object is destroyed and scene.players right after, so
    // neither is left pointing to a dead handler.
    Corvane::Players::PlayerHandler::SetInstance(nullptr);
    Platform::Object::DestroyImmediate(scene.players->GetGameObject());
    scene.players = nullptr;
    Corvane::UI::PopupHandler::Instance()->OpenAccountLinkPopup(nullptr);
    scene.Settle();
    auto* panel = scene.Top<AccountLinkPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->NewPlayer);
    EXPECT_EQ(Label(panel, "FacebookButton"), "");
    scene.Press("GoogleButton");
    ASSERT_TRUE(GamesService::CompleteAuthentication(true, "google-5"));
    scene.Settle();
    auto lookup = Link(Sent("retrieve_account_player").at(0));
    EXPECT_EQ(lookup->PlayerId, std::optional<std::string>(""));
    // For a new player a look-up without an owner ends in the not-found popup; the same answer in
    // the settings would have linked.
    AnswerLookup("");
    EXPECT_EQ(scene.TopTitle(), "AccountLinkPlayerNotFoundTitle");
    EXPECT_TRUE(Sent("link_account").empty());
}

TEST_F(AccountLinkPanelTest, TheFirstStartCancelClosesOnlyItselfOnceAndReopensPlayerCreation) {
    // The recording panel takes the slot for this test, and the scoped slot puts the old value
    // back even when an assertion ends the test early.
    Corvane::Util::ScopedSlot namesSlot(Corvane::Players::IPlayerNamePanel::Current, &names);
    // Without an id the player counts as not yet created, the state of a first start.
    scene.players->Player->Id.clear();
    // The account-link button popup lies beneath, as beside the name panel.
    scene.popups->OpenSimplePopup(nullptr, "beneath", "", "");
    scene.Settle();
    // The opener's callback closes the panel. Were the panel to close itself as well, or to call
    // back twice, the popup beneath would go too and OpenCount() would be 0 instead of 1.
    int closes = 0;
    scene.popups->OpenAccountLinkPopup([&](bool confirmed, Corvane::UI::GenericConfirmationPopup*) {
        EXPECT_FALSE(confirmed);
        ++closes;
        scene.popups->ClosePopup();
    });
    scene.Settle();
    ASSERT_NE(scene.Top<AccountLinkPanel>(), nullptr);
    scene.Press("CloseButton");
    scene.Settle(10);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(scene.popups->OpenCount(), 1u);
    EXPECT_EQ(scene.TopTitle(), "beneath");
    EXPECT_EQ(names.Opens, 1);
}

TEST_F(AccountLinkPanelTest, AnImportAtFirstStartLoadsTheImportedPlayerInsteadOfARestart) {
    scene.players->Player->Id.clear();
    Corvane::Util::ScopedSlot namesSlot(Corvane::Players::IPlayerNamePanel::Current, &names);
    scene.popups->OpenAccountLinkPopup([&](bool, Corvane::UI::GenericConfirmationPopup*) { scene.popups->ClosePopup(); });
    scene.Settle();
    LookUpCode("CODE2");
    AnswerLookup("other-3");
    POCO::PlayerModel shown;
    shown.Id = "other-3";
    Answer(Sent("inspect").at(0), shown);
    scene.Press("ImportButton");
    scene.Settle();
    // The same transfer as from the settings, but at first start no restart is asked for: the name
    // panel closes and the player is fetched by device id.
    Answer(Sent("transfer_account").at(0), POCO::Misc::ReturnPackage{});
    scene.Settle();
    EXPECT_NE(scene.TopTitle(), "Restart Game");
    EXPECT_EQ(names.Closes, 1);
    EXPECT_EQ(Sent("retrieve_by_unique_device_id").size(), 1u);
}

TEST_F(AccountLinkPanelTest, APanelGoneWhileItsLoginOrLookUpIsInFlightIsNotReached) {
    AccountLinkPanel* panel = scene.OpenFromSettings();
    scene.Press("GoogleButton");
    // Destroyed with the login still open. CompleteAuthentication must find a waiting call all the
    // same, as its true result shows, and that call must not use the panel.
    Platform::Object::Destroy(panel->GetGameObject());
    scene.Settle();
    ASSERT_TRUE(GamesService::CompleteAuthentication(true, "google-1"));
    scene.Settle();
    EXPECT_TRUE(Sent("retrieve_account_player").empty());

    panel = scene.OpenFromSettings();
    ASSERT_NE(panel, nullptr);
    scene.Press("GoogleButton");
    ASSERT_TRUE(GamesService::CompleteAuthentication(true, "google-2"));
    scene.Settle();
    ASSERT_EQ(Sent("retrieve_account_player").size(), 1u);
    scene.popups->ClosePopup(panel);
    scene.Settle(20);
    // For a living panel this answer would have meant link_account; the closed one must not act on
    // it.
    AnswerLookup("");
    EXPECT_TRUE(Sent("link_account").empty());
    EXPECT_EQ(scene.popups->OpenCount(), 0u);
}

TEST_F(AccountLinkPanelTest, AnInspectionOrWarningGoneWhileItsRequestIsInFlightIsNotReached) {
    scene.OpenFromSettings();
    LookUpCode("CODE1");
    AnswerLookup("other-1");
    // The panel that asked goes while the inspection's request is in flight: the inspection opens
    // from the answer with no panel to close after an import.
    auto* asking = scene.Top<AccountLinkPanel>();
    ASSERT_NE(asking, nullptr);
    Platform::Object::Destroy(asking->GetGameObject());
    scene.Settle();
    POCO::PlayerModel shown;
    shown.Id = "other-1";
    shown.Name = "Other";
    Answer(Sent("inspect").at(0), shown);
    auto* inspect = scene.Top<InspectPopup>();
    ASSERT_NE(inspect, nullptr);
    // The parent is held by a reference that turns null with its object, not by a bare pointer.
    EXPECT_EQ(inspect->parentPopup.Get(), nullptr);

    // A transfer answered after its inspection went shows no restart notice.
    scene.popups->ClosePopup();
    scene.Settle(10);
    AccountLinkPanel* panel = scene.OpenFromSettings();
    ASSERT_NE(panel, nullptr);
    LookUpCode("CODE2");
    AnswerLookup("other-2");
    // Index 1, since the answered request of the first half is still counted. The record's id
    // differs from the one looked up, which does not matter here: only an open inspection is
    // needed.
    Answer(Sent("inspect").at(1), shown);
    scene.Press("ImportButton");
    scene.Settle();
    Platform::Object::Destroy(scene.Top<InspectPopup>()->GetGameObject());
    scene.Settle();
    Answer(Sent("transfer_account").at(0), POCO::Misc::ReturnPackage{});
    EXPECT_NE(scene.TopTitle(), "Restart Game");

    // A warning gone while its link runs stores nothing.
    scene.Press("GoogleButton");
    // That a login is waiting here shows that the destroyed inspection also ended the panel's
    // flow, or the press would have been ignored.
    ASSERT_TRUE(GamesService::CompleteAuthentication(true, "google-3"));
    scene.Settle();
    AnswerLookup("other-3");
    auto* warning = scene.Top<AccountLinkWarning>();
    ASSERT_NE(warning, nullptr);
    scene.Press("LinkToThisDevice");
    scene.Settle();
    Platform::Object::Destroy(warning->GetGameObject());
    scene.Settle();
    Answer(Sent("link_account").at(0), POCO::Misc::ReturnPackage{});
    EXPECT_EQ(scene.players->Player->GoogleId, "");
}

TEST_F(AccountLinkPanelTest, TheNamePanelsAccountLinkButtonOpensTheFirstStartPanelAndItsOpenerClosesIt) {
    // Declared before the slot that points to it, so that the slot is restored first if the test
    // returns early.
    Corvane::Lair::LairPopups lairPopups;
    Corvane::Util::ScopedSlot lairPopupsSlot(Corvane::Lair::ILairPopups::Current, &lairPopups);
    GameObject* namePanel = GameObject::Create("PreLoadNameInputPanel");
    auto* name = namePanel->AddComponent<Corvane::Lair::PreLoadNameInputPanel>();
    // Adding the component is enough to put the panel into the slot; the fixture's namePanelSlot
    // puts the old value back.
    ASSERT_EQ(Corvane::Players::IPlayerNamePanel::Current, name);
    auto* button = GameObject::Create("AccountLinkButtonPanel")->AddComponent<Corvane::Social::AccountLinkButtonPanel>();
    button->AccountLinkButtonClick();
    scene.Settle();
    auto* panel = scene.Top<AccountLinkPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->NewPlayer);
    // The panel leaves its closing to the opener's callback, so an empty popup stack shows that
    // the button's opener supplied one.
    scene.Press("CloseButton");
    scene.Settle(10);
    EXPECT_EQ(scene.popups->OpenCount(), 0u);
    lairPopupsSlot.Restore();
}

// The social network's login as far as the id: initialised, logged in, the id read.
void FacebookLogsIn(const std::string& id) {
    // The steps build on each other: the login follows the initialisation, and the query for the
    // id follows the login. The assertions end only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Platform::SocialNetwork::CompleteInit(true));
    Platform::SocialNetwork::LoginResult login;
    login.Success = true;
    login.UserId = id;
    ASSERT_TRUE(Platform::SocialNetwork::CompleteLogin(login));
    ASSERT_TRUE(Platform::SocialNetwork::CompleteQuery({"", "{\"id\": \"" + id + "\"}"}));
}

TEST_F(AccountLinkPanelTest, AFacebookLoginOfAnotherPlayerLinkedThroughTheWarningStoresItsIdWithoutALogin) {
    AccountLinkPanel* panel = scene.OpenFromSettings();
    scene.Press("FacebookButton");
    ASSERT_NO_FATAL_FAILURE(FacebookLogsIn("fb-42"));
    scene.Settle();
    // The login only learnt the id: nothing was sent for it but the look-up.
    EXPECT_TRUE(Sent("update_facebook_id").empty());
    ExpectLast("retrieve_account_player", AccountLinkType::Facebook, "fb-42");
    AnswerLookup("other-4");
    ASSERT_NE(scene.Top<AccountLinkWarning>(), nullptr);
    // Taken before the link: from here on no further login may start, as the id to store is
    // already known from the first one.
    const int logins = Platform::SocialNetwork::LoginCalls();
    scene.Press("LinkToThisDevice");
    scene.Settle();
    ExpectLast("link_account", AccountLinkType::Facebook, "fb-42");
    Answer(Sent("link_account").at(0), POCO::Misc::ReturnPackage{});
    EXPECT_EQ(scene.players->Player->FacebookId, "fb-42");
    EXPECT_EQ(Platform::SocialNetwork::LoginCalls(), logins);
    EXPECT_EQ(Label(panel, "FacebookButton"), "AccountLinkLogoutFacebook");
    EXPECT_TRUE(Corvane::Social::FacebookManager::Instance().updateDatabase);
}

TEST_F(AccountLinkPanelTest, APanelLinkOfANewFacebookLoginRefreshesTheManagersIdWithoutSendingItAgain) {
    scene.OpenFromSettings();
    scene.Press("FacebookButton");
    ASSERT_NO_FATAL_FAILURE(FacebookLogsIn("fb-7"));
    scene.Settle();
    AnswerLookup("");
    ExpectLast("link_account", AccountLinkType::Facebook, "fb-7");
    // A baseline, since the login above has already read the id once; the link's answer may add
    // exactly one more query.
    const std::size_t queries = Platform::SocialNetwork::Queries().size();
    Answer(Sent("link_account").at(0), POCO::Misc::ReturnPackage{});
    EXPECT_EQ(scene.players->Player->FacebookId, "fb-7");
    // The refreshing login reads the id once more and keeps it, sending nothing.
    EXPECT_FALSE(Corvane::Social::FacebookManager::Instance().updateDatabase);
    ASSERT_EQ(Platform::SocialNetwork::Queries().size(), queries + 1);
    ASSERT_TRUE(Platform::SocialNetwork::CompleteQuery({"", "{\"id\": \"fb-7\"}"}));
    scene.Settle();
    // Back on only after the query has been answered; while it is off, the arriving id is kept
    // without an update_facebook_id request.
    EXPECT_TRUE(Corvane::Social::FacebookManager::Instance().updateDatabase);
    EXPECT_EQ(Corvane::Social::FacebookManager::Instance().FacebookId(), "fb-7");
    EXPECT_TRUE(Sent("update_facebook_id").empty());
}

}  // namespace
