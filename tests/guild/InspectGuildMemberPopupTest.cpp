// A member of the player's own guild in its popup: what each rank may do over each other rank, the
// promotion and removal sent through the guild client and shown once the server took them, and a popup
// gone before its answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "guild/GuildManager.h"
#include "guild/InspectGuildMemberPopup.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PromoteToGuildAdmTO.h"
#include "net/records/guild/RemoveGuildPlayerTO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "support/guild/GuildClientFixture.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Guild::InspectGuildMemberPopup;
using POCO::Guild::GuildMemberModel;
using POCO::Guild::GuildPrivilege;

std::shared_ptr<GuildMemberModel> RankedMember(const char* id, const char* name, GuildPrivilege privilege, int donations = 0) {
    auto member = std::make_shared<GuildMemberModel>();
    member->PlayerId = id;
    member->PlayerName = name;
    member->Privilege = privilege;
    member->WeaklyDonationToFragmentRequest = donations;
    return member;
}

// AllowedOver takes just the two ranks and whether both are the same player, so the rules are
// checked here without a popup, a guild or a server. Kicks is not a permission: it follows the
// member's rank alone and says which of two actions the one button stands for, so it is true for a
// plain member even where DemoteOrKick is false. Promote is true in a single row, the owner over a
// plain member.
TEST(InspectGuildMemberPopupRules, EachRankMayDoOnlyWhatItsPlaceAllowsOverAnother) {
    const struct {
        const char* name;
        GuildPrivilege local, member;
        bool self;
        bool promote, demoteOrKick, kicks;
    } rows[] = {
        {"the owner over a plain member", GuildPrivilege::Owner, GuildPrivilege::Member, false, true, true, true},
        {"the owner over an administrator", GuildPrivilege::Owner, GuildPrivilege::Administrator, false, false, true, false},
        {"the owner over itself", GuildPrivilege::Owner, GuildPrivilege::Owner, true, false, false, false},
        {"an administrator over a plain member", GuildPrivilege::Administrator, GuildPrivilege::Member, false, false, true, true},
        {"an administrator over another", GuildPrivilege::Administrator, GuildPrivilege::Administrator, false, false, false, false},
        {"an administrator over the owner", GuildPrivilege::Administrator, GuildPrivilege::Owner, false, false, false, false},
        {"a plain member over another", GuildPrivilege::Member, GuildPrivilege::Member, false, false, false, true},
        {"a plain member over the owner", GuildPrivilege::Member, GuildPrivilege::Owner, false, false, false, false},
        {"a plain member over itself", GuildPrivilege::Member, GuildPrivilege::Member, true, false, false, true},
        {"no rank (no guild) over a plain member", GuildPrivilege::None, GuildPrivilege::Member, false, false, false, true},
    };
    for (const auto& row : rows) {
        const auto allowed = InspectGuildMemberPopup::AllowedOver(row.local, row.member, row.self);
        EXPECT_EQ(allowed.Promote, row.promote) << row.name;
        EXPECT_EQ(allowed.DemoteOrKick, row.demoteOrKick) << row.name;
        EXPECT_EQ(allowed.Kicks, row.kicks) << row.name;
    }
}

