// The guild search of a player in no guild: what it asks the server as it opens, for a typed name and
// for changed options, how it lists the answer (bounded, escaped, guilds with no id left out), that only
// the last search asked is listed, and a screen gone before its answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "guild/GuildSearchPanel.h"
#include "guild/GuildSearchRow.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/SearchRecommendedTO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "support/guild/GuildClientFixture.h"

namespace {

using Corvane::Guild::GuildSearchOptionsPopup;
using Corvane::Guild::GuildSearchPanel;
using Corvane::Guild::GuildSearchRow;

// The panel is put together by hand from bare game objects, with each widget on an object of its
// own. The config and the text table sit in globals, so both must be in place before a test opens
// the panel.
class GuildSearchPanelTest : public TestSupport::GuildClientFixture {
protected:
    void SetUp() override {
        GuildClientFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"GuildSearchNoResult", "none found"}, {"GuildSearchResults", "{0} found"}};
        Corvane::Localization::LocalizationUtil::Main = table;
        config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        config->GuildMaxMembers = 30;
        // The page limit the first test runs into: its answer holds four guilds with ids, and the
        // fourth is cut.
        config->GuildSearchResultCount = 3;
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
        handler->Player->SetExperienceLevel(12);

        Platform::GameObject* root = Platform::GameObject::Create("LairSocialFindGuild");
        panel = root->AddComponent<GuildSearchPanel>();
        panel->SearchInput = Platform::GameObject::Create("Search")->AddComponent<Platform::UI::Input>();
        panel->ResultsLabel = Platform::GameObject::Create("Results")->AddComponent<Platform::UI::Label>();
        Platform::GameObject* row = Platform::GameObject::Create("GuildSearchRow");
        // The template stays off. It carries a GuildSearchRow itself, and the last test counts the
        // rows found in the scene and expects none, so an active template would spoil that count.
        row->SetActive(false);
        auto* entry = row->AddComponent<GuildSearchRow>();
        entry->NameLabel = row->AddComponent<Platform::UI::Label>();
        panel->RowTemplate = row;
    }
    void TearDown() override {
        Platform::Engine::Reset();
        // Alias and LocalizationUtil::Main outlive the fixture, so both are cleared here;
        // otherwise the next test would start with this one's config and strings.
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
        Corvane::Localization::LocalizationUtil::Main.reset();
        GuildClientFixture::TearDown();
    }

    // A null id leaves Id unset, which is how a test makes a guild the list has to skip.
    static std::shared_ptr<POCO::Guild::GuildModel> Guild(const char* id, const char* name, int members = 1) {
        auto guild = std::make_shared<POCO::Guild::GuildModel>();
        if (id != nullptr) guild->Id = id;
        guild->Name = name;
        guild->MembersCount = members;
        return guild;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // PlainText gives the name as the player reads it, so an escaped "[b]Keep" still compares
        // equal to what the server sent.
        for (auto* row : panel->Rows()) names.push_back(row->NameLabel->PlainText());
        return names;
    }
    // The body of a name search is a bare MessagePack string, not a record. A short string is one
    // byte, 0xa0 with the length in its low five bits, then the characters: "Keep" gives 0xa4 and
    // four bytes. This holds for up to 31 bytes of text; a longer one needs another header.
    std::vector<std::uint8_t> TextBody(const std::string& text) const {
        std::vector<std::uint8_t> body{static_cast<std::uint8_t>(0xa0 | text.size())};
        body.insert(body.end(), text.begin(), text.end());
        return body;
    }

    std::shared_ptr<Corvane::Configuration::GuildConfigurationAsset> config;
    GuildSearchPanel* panel = nullptr;
};

