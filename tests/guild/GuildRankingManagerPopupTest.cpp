// The guilds' raid ranking popup: the first page asked as it opens, the guilds listed by their places
// within the page whatever the answer holds, names kept plain, each place's frame band, and a popup
// gone before the answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "guild/GuildRankingItem.h"
#include "guild/GuildRankingManagerPopup.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/RetrieveGuildRaidGlobalRankingTO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "support/guild/GuildClientFixture.h"

namespace {

using Corvane::Guild::GuildRankingItem;
using Corvane::Guild::GuildRankingManagerPopup;

// Returns the child so that a component can be added in the same expression. The parent is
// dereferenced and must not be null.
Platform::GameObject* RankingChild(Platform::GameObject* parent, const char* name) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

std::shared_ptr<POCO::Guild::GuildModel> Ranked(const std::string& id, const std::string& name, int place, int points) {
    auto guild = std::make_shared<POCO::Guild::GuildModel>();
    guild->Id = id;
    guild->Name = name;
    guild->CurrentRankingPosition = place;
    guild->CurrentRaidPoints = points;
    return guild;
}

class GuildRankingManagerPopupTest : public TestSupport::GuildClientFixture {
protected:
    // Prepares everything but the opening: each test activates the root itself, once it has noted
    // how many requests were sent. The base fixture is set up first. A page size of 2 keeps the
    // page smaller than the three-guild answer used below.
    void SetUp() override {
        GuildClientFixture::SetUp();
        config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        config->GuildRankingPageSize = 2;
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
        root = Platform::GameObject::Create("GuildRankingPopup");
        // Inactive before the popup component is added, so the request made on opening waits until
        // the template and grid are wired.
        root->SetActive(false);
        popup = root->AddComponent<GuildRankingManagerPopup>();
        Platform::GameObject* templates = RankingChild(root, "Templates");
        // Keeps the template row inactive even while the root above it is active; the rows listed
        // are copies of it.
        templates->SetActive(false);
        Platform::GameObject* row = RankingChild(templates, "Row");
        // The labels are wired on the template, yet the tests read them through each listed row,
        // so every copy must point to its own labels and not the template's.
        auto* item = row->AddComponent<GuildRankingItem>();
        item->NameLabel = row->AddComponent<Platform::UI::Label>();
        item->PositionLabel = RankingChild(row, "Place")->AddComponent<Platform::UI::Label>();
        item->PointsLabel = RankingChild(row, "Points")->AddComponent<Platform::UI::Label>();
        popup->RowTemplate = row;
        popup->RankingGrid = RankingChild(root, "Grid");
    }
    // Undoes the setup in reverse: engine objects first, then the shared configuration, then the
    // base fixture. Clearing the alias keeps this page size from reaching later tests.
    void TearDown() override {
        Platform::Engine::Reset();
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
        GuildClientFixture::TearDown();
    }

    std::shared_ptr<Corvane::Configuration::GuildConfigurationAsset> config;
    // Neither pointer owns its object, and both dangle once a test destroys the root.
    Platform::GameObject* root = nullptr;
    GuildRankingManagerPopup* popup = nullptr;
};

TEST_F(GuildRankingManagerPopupTest, TheFirstPageIsAskedAsItOpensAndListedByPlaceWithinThePage) {
    // The count before opening is also the index of the next request: with 3 sent already, the
    // popup's request is number 3 counting from zero.
    const std::size_t before = transport->SentCount();
    root->SetActive(true);
    ASSERT_EQ(transport->SentCount(), before + 1);
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/retrieve_guild_global_ranking");
    const auto sent = BodyAt<TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO>(before);
    ASSERT_TRUE(sent);
    // Places count from 1 and both ends are included, so a page size of 2 asks for 1 to 2.
    EXPECT_EQ(sent->From, 1);
    EXPECT_EQ(sent->To, 2) << "the guild rules' page";
    EXPECT_TRUE(sent->Current);

    POCO::Guild::GuildModelList answer;
    // Given out of order and one more than the page holds: places 2, 3, 1 must become 1, 2, with
    // g3 left out.
    answer.Guilds.emplace({Ranked("g2", "[b]Second", 2, 40), Ranked("g3", "Third", 3, 10), Ranked("g1", "First", 1, 90)});
    AnswerWith(before, answer);
    const auto rows = popup->Rows();
    ASSERT_EQ(rows.size(), 2u) << "no more than the page whatever the answer holds";
    EXPECT_EQ(rows[0]->GuildId(), "g1");
    EXPECT_EQ(rows[0]->PositionLabel->Text(), "1");
    EXPECT_EQ(rows[0]->PointsLabel->Text(), "90");
    EXPECT_EQ(rows[0]->FrameId(), 5);
    EXPECT_EQ(rows[1]->NameLabel->PlainText(), "[b]Second");
    // PlainText gives the name as typed while Text differs from it, which shows the "[b]" was
    // neutralised rather than removed.
    EXPECT_NE(rows[1]->NameLabel->Text(), "[b]Second") << "another player's guild name cannot restyle the row";
    EXPECT_EQ(rows[1]->FrameId(), 4);
}

TEST_F(GuildRankingManagerPopupTest, APopupGoneBeforeTheAnswerIsNotReached) {
    const std::size_t before = transport->SentCount();
    root->SetActive(true);
    ASSERT_EQ(transport->SentCount(), before + 1);
    // The request is still unanswered at this point. Destroying the root and stepping come before
    // the answer, so the reply arrives with no popup to fill.
    Platform::Object::Destroy(root);
    Step();
    POCO::Guild::GuildModelList answer;
    answer.Guilds.emplace({Ranked("g1", "First", 1, 90)});
    AnswerWith(before, answer);
    // Looks rows up by the name a copy of "Row" gets, because root and popup can no longer be
    // used.
    EXPECT_EQ(Platform::GameObject::Find("Row(Clone)"), nullptr);
}

}  // namespace