// The owner "p-1" of a guild with an administrator and a plain member, and the member popup.
class InspectGuildMemberPopupTest : public TestSupport::GuildClientFixture {
protected:
    void SetUp() override {
        GuildClientFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // Each of these keys is its own text, so the labels can be compared by key. The donations
        // text differs because its {0} has to be seen filled in.
        for (const char* key : {"GuildPrivilegeOwner", "GuildPrivilegeAdministrator", "GuildPrivilegeMember", "InspectGuildMemberPopupDemote",
                                "InspectGuildMemberPopupKick"}) {
            table->Data[key] = key;
        }
        table->Data["InspectGuildMemberPopupDonations"] = "gave {0}";
        Corvane::Localization::LocalizationUtil::Main = table;
        auto guild = std::make_shared<POCO::Guild::GuildModel>();
        guild->Id = "guild-keep";
        guild->Members.emplace({RankedMember("p-1", "Me", GuildPrivilege::Owner), RankedMember("p-2", "Ada", GuildPrivilege::Administrator),
                                RankedMember("p-3", "[b]Bo", GuildPrivilege::Member, 7)});
        // MembersCount is kept apart from the Members list, so a removal has to bring both down.
        guild->MembersCount = 3;
        // The guild is put in the manager directly, without a request. The popup takes the
        // player's own rank from this guild, which is why a test can change that rank by editing
        // the record.
        manager->Guild = guild;
        Platform::GameObject* object = Platform::GameObject::Create("InspectGuildMemberPopup");
        popup = object->AddComponent<InspectGuildMemberPopup>();
        popup->MemberNameLabel = Platform::GameObject::Create("Name")->AddComponent<Platform::UI::Label>();
        popup->PrivilegeLabel = Platform::GameObject::Create("Rank")->AddComponent<Platform::UI::Label>();
        popup->DonationsLabel = Platform::GameObject::Create("Donations")->AddComponent<Platform::UI::Label>();
        popup->PromoteButtonBehavior = Platform::GameObject::Create("Promote")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        // One button serves two actions, so its label changes with the member shown: kick for a
        // plain member, demote for an administrator.
        Platform::GameObject* demote = Platform::GameObject::Create("Demote");
        popup->DemoteButtonBehavior = demote->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->DemoteButtonLabel = demote->AddComponent<Platform::UI::Label>();
        // Only notes the answer, so an empty results means the popup has told its opener nothing.
        popup->Callback = [this](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { results.push_back(confirmed); };
    }
    void TearDown() override {
        Platform::Engine::Reset();
        Corvane::Localization::LocalizationUtil::Main.reset();
        GuildClientFixture::TearDown();
    }
    // Returns the record the manager holds and not a copy, so a later call shows what the guild
    // client has changed. The reference lasts as long as the record stays in the guild. An unknown
    // id gets an empty record, static so that the reference to it stays valid after the return.
    const GuildMemberModel& InGuild(const char* id) const {
        for (const auto& m : *manager->Guild->Members) {
            if (m->PlayerId == id) return *m;
        }
        static const GuildMemberModel none;
        return none;
    }

    InspectGuildMemberPopup* popup = nullptr;
    std::vector<bool> results;
};

TEST_F(InspectGuildMemberPopupTest, TheOwnerPromotesAPlainMemberOnceAndThePopupShowsTheAdministrator) {
    // p-3 is a plain member seen by the owner, the one case in the rule table where both buttons
    // are on, and the second of them kicks.
    popup->Setup(InGuild("p-3"));
    EXPECT_EQ(popup->MemberNameLabel->PlainText(), "[b]Bo") << "another player's name is shown as text";
    EXPECT_EQ(popup->PrivilegeLabel->Text(), "GuildPrivilegeMember");
    EXPECT_EQ(popup->DonationsLabel->Text(), "gave 7");
    EXPECT_TRUE(popup->PromoteButtonBehavior->IsActive());
    EXPECT_TRUE(popup->DemoteButtonBehavior->IsActive());
    EXPECT_EQ(popup->DemoteButtonLabel->Text(), "InspectGuildMemberPopupKick");

    const std::size_t before = transport->SentCount();
    popup->PromoteButton();
    popup->PromoteButton();
    ASSERT_EQ(transport->SentCount(), before + 1) << "one change at a time";
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/promote_guild_adm");
    const auto sent = BodyAt<TO::Guild::Player::PromoteToGuildAdmTO>(before);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Id, std::optional<std::string>("guild-keep"));
    // PlayerId is the one who asks, AdmToBeId the one who is promoted.
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_EQ(sent->AdmToBeId, std::optional<std::string>("p-3"));
    EXPECT_EQ(InGuild("p-3").Privilege, GuildPrivilege::Member) << "nothing changes before the server took it";
    // A default ReturnPackage counts as the server's consent. Only now does the record change, and
    // the popup then applies the rules again: over an administrator the owner can no longer
    // promote, and the second button turns from kick to demote.
    AnswerWith(before, POCO::Misc::ReturnPackage{});
    EXPECT_EQ(InGuild("p-3").Privilege, GuildPrivilege::Administrator);
    EXPECT_EQ(news.Forced, 1);
    EXPECT_EQ(popup->PrivilegeLabel->Text(), "GuildPrivilegeAdministrator");
    EXPECT_FALSE(popup->PromoteButtonBehavior->IsActive());
    EXPECT_TRUE(popup->DemoteButtonBehavior->IsActive());
    EXPECT_EQ(popup->DemoteButtonLabel->Text(), "InspectGuildMemberPopupDemote");
    EXPECT_TRUE(results.empty());
}

TEST_F(InspectGuildMemberPopupTest, ARemovedMemberLeavesTheGuildAndThePopupConfirms) {
    popup->Setup(InGuild("p-3"));
    const std::size_t before = transport->SentCount();
    // The member's rank chooses the request: p-3 is a plain member, so the button removes; for the
    // administrator p-2 in the last test it demotes.
    popup->DemoteButton();
    ASSERT_EQ(transport->SentCount(), before + 1);
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/remove_guild_player");
    const auto sent = BodyAt<TO::Guild::Player::RemoveGuildPlayerTO>(before);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerToRemove, std::optional<std::string>("p-3"));
    AnswerWith(before, POCO::Misc::ReturnPackage{});
    EXPECT_EQ(manager->Guild->Members->size(), 2u);
    EXPECT_EQ(manager->Guild->MembersCount, 2);
    // The member the popup was about is no longer in the guild, so the popup answers its opener
    // with true, and does so once.
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(InspectGuildMemberPopupTest, NothingIsSentOverTheOwnerOrOneself) {
    const std::size_t before = transport->SentCount();
    // p-1 is the player itself and also the owner. The handlers are called although the buttons
    // are off, so each has to refuse by itself rather than rely on the button.
    popup->Setup(InGuild("p-1"));
    EXPECT_FALSE(popup->PromoteButtonBehavior->IsActive());
    EXPECT_FALSE(popup->DemoteButtonBehavior->IsActive());
    popup->PromoteButton();
    popup->DemoteButton();
    // A plain member now, over the owner.
    manager->Guild->Members->at(0)->Privilege = GuildPrivilege::Member;
    manager->Guild->Members->at(1)->Privilege = GuildPrivilege::Owner;
    // The ranks were changed in the manager's own records, so this Setup must judge by the new
    // ones: p-1 is now the plain member and p-2 the owner.
    popup->Setup(InGuild("p-2"));
    popup->PromoteButton();
    popup->DemoteButton();
    EXPECT_EQ(transport->SentCount(), before);
}

TEST_F(InspectGuildMemberPopupTest, APopupGoneBeforeItsAnswerIsNotReachedAndTheGuildStillFollows) {
    popup->Setup(InGuild("p-2"));
    const std::size_t before = transport->SentCount();
    popup->DemoteButton();
    ASSERT_EQ(transport->SentCount(), before + 1);
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/demote_guild_adm");
    // The popup goes while its demotion is under way. The change to the guild belongs to the guild
    // client, so p-2 still becomes a plain member, while the popup's callback stays silent.
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    AnswerWith(before, POCO::Misc::ReturnPackage{});
    EXPECT_EQ(InGuild("p-2").Privilege, GuildPrivilege::Member);
    EXPECT_TRUE(results.empty());
}

}  // namespace
