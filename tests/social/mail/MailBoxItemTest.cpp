/*
 * Checks how a single mailbox entry presents the message given to it. Each test passes messages to
 * Set and reads back the entry's texts, reward record, gift marker and colours. Pictures take a
 * second path: the entry asks for a texture, the request is recorded in textures.Loads, and
 * nothing is delivered until the test calls Arrive with that request's index. Tests can therefore
 * choose the order of arrival, or destroy the entry before a picture comes. Clearing Loads
 * restarts the indexes at 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/Potion.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/ClientMail.h"
#include "platform/engine/GameObject.h"
#include "social/mail/MailBoxItem.h"
#include "social/mail/MailBoxScreenLayout.h"
#include "social/mail/MailFixture.h"
#include "game/CompositionRoot.h"

namespace {

using Corvane::Social::MailBoxItem;
using Corvane::Social::MailMessage;
using Platform::GameObject;

// One entry made from the mailbox's template, as the panel makes them.
class MailBoxItemTest : public MailTests::MailFixture {
protected:
    // The order matters: the template types are registered before Build needs them, and the title
    // colour is put on the template before Instantiate, so the copy starts with it. The root stays
    // inactive throughout; the copy is activated on its own, and its component is what the tests
    // use.
    void SetUp() override {
        MailFixture::SetUp();
        GameObject* root = GameObject::Create("LairMailBox");
        root->SetActive(false);
        Corvane::Game::CompositionRoot::RegisterInterfaceTemplateTypes();
        auto* panel = Corvane::Social::MailBoxScreenLayout::Build(&root->GetTransform());
        // The template's own title colour is what an entry made from it lights with.
        panel->MailboxItem->GetComponent<MailBoxItem>()->TitleLabel->Label->SetColor(TitleColour);
        GameObject* go = Platform::Object::Instantiate(panel->MailboxItem.Get());
        go->SetActive(true);
        item = go->GetComponent<MailBoxItem>();
    }

    // The date is fixed at 7 March 2026, so the label's "03/07/2026" also proves that the month
    // comes first. Rewards stay unset here; tests that need a gift assign one to the returned
    // message.
    static POCO::Message Mail(std::int32_t id, std::int32_t preId, const std::string& subject, const std::string& content,
                              const std::string& sender, int picture) {
        POCO::Message m;
        m.Id = id;
        m.PrecompiledMessageId = preId;
        m.Subject = subject;
        m.Content = content;
        m.SenderName = sender;
        m.SenderProfilePicture = picture;
        m.Date = Platform::DateTime(2026, 3, 7, 14, 5, 9);
        return m;
    }
    static std::shared_ptr<POCO::RewardInfo> Gold(int gold) {
        auto r = std::make_shared<POCO::RewardInfo>();
        r->SoftCurrency = gold;
        return r;
    }
    std::string Title() const { return item->TitleLabel->Label->Text(); }
    std::string Contact() const { return item->ContactLabel->Label->Text(); }

    // Deliberately different from white, the colour Lit gives the date and the background, so a
    // title wrongly lit in white would fail the colour test.
    static constexpr Platform::Color TitleColour{1.0f, 0.8f, 0.2f, 1.0f};
    MailBoxItem* item = nullptr;
};

// The second argument of Mail picks the form. 500 finds a catalogue entry, whose gift of 100 gold
// replaces the message's own 3. 100000 finds one too, but there the message's 40 gold stays. With
// 0 and id 9999 the message's own words and gift are shown.
TEST_F(MailBoxItemTest, EachFormFillsTheEntryFromItsOwnSource) {
    struct Row {
        const char* name;
        POCO::Message message;
        std::shared_ptr<POCO::RewardInfo> ownGift;
        std::string title, subject, content, sender, picture;
        int gold;
    };
    const std::vector<Row> rows{
        // A catalogue entry: its texts, sender, picture and gift, whatever the message says.
        {"built-in", Mail(7, 500, "ignored", "ignored", "ignored", 9), Gold(3), "Welcome", "Welcome", "A gift", "The Keeper",
         "Mail-Keeper", 100},
        // The earnings keep their own gift.
        {"earnings", Mail(100001, 100000, "", "", "", 0), Gold(40), "Earnings", "Earnings", "Earned", "Mercenaries",
         "Mail-Mercenary", 40},
        // No entry and an id below 10000: everything literal, the picture from the catalogue's pictures.
        {"literal", Mail(9999, 0, "Hello [b]", "Plain words", "Ann", 1), Gold(5), "Hello [b]", "Hello [b]", "Plain words", "Ann",
         "Mail-Keeper", 5},
    };
    for (const Row& row : rows) {
        POCO::Message message = row.message;
        message.Rewards = row.ownGift;
        // Without this, the second row's request would sit at index 1, and both the count of one
        // and Arrive(0) below would concern the first row.
        textures.Loads.clear();
        item->Set(message);
        EXPECT_EQ(item->Subject, row.subject) << row.name;
        EXPECT_EQ(item->Content, row.content) << row.name;
        EXPECT_EQ(item->SenderName, row.sender) << row.name;
        EXPECT_EQ(Contact(), "From: " + row.sender) << row.name;
        ASSERT_TRUE(item->Rewards) << row.name;
        EXPECT_EQ(item->Rewards->SoftCurrency, row.gold) << row.name;
        EXPECT_TRUE(item->ContainsRewards) << row.name;
        EXPECT_TRUE(item->Gift->ActiveSelf()) << row.name;
        ASSERT_EQ(textures.Loads.size(), 1u) << row.name;
        EXPECT_EQ(textures.Loads[0].Bundle, "sprites/mail") << row.name;
        EXPECT_EQ(textures.Loads[0].Asset, row.picture) << row.name;
        textures.Arrive(0);
        EXPECT_EQ(item->IconSprite->TextureName, row.picture) << row.name;
        EXPECT_EQ(item->DateLabel->Label->Text(), "03/07/2026") << row.name;
    }
    // The literal subject is shown as written: markup from outside is escaped.
    EXPECT_NE(Title(), "Hello [b]");
    // The inequality above would also hold for an empty title, so this makes sure the readable
    // part survived the escaping.
    EXPECT_NE(Title().find("Hello"), std::string::npos);
}

// The content is split at full stops. "MailGuildInviteContent.Grimhold.Aldra" gives a key and two
// names, which fill places 0 and 1 of the key's text. Any other number of parts leaves the content
// raw, and the choice between a guild's and a player's avatar follows the same test.
TEST_F(MailBoxItemTest, AKeyFormContentOfThreePartsFillsItsKeyWithTheNamesOtherwiseStaysRaw) {
    struct Row {
        const char* content;
        std::string shown;
        Corvane::Players::AvatarType avatar;
    };
    const std::vector<Row> rows{
        {"MailGuildInviteContent.Grimhold.Aldra", "Grimhold invites you; Aldra sent it", Corvane::Players::AvatarType::Guild},
        // A name with a full stop splits into four parts: not formatted but shown as sent, and a
        // player's avatar.
        {"MailGuildInviteContent.Grim.hold.Aldra", "MailGuildInviteContent.Grim.hold.Aldra", Corvane::Players::AvatarType::Player},
        {"MailGuildInviteContent", "MailGuildInviteContent", Corvane::Players::AvatarType::Player},
        // The names are only arguments: places in them are never filled.
        {"MailGuildInviteContent.{0}{1}.x", "{0}{1} invites you; x sent it", Corvane::Players::AvatarType::Guild},
    };
    for (const Row& row : rows) {
        // The entry is reused: what an earlier message showed never stays on it.
        item->Set(Mail(4, 0, "Earlier", "Earlier words", "Ann", 1));
        auto message = Mail(10002, 10000, "MailGuildInviteSubject", row.content, "Grimhold", 2);
        textures.Loads.clear();
        item->Set(message);
        // The subject is looked up as a key in every row, including those whose content could not
        // be formatted.
        EXPECT_EQ(item->Subject, "Guild invitation") << row.content;
        EXPECT_EQ(item->Content, row.shown) << row.content;
        EXPECT_EQ(item->SenderName, "Grimhold") << row.content;
        ASSERT_EQ(textures.Loads.size(), 1u) << row.content;
        // The bundle asked for reveals which kind of avatar was chosen, without waiting for the
        // texture to arrive.
        EXPECT_EQ(textures.Loads[0].Bundle,
                  row.avatar == Corvane::Players::AvatarType::Guild ? "icons/guilds" : "icons/players") << row.content;
        EXPECT_FALSE(item->ContainsRewards) << row.content;
    }
    // The client's own invitation keeps a name with a full stop whole.
    POCO::Guild::GuildInviteToPlayerModel invite;
    invite.GuildId = "g";
    invite.GuildName = "St. Ives";
    invite.InviterName = "Aldra";
    invite.GuildAvatarId = 3;
    // Joined by full stops, "St. Ives" and "Aldra" would give four parts with the key and stay
    // raw, so the expected sentence shows that the names do not go through that split. Index 0
    // gives id 10000.
    item->Set(*POCO::ClientMail::GuildInvitation(invite, 0));
    EXPECT_EQ(item->Content, "St. Ives invites you; Aldra sent it");
    EXPECT_EQ(item->Id, 10000);
}

// An item list must hold something: emplace alone creates a list that is present but empty, and
// that is no gift. Fragments, minerals, potions and experience do not raise the gift marker when
// they come alone.
TEST_F(MailBoxItemTest, OnlyGoldRubiesOrItemsCountAsAGift) {
    struct Row {
        const char* name;
        std::function<void(POCO::RewardInfo&)> fill;
        bool gift;
    };
    const std::vector<Row> rows{
        {"empty", [](POCO::RewardInfo&) {}, false},
        {"gold", [](POCO::RewardInfo& r) { r.SoftCurrency = 1; }, true},
        {"rubies", [](POCO::RewardInfo& r) { r.HardCurrency = 1; }, true},
        {"an item", [](POCO::RewardInfo& r) { r.Items.emplace().push_back(std::make_shared<POCO::Item>()); }, true},
        {"an empty item list", [](POCO::RewardInfo& r) { r.Items.emplace(); }, false},
        {"fragments", [](POCO::RewardInfo& r) { r.Fragments.emplace().push_back(std::make_shared<POCO::Fragment>()); }, false},
        {"minerals", [](POCO::RewardInfo& r) { r.Minerals.emplace().push_back(std::make_shared<POCO::Mineral>()); }, false},
        {"potions", [](POCO::RewardInfo& r) { r.Potions.emplace().push_back(std::make_shared<POCO::Potion>()); }, false},
        {"experience", [](POCO::RewardInfo& r) { r.Experience = 50; }, false},
    };
    // A message may carry no reward record at all, so null has to be accepted and means no gift.
    EXPECT_FALSE(MailBoxItem::CheckRewards(nullptr));
    for (const Row& row : rows) {
        POCO::RewardInfo reward;
        row.fill(reward);
        EXPECT_EQ(MailBoxItem::CheckRewards(&reward), row.gift) << row.name;
        auto message = Mail(3, 0, "s", "c", "n", 1);
        message.Rewards = std::make_shared<POCO::RewardInfo>(reward);
        // The same entry is filled for each row, so the marker has to go off again as well as on:
        // "an item" lights it and "an empty item list", right after, must clear it.
        item->Set(message);
        EXPECT_EQ(item->Gift->ActiveSelf(), row.gift) << row.name;
    }
}

// Alloys pair with ItemIds by position: item 1001 takes {7, 8} and item 1002 takes {9}.
TEST_F(MailBoxItemTest, ABuiltInGiftIsBuiltOnceAndSharedWithItsItemsAndAlloys) {
    MailMessage entry;
    entry.SoftCurrency = 10;
    entry.HardCurrency = 2;
    entry.ItemIds = {1001, 1002};
    entry.Alloys = {{7, 8}, {9}};
    const auto first = entry.Reward();
    // This compares the record's identity, not its contents: a second call must hand back the same
    // object. Whoever changes that record changes it for each message showing the entry.
    EXPECT_EQ(first, entry.Reward());
    EXPECT_EQ(first->SoftCurrency, 10);
    EXPECT_EQ(first->HardCurrency, 2);
    ASSERT_TRUE(first->Items);
    ASSERT_EQ(first->Items->size(), 2u);
    EXPECT_EQ((*first->Items)[0]->Id, 1001);
    EXPECT_EQ((*first->Items)[0]->Upgrade, 0);
    EXPECT_EQ((*first->Items)[0]->Minerals, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ((*first->Items)[1]->Minerals, (std::vector<std::int32_t>{9}));
    const auto list = entry.ItemsList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
    // Without item ids there is no list at all, rather than an empty one.
    EXPECT_FALSE(MailMessage{}.ItemsList());
    // Two messages of one entry show the one record.
    item->Set(Mail(1, 500, "", "", "", 0));
    const auto shown = item->Rewards;
    item->Set(Mail(2, 500, "", "", "", 0));
    EXPECT_EQ(shown, item->Rewards);
    // The lookup returns the address of the catalogue's own entry, not a copy, and null for an id
    // it does not hold.
    EXPECT_EQ(catalogue->MessageById(500), &catalogue->Messages[1]);
    EXPECT_EQ(catalogue->MessageById(42), nullptr);
}

TEST_F(MailBoxItemTest, APictureIdTheCatalogueLacksKeepsWhatTheEntryShowed) {
    item->Set(Mail(1, 0, "s", "c", "n", 1));
    textures.Arrive(0);
    ASSERT_EQ(item->IconSprite->TextureName, "Mail-Keeper");
    textures.Loads.clear();
    item->Set(Mail(2, 0, "s", "c", "n", 77));
    // Picture 77 is unknown, so no request goes out, and both the shown texture and SenderPicture
    // keep the earlier message's value.
    EXPECT_TRUE(textures.Loads.empty());
    EXPECT_EQ(item->IconSprite->TextureName, "Mail-Keeper");
    EXPECT_EQ(item->SenderPicture, "Mail-Keeper");
}

// Pictures and avatars come by separate paths but end in the same IconSprite, so a late answer of
// one kind must not overwrite a newer choice of the other. Loads is not cleared here: the first
// pair of requests has indexes 0 and 1, the second pair 2 and 3.
TEST_F(MailBoxItemTest, OnlyTheLatestFillsPictureOrAvatarIsTaken) {
    // An avatar asked first, then a catalogue picture: the avatar arriving last is dropped.
    item->Set(Mail(10000, 10000, "MailGuildInviteSubject", "MailGuildInviteContent.G.A", "G", 2));
    item->Set(Mail(5, 0, "s", "c", "n", 2));
    ASSERT_EQ(textures.Loads.size(), 2u);
    textures.Arrive(1);
    textures.Arrive(0);
    EXPECT_EQ(item->IconSprite->TextureName, "Mail-Mercenary");
    // A catalogue picture asked first, then an avatar: the picture arriving last is dropped.
    item->Set(Mail(6, 0, "s", "c", "n", 1));
    item->Set(Mail(10001, 10000, "MailGuildInviteSubject", "MailGuildInviteContent.G.A", "G", 3));
    ASSERT_EQ(textures.Loads.size(), 4u);
    textures.Arrive(3);
    textures.Arrive(2);
    EXPECT_EQ(item->IconSprite->TextureName, "GuildAvatar_03");
    // Filled in the key form again and again, the entry follows its avatar once.
    item->Set(Mail(10001, 10000, "MailGuildInviteSubject", "MailGuildInviteContent.G.A", "G", 1));
    item->Set(Mail(10001, 10000, "MailGuildInviteSubject", "MailGuildInviteContent.G.A", "G", 1));
    // A handler added by each Set would pile up on a reused entry; the count must stay at 1 after
    // several fills in the key form.
    EXPECT_EQ(item->AvatarComponent->OnTextureLoaded.Count(), 1);
}

TEST_F(MailBoxItemTest, AnEntryGoneBeforeItsPictureArrivesIsNotReached) {
    item->Set(Mail(1, 0, "s", "c", "n", 1));
    // One catalogue picture and one avatar are left pending, so both ways of delivering a texture
    // are tried on the destroyed entry.
    item->Set(Mail(10000, 10000, "MailGuildInviteSubject", "MailGuildInviteContent.G.A", "G", 2));
    ASSERT_EQ(textures.Loads.size(), 2u);
    // Read before the destruction, since the entry cannot be asked for its name afterwards.
    const std::string name = item->GetGameObject()->Name();
    Platform::Object::Destroy(item->GetGameObject());
    Step(2);
    textures.Arrive(0);
    textures.Arrive(1);
    // The late pictures reached nothing: no entry came back and none asked again.
    EXPECT_EQ(Platform::GameObject::Find(name), nullptr);
    EXPECT_EQ(textures.Loads.size(), 2u);
}

// Lit must return to the colour the title had at creation, not to whatever the label shows when it
// is called. The sequence Lit, Unlit, Lit would expose a colour saved too late: the last call
// would then bring back the dark 0.2 grey.
TEST_F(MailBoxItemTest, LitRestoresTheTitleColourOfCreationAndUnlitTheDisabledColours) {
    const Platform::Color created = TitleColour;
    ASSERT_EQ(item->TitleLabel->Label->GetColor(), created);
    // Two different greys tell the groups apart: title and split line take 0.2, while contact,
    // icon and background take 0.4.
    item->TitleDisabled = {0.2f, 0.2f, 0.2f, 1.0f};
    item->ColorDisabled = {0.4f, 0.4f, 0.4f, 1.0f};
    item->Lit();
    item->Unlit();
    EXPECT_EQ(item->TitleLabel->Label->GetColor(), item->TitleDisabled);
    EXPECT_EQ(item->SplitSprite->GetColor(), item->TitleDisabled);
    EXPECT_EQ(item->ContactLabel->Label->GetColor(), item->ColorDisabled);
    EXPECT_EQ(item->IconSprite->GetColor(), item->ColorDisabled);
    EXPECT_EQ(item->BackSprite->GetColor(), item->ColorDisabled);
    item->Lit();
    EXPECT_EQ(item->TitleLabel->Label->GetColor(), created);
    EXPECT_EQ(item->SplitSprite->GetColor(), created);
    EXPECT_EQ(item->DateLabel->Label->GetColor(), Platform::Color::white);
    EXPECT_EQ(item->BackSprite->GetColor(), Platform::Color::white);
}

}  // namespace
