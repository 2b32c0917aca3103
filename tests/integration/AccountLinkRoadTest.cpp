// Moving an account to another device against the development server: device one's player makes a
// code in its account-link panel; on device two the code is entered, the found player inspected and
// imported; the restart notice shows and the server now gives device two the imported player.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/records/player/PlayerModel.h"
#include "net/service/PlayerService.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "social/inspect/InspectPopup.h"
#include "social/settings/AccountLinkDevicePanel.h"
#include "social/settings/AccountLinkPanel.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "support/social/AccountLinkScene.h"

namespace {

using ::Assets::Scripts::Service::PlayerService;
using Corvane::Social::AccountLinkDevicePanel;
using Corvane::Social::AccountLinkPanel;
using Corvane::Social::InspectPopup;

class AccountLinkRoadTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        ASSERT_NO_FATAL_FAILURE(scene.Build());
    }
    void TearDown() override {
        Platform::Engine::Reset();
        scene.Release();
        session.Stop();
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
        // The other road tests of this program run on the bare framework, as they expect.
        Corvane::Game::CompositionRoot::Uninstall();
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        return session.RunUntil(
            [&] {
                scene.content.Arrive();
                return done();
            },
            maxFrames);
    }
    std::string NewPlayer(const std::string& device, const std::string& name) {
        bool created = false;
        PlayerService::Instance()->Create(device, name, [&] { created = true; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return created; }));
        const auto player = session.LoadPlayer(device);
        return player && player->Id ? *player->Id : std::string();
    }
    // This client now plays on that device as that player.
    void PlayOn(const std::string& device, const std::string& playerId) {
        Corvane::Players::PlayerHandler::SetUniqueDeviceId(device);
        session.env.Services.DeviceId = device;
        scene.players->Player->Id = playerId;
    }

    TestSupport::DevServerSession session;
    TestSupport::AccountLinkScene scene;
};

TEST_F(AccountLinkRoadTest, ACodeMadeOnOneDeviceImportsItsPlayerOnAnother) {
    const std::string one = NewPlayer("device-one", "Aldra");
    const std::string two = NewPlayer("device-two", "Brun");
    ASSERT_FALSE(one.empty() || two.empty());

    // Device one offers its player.
    PlayOn("device-one", one);
    AccountLinkPanel* panel = scene.OpenFromSettings();
    ASSERT_NE(panel, nullptr);
    scene.Press("GenerateCodeButton");
    ASSERT_TRUE(RunUntil([&] { return scene.TopTitle() == "AccountLinkGeneratedCodeTitle"; }));
    const std::string code = scene.TopText();
    ASSERT_FALSE(code.empty());
    scene.Settle();
    scene.Press("Ok");
    scene.Settle();
    scene.Press("CloseButton");
    scene.Settle(10);
    ASSERT_EQ(scene.popups->OpenCount(), 0u);

    // Device two enters it, sees the player and imports it.
    PlayOn("device-two", two);
    panel = scene.OpenFromSettings();
    ASSERT_NE(panel, nullptr);
    scene.Press("LinkDeviceButton");
    scene.Settle();
    auto* entry = scene.Top<AccountLinkDevicePanel>();
    ASSERT_NE(entry, nullptr);
    entry->CodeInput->Type(code);
    scene.Press("Confirm");
    InspectPopup* inspect = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        inspect = scene.Top<InspectPopup>();
        return inspect != nullptr && inspect->InspectedPlayer() != nullptr;
    }));
    EXPECT_EQ(inspect->InspectedPlayer()->Id, std::optional<std::string>(one));
    EXPECT_EQ(inspect->PlayerNameLabel->PlainText(), "Aldra");
    scene.Press("ImportButton");
    ASSERT_TRUE(RunUntil([&] { return scene.TopTitle() == "Restart Game"; }));
    scene.Settle();
    EXPECT_EQ(scene.TopText(), "Restart Game");
    EXPECT_EQ(scene.popups->OpenCount(), 1u);

    // The next start on device two loads the imported player; device one has none.
    const auto onTwo = session.LoadPlayer("device-two");
    ASSERT_NE(onTwo, nullptr);
    EXPECT_EQ(onTwo->Id, std::optional<std::string>(one));
    EXPECT_EQ(onTwo->Name, std::optional<std::string>("Aldra"));
    const auto onOne = session.LoadPlayer("device-one");
    ASSERT_NE(onOne, nullptr);
    EXPECT_FALSE(onOne->Id.has_value() && !onOne->Id->empty());
}

TEST_F(AccountLinkRoadTest, AnImportWithoutTheAccountsCodeIsRefusedAndMovesNothing) {
    const std::string one = NewPlayer("device-three", "Cael");
    ASSERT_FALSE(one.empty());
    bool answered = false;
    PlayerService::Instance()->TransferAccount(one, POCO::AccountLinkType::Device, "NOCODE", [&] { answered = true; });
    // Refused: the pipeline's error road, no answer to the caller.
    RunUntil([&] { return answered; }, 60);
    EXPECT_FALSE(answered);
    const auto onThree = session.LoadPlayer("device-three");
    ASSERT_NE(onThree, nullptr);
    EXPECT_EQ(onThree->Id, std::optional<std::string>(one));
}

}  // namespace
