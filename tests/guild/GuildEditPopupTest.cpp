// The guild's settings in their popup: the form filled from the guild, its type and least level
// changed within their bounds, a save sent once with the form and applied to the guild the client
// holds when answered, an empty name never sent, and a popup gone before its answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "guild/GuildEditPopup.h"
#include "guild/GuildManager.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "support/guild/GuildClientFixture.h"

namespace {

using Corvane::Guild::GuildEditPopup;

// The fixture wires a popup by hand and leaves Setup to each test, so a test can change the guild
// record before the form is filled from it.
class GuildEditPopupTest : public TestSupport::GuildClientFixture {
protected:
    void SetUp() override {
        GuildClientFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"GuildEditPopupOpen", "open"}, {"GuildEditPopupInviteOnly", "invite only"}};
        // Main is global, so TearDown empties it again; a table left behind would still be there
        // for the next test.
        Corvane::Localization::LocalizationUtil::Main = table;
        auto guild = std::make_shared<POCO::Guild::GuildModel>();
        guild->Id = "guild-keep";
        guild->Name = "Keep";
        guild->Description = "old";
        guild->IsOpen = true;
        // One below the upper bound, so two raises show both the step and the stop: 99 becomes 100
        // and then stays at 100. The save test lowers it once and expects 98.
        guild->MinLevel = 99;
        guild->Country = 3;
        guild->AvatarId = 2;
        // This member carries the id that the save test expects to find as the sender, "p-1", with
        // the owner's rank.
        auto me = std::make_shared<POCO::Guild::GuildMemberModel>();
        me->PlayerId = "p-1";
        me->Privilege = POCO::Guild::GuildPrivilege::Owner;
        guild->Members.emplace({me});
        manager->Guild = guild;
        Platform::GameObject* object = Platform::GameObject::Create("GuildEditPopup");
        popup = object->AddComponent<GuildEditPopup>();
        popup->NameInput = Platform::GameObject::Create("Name")->AddComponent<Platform::UI::Input>();
        popup->DescriptionInput = Platform::GameObject::Create("Description")->AddComponent<Platform::UI::Input>();
        popup->TypeLabel = Platform::GameObject::Create("Type")->AddComponent<Platform::UI::Label>();
        popup->MinLevelLabel = Platform::GameObject::Create("MinLevel")->AddComponent<Platform::UI::Label>();
        // Records each run of the callback with its flag. An empty list therefore means that the
        // popup reported nothing at all, not that it reported false.
        popup->Callback = [this](bool saved, Corvane::UI::GenericConfirmationPopup*) { results.push_back(saved); };
    }
    void TearDown() override {
        // The engine is reset while the localization table and the parts of the base fixture are
        // still in place, the reverse of the order in SetUp.
        Platform::Engine::Reset();
        Corvane::Localization::LocalizationUtil::Main.reset();
        GuildClientFixture::TearDown();
    }

    // Not owned here: the component belongs to its game object. The last test destroys that
    // object, after which this pointer must not be used.
    GuildEditPopup* popup = nullptr;
    std::vector<bool> results;
};

TEST_F(GuildEditPopupTest, TheFormShowsTheGuildAndItsTypeAndLeastLevelChangeWithinTheirBounds) {
    popup->Setup(*manager->Guild);
    EXPECT_EQ(popup->NameInput->Value(), "Keep");
    EXPECT_EQ(popup->DescriptionInput->Value(), "old");
    EXPECT_EQ(popup->TypeLabel->Text(), "open");
    EXPECT_EQ(popup->MinLevelLabel->Text(), "99");
    popup->ToggleType();
    EXPECT_EQ(popup->TypeLabel->Text(), "invite only");
    popup->RaiseMinLevel();
    popup->RaiseMinLevel();
    EXPECT_EQ(popup->MinLevel(), 100) << "the least level to join stops at 100";
    // The change goes to a copy, so the guild that the manager holds keeps its level of 99.
    POCO::Guild::GuildModel low = *manager->Guild;
    low.MinLevel = -4;
    popup->Setup(low);
    EXPECT_EQ(popup->MinLevel(), 0) << "a least level below 0 in the guild's record shows as 0";
    popup->LowerMinLevel();
    EXPECT_EQ(popup->MinLevelLabel->Text(), "0");
}