TEST_F(GuildSearchPanelTest, OpeningAsksForTheOpenGuildsOfThePlayersLevelAndListsABoundedEscapedPage) {
    // Requests are counted from here, so whatever was sent during the setup does not shift the
    // indexes.
    const std::size_t before = transport->SentCount();
    panel->StartOpeningPanel();
    ASSERT_EQ(transport->SentCount(), before + 1);
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/search_recommended_guild");
    const auto sent = BodyAt<TO::Guild::SearchRecommendedTO>(before);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_TRUE(sent->IsOpen);
    EXPECT_EQ(sent->MinLevel, 12);
    EXPECT_EQ(sent->Country, -1) << "any country";
    EXPECT_TRUE(panel->Loading());

    POCO::Guild::GuildModelList answer;
    // The first two entries, a null guild and one with no id, must be passed over without using up
    // a place. If they counted towards the limit of 3, only "[b]Keep" would be listed. Its 99
    // members exceed GuildMaxMembers and do not keep it out.
    answer.Guilds.emplace(std::vector<std::shared_ptr<POCO::Guild::GuildModel>>{nullptr, Guild(nullptr, "No id"), Guild("g-1", "[b]Keep", 99), Guild("g-2", "Hold"), Guild("g-3", "Fell"),
                           Guild("g-4", "Fourth")});
    AnswerWith(before, answer);
    EXPECT_FALSE(panel->Loading());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"[b]Keep", "Hold", "Fell"})) << "three at the most, none without an id";
    ASSERT_FALSE(panel->Rows().empty());
    EXPECT_NE(panel->Rows()[0]->NameLabel->Text(), "[b]Keep") << "another player's text never restyles the label";
    EXPECT_EQ(panel->Rows()[0]->GuildId(), "g-1");
    // The count is of the rows listed, not of the six entries received.
    EXPECT_EQ(panel->ResultsLabel->Text(), "3 found");
}

TEST_F(GuildSearchPanelTest, ATypedNameIsSearchedTrimmedAnEmptyOneRecommendsAndOnlyTheLastSearchIsListed) {
    const std::size_t before = transport->SentCount();
    panel->SearchInput->SetValue("  Keep ");
    panel->SearchButton();
    panel->SearchInput->SetValue("   ");
    panel->SearchButton();
    ASSERT_EQ(transport->SentCount(), before + 2);
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/search_guild");
    EXPECT_EQ(transport->SentAt(before).Data().Body, TextBody("Keep"));
    EXPECT_EQ(PathAt(before + 1), "http://game.test/api/guild/search_recommended_guild");

    POCO::Guild::GuildModelList byName;
    byName.Guilds.emplace({Guild("g-1", "Keep")});
    // The older answer comes first. It must neither fill the list nor end the loading state, since
    // the answer to the last search is still due.
    AnswerWith(before, byName);
    EXPECT_TRUE(panel->Rows().empty()) << "an answer to a search asked before the last one is dropped";
    EXPECT_TRUE(panel->Loading());
    POCO::Guild::GuildModelList none;
    none.Guilds.emplace();
    AnswerWith(before + 1, none);
    EXPECT_FALSE(panel->Loading());
    EXPECT_EQ(panel->ResultsLabel->Text(), "none found");
}

TEST_F(GuildSearchPanelTest, ChosenOptionsAreAskedForAndKeptWhenTheScreenOpensAgain) {
    GuildSearchOptionsPopup::Options options;
    options.Country = 4;
    options.MinLevel = 30;
    options.IsOpen = false;
    const std::size_t before = transport->SentCount();
    // SetOptions searches at once and opening searches again, hence two requests, and both must
    // carry the same options.
    panel->SetOptions(options);
    panel->StartOpeningPanel();
    ASSERT_EQ(transport->SentCount(), before + 2);
    for (std::size_t i : {before, before + 1}) {
        const auto sent = BodyAt<TO::Guild::SearchRecommendedTO>(i);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->Country, 4);
        EXPECT_EQ(sent->MinLevel, 30) << "the player's level does not replace a chosen level";
        EXPECT_FALSE(sent->IsOpen);
    }
}

TEST_F(GuildSearchPanelTest, AScreenGoneBeforeItsAnswerIsNotReached) {
    const std::size_t before = transport->SentCount();
    panel->StartOpeningPanel();
    ASSERT_EQ(transport->SentCount(), before + 1);
    // Destroy is followed by a step, so the panel is gone by the time the answer to its open
    // request is delivered.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    POCO::Guild::GuildModelList answer;
    answer.Guilds.emplace({Guild("g-1", "Keep")});
    AnswerWith(before, answer);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<GuildSearchRow>().size(), 0u) << "no row was made for a screen that is gone";
}

}  // namespace
