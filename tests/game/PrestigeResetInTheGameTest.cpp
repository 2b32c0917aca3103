// The home's prestige on what the game installs: at the top league its button lands after a second,
// the warning and the confirmation lead to one reset request, the way back does nothing meanwhile,
// the answer's mode data becomes the player's, and the prestige container shows the new prestige
// only once the prestige reached has been answered.

#include <gtest/gtest.h>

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

class PrestigeResetInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::Release();
        for (auto [bundle, name] : {std::pair{"popups/multiplayergenericconfirmation", "MultiplayerGenericConfirmationPopup"},
                                    std::pair{"popups/prestigewarning", "PrestigeWarningPopup"},
                                    std::pair{"popups/prestigeup", "PrestigeUpPopup"}}) {
            auto loaded = Platform::SceneTemplate::Load(std::string("bundles/") + bundle, name);
            ASSERT_TRUE(loaded) << loaded.Error;
            templates.push_back(loaded.Asset);
            content.Templates[name] = loaded.Asset->Prototype();
        }
        UI::UIContent::Install(&content);
        popups = Platform::GameObject::Create("PopupHandler")->AddComponent<UI::PopupHandler>();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        handler->Player->Id = "p1";
        handler->Player->MultiplayerData = std::make_shared<Records::MultiplayerData>();
        handler->Player->MultiplayerData->League = 15;
        auto config = std::make_shared<Multiplayer::MultiplayerConfiguration>();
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
        home->PrestigeButton = part("PrestigeButton");
        home->ProgressContainer = part("Progress");
        home->SkullIconsContainer = part("Skulls");
        home->PrestigeContainer = part("Prestige");
        home->PrestigeLabel = home->PrestigeContainer->AddComponent<Platform::UI::Label>();
    }
    void TearDown() override {
        UI::CVUIBackButton::ClearAllCustomActions();
        MultiplayerHomePanel::ResetRunning = false;
        UI::UIContent::Install(nullptr);
        Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(nullptr);
        Players::PlayerHandler::SetInstance(nullptr);
        Network::Service::RequestHandler::UrlPrefix.clear();
        Platform::Engine::Reset();
        ::Assets::Scripts::Service::PlayerService::ResetInstance();
        env.Stop();
        Platform::PlayerPrefs::Release();
        GameFixture::TearDown();
    }
    // The popup asked for arrives and finishes opening.
    template <class P>
    P* Arrived() {
        content.Arrive();
        Step(5);
        return dynamic_cast<P*>(popups->CurrentPopup());
    }
    bool Shown(Platform::GameObject* object) const { return object->ActiveSelf(); }

    TestSupport::HeldTemplateContent content;
    std::vector<std::shared_ptr<Platform::SceneTemplate>> templates;
    UI::PopupHandler* popups = nullptr;
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Players::PlayerHandler* handler = nullptr;
    MultiplayerHomePanel* home = nullptr;
};

TEST_F(PrestigeResetInTheGameTest, TheTopLeaguesResetGoesOnceAndShowsThePrestigeReachedOnlyOnceItIsAnswered) {
    home->OpenPanel();
    Step(30);
    EXPECT_FALSE(Shown(home->PrestigeButton.Get())) << "the highlight waits a second";
    EXPECT_TRUE(Shown(home->ProgressContainer.Get()));
    Step(40);
    EXPECT_TRUE(Shown(home->PrestigeButton.Get()));
    EXPECT_FALSE(Shown(home->ProgressContainer.Get()));
    EXPECT_FALSE(Shown(home->SkullIconsContainer.Get()));
    EXPECT_FALSE(Shown(home->PrestigeContainer.Get())) << "prestige 0 shows none";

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
    home->StartResetProcess();
    home->Handle_ClickPrestigeButton();
    Step(3);
    EXPECT_EQ(transport->SentCount(), 1u) << "one reset while one runs";
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 1u);
    UI::CVUIBackButton::CallButtonClick();
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 1u) << "the way back only puts itself back";

    Records::ResetResult answer;
    answer.MultiplayerData = std::make_shared<Records::MultiplayerData>();
    answer.MultiplayerData->Prestige = 1;
    answer.MultiplayerData->League = 1;
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer), 0));
    for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Step();
    Step(2);
    EXPECT_EQ(handler->Player->MultiplayerData->Prestige, 1);
    EXPECT_EQ(handler->Player->MultiplayerData->League, 1);
    EXPECT_FALSE(Shown(home->PrestigeContainer.Get())) << "hidden until the prestige reached is answered";
    auto* reached = Arrived<Panels::PrestigeUpPopup>();
    ASSERT_NE(reached, nullptr);
    reached->Confirm();
    Step(5);
    EXPECT_TRUE(Shown(home->PrestigeContainer.Get()));
    EXPECT_EQ(home->PrestigeLabel->Text(), "1");
    EXPECT_FALSE(home->HasJustReset());
    EXPECT_FALSE(Shown(home->PrestigeButton.Get())) << "league 1: no prestige button";
}

TEST_F(PrestigeResetInTheGameTest, AResetAnsweredAfterTheHomeWentStillBecomesThePlayersModeData) {
    home->OpenPanel();
    home->StartResetProcess();
    Step(3);
    ASSERT_EQ(transport->SentCount(), 1u);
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
    EXPECT_EQ(content.PendingCount(), 0u);
    UI::CVUIBackButton::CallButtonClick();
    EXPECT_EQ(UI::CVUIBackButton::CustomActionCount(), 0u) << "the way back opens again once the reset was answered";
}

}  // namespace
