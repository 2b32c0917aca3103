// The founding of a guild by a player in no guild: the form sent once and the new guild made the
// player's own for its price once the server answered, the refusals before anything is sent (a name
// or description the guild's checks refuse, too little gold, a guild already), a server's refusal
// leaving the player free to try again, and a screen gone before its answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "guild/GuildCreatePanel.h"
#include "guild/GuildManager.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "player/model/Player.h"
#include "support/HeldTemplateContent.h"
#include "support/guild/GuildClientFixture.h"
#include "ui/IUIContent.h"
#include "ui/WarningHandler.h"

namespace {

using Corvane::Guild::GuildCreatePanel;

// These tests drive the guild creation panel by its own methods against a recording transport: a
// test fills the form, presses create, reads the request that was sent and then plays the server's
// answer. The results are read from the guild manager, the player and the panel, since an answer
// touches all three. The fixture wires the panel's inputs and price label by hand and installs the
// texts, the interface content and the guild rules globally, so they are withdrawn again after
// each test.
class GuildCreatePanelTest : public TestSupport::GuildClientFixture {
protected:
    void SetUp() override {
        GuildClientFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // Each text is distinct, so a test can tell which check refused the form; the price text
        // takes the configured price and becomes "costs 200".
        table->Data = {{"CreateGuildWaningInvalidName", "bad name"},
                       {"CreateGuildWaningInvalidDescription", "bad description"},
                       {"CreateGuildWaningInvalidNameDescription", "bad name and description"},
                       {"CreateGuildNotEnoughGold", "too little gold"},
                       {"CreateGuildPrice", "costs {0}"}};
        Corvane::Localization::LocalizationUtil::Main = table;
        // The guild's text checks read the interface's texts.
        content.Texts = {table->Data.begin(), table->Data.end()};
        // Only the address of the fixture's member is installed, so TearDown has to uninstall it
        // before the fixture is destroyed.
        Corvane::UI::UIContent::Install(&content);
        auto config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        config->GuildCreationPrice = 200;
        config->GuildMaxMembers = 30;
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
        // 250 covers the price of 200 once and leaves 50, which makes a payment easy to tell from
        // none or from two.
        handler->Player->SetSoftCurrency(250);
        warnings = Platform::GameObject::Create("Warnings")->AddComponent<Corvane::UI::WarningHandler>();

        panel = Platform::GameObject::Create("LairSocialCreateGuild")->AddComponent<GuildCreatePanel>();
        panel->NameInput = Platform::GameObject::Create("Name")->AddComponent<Platform::UI::Input>();
        panel->DescriptionInput = Platform::GameObject::Create("Description")->AddComponent<Platform::UI::Input>();
        panel->PriceLabel = Platform::GameObject::Create("Price")->AddComponent<Platform::UI::Label>();
    }
    void TearDown() override {
        // The engine's objects go first, while the texts, content and configuration they were set
        // up with are still in place.
        Platform::Engine::Reset();
        Corvane::UI::UIContent::Install(nullptr);
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
        Corvane::Localization::LocalizationUtil::Main.reset();
        GuildClientFixture::TearDown();
    }
    void Fill(const char* name, const char* description) {
        panel->NameInput->SetValue(name);
        panel->DescriptionInput->SetValue(description);
    }

