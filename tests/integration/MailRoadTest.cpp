// The mailbox against the development server, on what the game installs: a player with a gift, a
// plain message, the hired boss's earnings and a guild invitation opens the mailbox from the social
// hub; the gift is collected (the gold grows, the badge falls), the plain message deleted, the
// earnings collected, and the invitation accepted, after which the news poll's entrance sets the
// guild up and the mailbox hands over to the social hub.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/CVAssetManager.h"
#include "game/GuildClient.h"
#include "game/SocialScreens.h"
#include "net/records/social/ClientMail.h"
#include "net/service/GuildService.h"
#include "net/service/NewsService.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "social/mail/MailBoxPanel.h"
#include "social/news/NewsHandler.h"
#include "support/BootGuildClient.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "support/UiStateTree.h"
#include "ui/CVUIState.h"

namespace {

using Assets::Script::Service::GuildService;
using Assets::Scripts::Service::NewsService;
using Assets::Scripts::Service::PlayerService;
using Corvane::Social::MailBoxPanel;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;

class MailRoadTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        session.env.Config().NewsCoolDownIdle = 2.0f;
        // The bundle system as the start-up sets it up: a collected gift's reward is applied once the
        // bundles it needs are loaded.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::CVAssetManager::Setup());
        ASSERT_TRUE(RunUntil([] { return Corvane::Assets::CVAssetManager::LoadedCorrectly; }, 60))
            << "the content's bundles did not set up";
        handler = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        ASSERT_NE(TestSupport::PlaceBootGuildClient(handler), nullptr);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        GuildService::ResetInstance();
        NewsService::ResetInstance();
        session.Stop();
        Corvane::Assets::CVAssetManager::Release();
        Platform::Tweening::Tweens::Release();
        CVUIState::ResetStatics();
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 1500) { return session.RunUntil(done, frames); }
    std::string NewPlayer(const std::string& name) {
        bool created = false;
        PlayerService::Instance()->Create("device-" + name, name, [&] { created = true; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return created; }));
        const auto record = session.LoadPlayer("device-" + name);
        return record && record->Id ? *record->Id : std::string();
    }
    Corvane::Players::Player& player() { return *handler->Player; }
    MailBoxPanel* Mailbox() const {
        GameObject* go = GameObject::Find("LairMailBox");
        return go != nullptr ? go->GetComponent<MailBoxPanel>() : nullptr;
    }
    bool Shows(CVUIPanelType type) const { return CVUIState::CurrentState() != nullptr && CVUIState::CurrentState()->Type == type; }
    // The social hub shows `screen`, one of its own.
    bool HubShows(CVUIPanelType screen) const {
        return Shows(screen) && CVUIState::CurrentState()->ParentState() != nullptr &&
               CVUIState::CurrentState()->ParentState()->Type == CVUIPanelType::LairSocial;
    }
    std::string Badge() const {
        GameObject* holder = GameObject::Find("MailBadgeHolder");
        if (holder == nullptr || !holder->ActiveInHierarchy()) return "hidden";
        return holder->GetComponent<Platform::UI::Label>()->Text();
    }
    bool Holds(std::int32_t id) {
        for (const auto& m : player().Messages) {
            if (m && m->Id == id) return true;
        }
        return false;
    }
    // Selects the message's entry by touch and presses the button, then waits until the message left.
    void Collect(std::int32_t id, const char* button = "CollectButton") {
        MailBoxPanel* mailbox = Mailbox();
        ASSERT_NE(mailbox, nullptr);
        Corvane::Social::MailBoxItem* entry = nullptr;
        for (const auto& ref : mailbox->Items) {
            if (ref.Get() != nullptr && ref->Id == id) entry = ref.Get();
        }
        ASSERT_NE(entry, nullptr) << id;
        Platform::UI::TouchDriver::Tap(entry->GetGameObject());
        ASSERT_TRUE(RunUntil([&] { return mailbox->SelectedItem() == entry; }, 60)) << id;
        Platform::UI::TouchDriver::Tap(GameObject::Find(button));
        if (std::string(button) != "CollectButton") return;
        ASSERT_TRUE(RunUntil([&] { return !Holds(id) && !mailbox->IsPlayingGfx(); })) << id;
    }

    TestSupport::DevServerSession session;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(MailRoadTest, GiftDeletionEarningsAndAnAcceptedInvitationEndInTheSocialHub) {
    const std::string owner = NewPlayer("Aldra"), me = NewPlayer("Brun");
    ASSERT_FALSE(owner.empty() || me.empty());
    std::shared_ptr<POCO::Guild::GuildModel> guild;
    GuildService::Instance()->CreateGuild(owner, "Grimhold", "closed", 1, 0, 1, false,
                                          [&](const std::shared_ptr<POCO::Guild::GuildModel>& g) { guild = g; }, nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return guild != nullptr; }));
    bool invited = false;
    GuildService::Instance()->CreateGuildInvite(*guild->Id, owner, me, [&] { invited = true; }, nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return invited; }));

    // The server's player: a gift of 50 gold, a plain message, and 30 gold earned by a hired boss.
    auto record = session.LoadPlayer("device-Brun");
    ASSERT_TRUE(record);
    auto gift = std::make_shared<POCO::Message>();
    gift->Id = 11;
    gift->Subject = "A gift";
    gift->Content = "Gold";
    gift->SenderName = "Keeper";
    gift->Rewards = std::make_shared<POCO::RewardInfo>();
    gift->Rewards->SoftCurrency = 50;
    auto plain = std::make_shared<POCO::Message>();
    plain->Id = 12;
    plain->Subject = "Hello";
    plain->Content = "Just words";
    record->Messages.emplace() = {gift, plain};
    record->HiredBossReward = std::make_shared<POCO::Player::BossForHire::BossForHireRewardModel>();
    record->HiredBossReward->Reward = 30;
    record->HiredBossReward->HiredCount = 2;
    // Arranged as a test arranges a record: a saved record changes neither the mail nor the earnings.
    ASSERT_EQ(session.server.StorePlayer(*record), 200);
    record = session.LoadPlayer("device-Brun");
    handler->Player = Corvane::Players::PlayerModelExtensionMethods::GetPlayer(*record, true);
    handler->CreateMailIfBossForHire();
    int invitationsRead = 0;
    auto read = [&] { ++invitationsRead; };
    handler->OnGuildInviteUpdated.Register(&read);
    handler->GuildInviteUpdated();
    ASSERT_TRUE(RunUntil([&] { return invitationsRead == 1; }));
    handler->OnGuildInviteUpdated.Unregister(&read);
    ASSERT_EQ(player().Messages.size(), 4u);
    const int gold = player().SoftCurrency();
    const int unread = player().NewMessages();
    ASSERT_EQ(unread, 4);

    // A player who has played the mailbox tutorial: the hub's mailbox button opens the mailbox.
    TestSupport::PlayTheLairsTutorials();
    // The lair as the game lays it out; the hub, then the mailbox, by touch.
    CVUIState* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
    TestSupport::UiStateTree::State(CVUIPanelType::LairHub, lair);
    Corvane::Game::SocialScreens::BuildInLair(lair);
    lair->EnterState(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shows(CVUIPanelType::LairHub); }));
    ASSERT_TRUE(RunUntil([&] { return lair->OpenSubstate(CVUIPanelType::LairSocial); }, 120));
    // In no guild, with the guilds open: the hub opens on the guild search.
    ASSERT_TRUE(RunUntil([&] { return HubShows(CVUIPanelType::LairSocialFindGuild) && GameObject::Find("MailBoxButton") != nullptr; }));
    EXPECT_EQ(Badge(), "4");
    RunUntil([] { return false; }, 30);  // the hub finishes entering
    Platform::UI::TouchDriver::Tap(GameObject::Find("MailBoxButton"));
    ASSERT_TRUE(RunUntil([&] { return Shows(CVUIPanelType::LairMailBox) && Mailbox() != nullptr && Mailbox()->Items.size() == 4; }))
        << (CVUIState::CurrentState() != nullptr ? Corvane::UI::ToString(CVUIState::CurrentState()->Type) : std::string("none")) << " "
        << (Mailbox() != nullptr ? Mailbox()->Items.size() : 99);

    Collect(11);
    EXPECT_EQ(player().SoftCurrency(), gold + 50);
    EXPECT_EQ(player().NewMessages(), 3);
    Collect(12);
    EXPECT_EQ(player().NewMessages(), 2);
    Collect(POCO::ClientMail::HiredBossMessageId);
    EXPECT_EQ(player().SoftCurrency(), gold + 80);
    EXPECT_EQ(player().HiredBossReward, nullptr);
    EXPECT_EQ(player().NewMessages(), 1);

    // The invitation: accepted, the entrance polled, the guild set up, the social hub shown on it.
    Collect(POCO::ClientMail::GuildInvitationCatalogueId, "AcceptButton");
    ASSERT_TRUE(RunUntil([&] { return HubShows(CVUIPanelType::LairSocialGuild); }, 3000)) << "the mailbox hands over once the guild is set up";
    ASSERT_NE(player().Guild(), nullptr);
    EXPECT_EQ(player().Guild()->GuildId, guild->Id);
    EXPECT_TRUE(player().GuildInvite.empty());

    // The server agrees: the gold, no mail and no earnings left.
    const auto stored = session.LoadPlayer("device-Brun");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SoftCurrency, gold + 80);
    EXPECT_TRUE(!stored->Messages || stored->Messages->empty());
    EXPECT_EQ(stored->HiredBossReward, nullptr);
}

}  // namespace
