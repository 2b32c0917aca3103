// The guild screen's fragment request badge is given its key each time the screen opens, and a key
// giver gone before the screen opens is called by nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/GuildRequestBadgeKey.h"
#include "guild/GuildMainPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "social/notifications/NotificationIconGuildFragmentRequest.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Game::GuildRequestBadgeKey;
using Corvane::Guild::GuildMainPanel;
using Corvane::Notifications::NotificationIconGuildFragmentRequest;

class GuildRequestBadgeKeyTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        screen = Platform::GameObject::Create("LairSocialGuild");
        screen->SetActive(false);
        panel = screen->AddComponent<GuildMainPanel>();
        Platform::GameObject* badge = Platform::GameObject::Create("RequestFragmentBadge");
        badge->GetTransform().SetParent(&screen->GetTransform());
        icon = badge->AddComponent<NotificationIconGuildFragmentRequest>();
        key = screen->AddComponent<GuildRequestBadgeKey>();
        key->Icon = icon;
        key->Screen = panel;
    }
    void TearDown() override {
        Platform::Engine::Reset();
        GameFixture::TearDown();
    }
    void Open() {
        screen->SetActive(true);
        panel->OpenPanel();
        Step();
    }

    Platform::GameObject* screen = nullptr;
    GuildMainPanel* panel = nullptr;
    NotificationIconGuildFragmentRequest* icon = nullptr;
    GuildRequestBadgeKey* key = nullptr;
};

TEST_F(GuildRequestBadgeKeyTest, EachOpeningGivesTheBadgeTheGuildsRequestKeyAgain) {
    Open();
    EXPECT_EQ(icon->KeyValue, std::optional<std::string>("RequestFragment"));
    // Shown again, the badge forgets its key as it comes into view; the opening gives it back.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_FALSE(icon->HasKey());
    panel->OpenPanel();
    Step();
    EXPECT_EQ(icon->KeyValue, std::optional<std::string>("RequestFragment"));
}

TEST_F(GuildRequestBadgeKeyTest, AKeyGiverGoneBeforeTheScreenOpensIsCalledByNothing) {
    screen->SetActive(true);
    Platform::Object::Destroy(key);
    Step();
    panel->OpenPanel();
    Step();
    EXPECT_FALSE(icon->HasKey());
}

}  // namespace