    TestSupport::HeldTemplateContent content;
    Corvane::UI::WarningHandler* warnings = nullptr;
    GuildCreatePanel* panel = nullptr;
};

TEST_F(GuildCreatePanelTest, AFoundingIsSentOnceAndTheAnsweredGuildBecomesThePlayersOwnForItsPrice) {
    panel->StartOpeningPanel();
    EXPECT_EQ(panel->PriceLabel->Text(), "costs 200");
    // The blanks around both texts are deliberate: the request is expected to carry them trimmed.
    Fill("  Ash Keep ", "  the dark hold ");
    panel->ToggleType();
    panel->RaiseMinLevel();
    panel->RaiseMinLevel();
    const int lifetime = handler->Player->GuildsLifeTime();
    // The count before the press is also the index of the next request: with 3 already sent, the
    // founding is number 3, counted from zero.
    const std::size_t before = transport->SentCount();
    panel->CreateButton();
    // The second press comes while the first is still unanswered and must not send anything.
    panel->CreateButton();
    ASSERT_EQ(transport->SentCount(), before + 1) << "one founding at a time";
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/create_guild");
    const auto sent = BodyAt<TO::CreateGuild::CreateGuildTO>(before);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_EQ(sent->Name, std::optional<std::string>("Ash Keep"));
    EXPECT_EQ(sent->Description, std::optional<std::string>("the dark hold"));
    EXPECT_FALSE(sent->IsOpen);
    EXPECT_EQ(sent->MinLevel, 2);
    EXPECT_EQ(handler->Player->SoftCurrency(), 250) << "nothing is paid before the server founded it";

    POCO::Guild::GuildModel founded;
    // The answer carries an id but no name, so the name checked on the membership below can only
    // come from the form.
    founded.Id = "guild-ash";
    AnswerWith(before, founded);
    ASSERT_TRUE(manager->Guild);
    EXPECT_EQ(manager->Guild->Id, std::optional<std::string>("guild-ash"));
    ASSERT_TRUE(handler->Player->Guild());
    EXPECT_EQ(handler->Player->Guild()->GuildId, std::optional<std::string>("guild-ash"));
    EXPECT_EQ(handler->Player->Guild()->GuildName, std::optional<std::string>("Ash Keep")) << "the membership takes the name entered";
    // The price leaves only now: 250 - 200 = 50.
    EXPECT_EQ(handler->Player->SoftCurrency(), 50);
    EXPECT_EQ(handler->Player->GuildsLifeTime(), lifetime + 1);
    EXPECT_EQ(news.Forced, 1);
    EXPECT_FALSE(panel->Creating());
    EXPECT_TRUE(panel->NameInput->Value().empty()) << "the form is empty for the next time";
}

TEST_F(GuildCreatePanelTest, WhatTheChecksRefuseIsNeverSent) {
    struct Case {
        const char* Name;
        const char* Description;
        int Gold;
        bool InGuild;
        const char* Warning;
    };
    // Blanks alone count as empty, and 199 is one short of the price. The guild row has to stay
    // last, because the membership it sets is not taken back and would also refuse any row after
    // it.
    const Case cases[] = {
        {"   ", "hold", 250, false, "bad name"},
        {"Keep", "  ", 250, false, "bad description"},
        {"", "", 250, false, "bad name and description"},
        {"Keep", "hold", 199, false, "too little gold"},
        {"Keep", "hold", 250, true, ""},
    };
    for (const Case& c : cases) {
        handler->Player->SetSoftCurrency(c.Gold);
        if (c.InGuild) {
            auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
            membership->GuildId = "guild-other";
            handler->Player->SetGuild(membership);
        }
        Fill(c.Name, c.Description);
        // The warning is cleared first, so a text left by the previous row cannot pass for this
        // one's; for the player already in a guild it shows that no warning was raised.
        warnings->Warning("");
        const std::size_t before = transport->SentCount();
        panel->CreateButton();
        EXPECT_EQ(transport->SentCount(), before) << "'" << c.Name << "', '" << c.Description << "', " << c.Gold;
        EXPECT_EQ(warnings->CurrentText(), c.Warning) << "'" << c.Name << "', '" << c.Description << "', " << c.Gold;
        EXPECT_FALSE(panel->Creating());
    }
}

TEST_F(GuildCreatePanelTest, ARefusedFoundingChangesNothingAndMayBeTriedAgain) {
    Fill("Keep", "hold");
    const std::size_t before = transport->SentCount();
    panel->CreateButton();
    ASSERT_EQ(transport->SentCount(), before + 1);
    // A guild answer carrying a business error: the server founded nothing.
    POCO::Guild::GuildModel refused;
    // It is the error field that marks the refusal; the answer itself arrives like any other.
    refused.Error = "5";
    AnswerWith(before, refused);
    EXPECT_FALSE(manager->Guild);
    EXPECT_EQ(handler->Player->SoftCurrency(), 250);
    EXPECT_FALSE(panel->Creating());
    // The form is not filled again, so this second request also shows that a refusal leaves the
    // entered texts in place.
    panel->CreateButton();
    EXPECT_EQ(transport->SentCount(), before + 2);
}

TEST_F(GuildCreatePanelTest, AScreenGoneBeforeTheAnswerIsNotReachedAndTheGuildIsStillThePlayers) {
    Fill("Keep", "hold");
    const std::size_t before = transport->SentCount();
    panel->CreateButton();
    ASSERT_EQ(transport->SentCount(), before + 1);
    Platform::Object::Destroy(panel->GetGameObject());
    // The frame lets the destruction take effect before the answer arrives.
    Step();
    POCO::Guild::GuildModel founded;
    founded.Id = "guild-keep";
    AnswerWith(before, founded);
    ASSERT_TRUE(manager->Guild);
    EXPECT_EQ(manager->Guild->Id, std::optional<std::string>("guild-keep"));
    // The price is still paid, 250 - 200 = 50, so settling the founding does not depend on the
    // panel being alive.
    EXPECT_EQ(handler->Player->SoftCurrency(), 50);
}

}  // namespace