TEST_F(GuildEditPopupTest, ASaveSendsTheFormOnceAndTheAnswerChangesTheGuildButNotItsMembers) {
    popup->Setup(*manager->Guild);
    // The spaces around the name are there to be cut off before sending, while the bracketed tag
    // in the description has to arrive unchanged.
    popup->NameInput->SetValue("  Great Keep ");
    popup->DescriptionInput->SetValue("[b]new");
    popup->ToggleType();
    popup->LowerMinLevel();
    // The count taken here is also the index of the next request, since requests are numbered from
    // 0. The test thus does not depend on what was sent earlier.
    const std::size_t before = transport->SentCount();
    popup->Save();
    popup->Save();
    ASSERT_EQ(transport->SentCount(), before + 1) << "one save at a time";
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/update_guild_basic_info");
    const auto sent = BodyAt<TO::Guild::Update::UpdateGuildBasicInfoTO>(before);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->GuildId, std::optional<std::string>("guild-keep"));
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_EQ(sent->Name, std::optional<std::string>("Great Keep"));
    EXPECT_EQ(sent->Description, std::optional<std::string>("[b]new"));
    EXPECT_FALSE(sent->IsOpen);
    EXPECT_EQ(sent->MinLevel, 98);
    // The test changes neither country nor avatar, so these values must come from the guild given
    // to Setup. If they were left out, a save of the name would also overwrite them on the server.
    EXPECT_EQ(sent->Country, 3);
    EXPECT_EQ(sent->AvatarId, 2);
    EXPECT_TRUE(results.empty()) << "nothing is reported before the server took it";

    // The answer is built without a member list. Replacing the held guild with it whole would lose
    // the one member, so the fields have to be copied over one by one or the list kept aside.
    POCO::Guild::GuildModel answered;
    answered.Id = "guild-keep";
    answered.Name = "Great Keep";
    answered.Description = "[b]new";
    answered.MinLevel = 98;
    answered.Country = 3;
    AnswerWith(before, answered);
    EXPECT_EQ(manager->Guild->Name, std::optional<std::string>("Great Keep"));
    EXPECT_FALSE(manager->Guild->IsOpen);
    EXPECT_EQ(manager->Guild->MinLevel, 98);
    ASSERT_TRUE(manager->Guild->Members);
    EXPECT_EQ(manager->Guild->Members->size(), 1u) << "an edit's answer does not replace the members";
    EXPECT_EQ(news.Forced, 1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(GuildEditPopupTest, ABlankNameIsNotSent) {
    popup->Setup(*manager->Guild);
    // Three spaces are not an empty string as typed; the name has to be trimmed before it is
    // tested for emptiness.
    popup->NameInput->SetValue("   ");
    const std::size_t before = transport->SentCount();
    popup->Save();
    EXPECT_EQ(transport->SentCount(), before);
    EXPECT_TRUE(results.empty());
}

TEST_F(GuildEditPopupTest, APopupGoneBeforeItsAnswerIsNotReachedAndTheGuildStillFollows) {
    popup->Setup(*manager->Guild);
    popup->NameInput->SetValue("Hold");
    const std::size_t before = transport->SentCount();
    popup->Save();
    ASSERT_EQ(transport->SentCount(), before + 1);
    Platform::Object::Destroy(popup->GetGameObject());
    // The step lets the destruction take effect before the answer comes; without it the popup
    // could still be there to receive it.
    Step();
    POCO::Guild::GuildModel answered;
    answered.Id = "guild-keep";
    answered.Name = "Hold";
    AnswerWith(before, answered);
    // The guild has to be updated by the manager's own handling of the answer, since the popup
    // that started the save no longer exists.
    EXPECT_EQ(manager->Guild->Name, std::optional<std::string>("Hold"));
    EXPECT_TRUE(results.empty());
}

}  // namespace
