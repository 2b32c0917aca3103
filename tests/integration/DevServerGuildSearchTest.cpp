// The development server's guild searches and the price of founding a guild: a search lists a
// bounded page of guilds, by a part of the name in any case or by the recommending options, and a
// founder pays the content's price, one short of it founding nothing.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/SearchRecommendedTO.h"
#include "net/records/player/PlayerModel.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"
#include "support/TempContent.h"

namespace {

using TestSupport::DevServerClient;

// Runs each guild test against a development server started in SetUp over a temporary content
// folder whose figures the tests know. Players are made through the client, Found turns a founding
// into its status code, and Names and Recommended turn a search's answer into a set of guild names
// to compare. Since gtest builds a new fixture for each test, each one starts its own server and
// writes its own content.
class DevServerGuildSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before the server starts. The figures belong together: 250 pays one founding at
        // 200 and leaves 50, and a result count of 3 is below the four guilds that share a name
        // part in the name search.
        content.Write("bundles/scriptableobjects/essential/GuildConfiguration.json",
                      R"({"GuildCreationPrice": 200, "GuildSearchResultCount": 3, "GuildMaxMembers": 30})");
        content.Write("bundles/scriptableobjects/essential/PlayerAndBossConfiguration.json", R"({"InitialSoftCurrency": 250})");
        ASSERT_TRUE(server.Start({"--content", content.Root().string()})) << server.Problem();
    }

    int Found(const std::string& owner, const std::string& name, bool open, int minLevel, int country = 0) {
        TO::CreateGuild::CreateGuildTO create;
        create.PlayerId = owner;
        create.Name = name;
        create.IsOpen = open;
        create.MinLevel = minLevel;
        create.Country = country;
        return client.Post("api/guild/create_guild", create).Status;
    }
    // A set, so the order of the answer does not matter. An answer that does not decode or has no
    // list gives the empty set, while a null or nameless guild becomes "?" and so shows up in a
    // comparison.
    std::set<std::string> Names(const DevServerClient::Answer& answer) {
        const auto list = DevServerClient::Decode<POCO::Guild::GuildModelList>(answer);
        std::set<std::string> names;
        if (!list || !list->Guilds) return names;
        for (const auto& guild : *list->Guilds) names.insert(guild && guild->Name ? *guild->Name : std::string("?"));
        return names;
    }
    // The default player is an id that no test gets from Create, for searches where leaving out
    // the searcher's own guild should play no part.
    std::set<std::string> Recommended(bool open, int minLevel, int country, const std::string& player = "nobody") {
        TO::Guild::SearchRecommendedTO search;
        search.IsOpen = open;
        search.MinLevel = minLevel;
        search.Country = country;
        search.PlayerId = player;
        return Names(client.Post("api/guild/search_recommended_guild", search));
    }

    // The order of these members matters: the client is built from the server, and destruction
    // runs backwards, so the server goes before the content folder it reads.
    TestSupport::TempContent content;
    TestSupport::DevServerProcess server;
    DevServerClient client{server};
};

TEST_F(DevServerGuildSearchTest, AFounderPaysTheContentsPriceAndOneShortOfItFoundsNothing) {
    const std::string rich = client.Create("device-a", "Aldra");
    ASSERT_FALSE(rich.empty());
    ASSERT_EQ(Found(rich, "Grimhold", true, 0), 200);
    EXPECT_EQ(client.Load("device-a")->SoftCurrency, 50) << "250 less the price of 200";
    EXPECT_EQ(Found(rich, "Second", true, 0), 409) << "a player in a guild founds no other";
    EXPECT_EQ(client.Load("device-a")->SoftCurrency, 50) << "a refused founding takes nothing";

    // The price read as the content says it now: 300, more than a new player's 250.
    content.Write("bundles/scriptableobjects/essential/GuildConfiguration.json",
                  R"({"GuildCreationPrice": 300, "GuildSearchResultCount": 3, "GuildMaxMembers": 30})");
    // Created after the rewrite, though the starting currency lives in the other file and is still
    // 250, which leaves this founder 50 short of 300.
    const std::string poor = client.Create("device-b", "Brun");
    ASSERT_FALSE(poor.empty());
    EXPECT_EQ(Found(poor, "Ashkeep", true, 0), 409);
    EXPECT_EQ(client.Load("device-b")->SoftCurrency, 250);
    EXPECT_TRUE(Names(client.Post("api/guild/search_guild", DevServerClient::Text("Ashkeep"))).empty()) << "no guild was stored";
}

TEST_F(DevServerGuildSearchTest, ASearchByNameFindsAnyCaseOfAPartOfItWithinTheResultCount) {
    int i = 0;
    // Each guild gets an owner of its own, because a player already in a guild is refused and 250
    // would not pay twice. Four names hold "grim"; the fifth does not.
    for (const char* name : {"Grimhold", "Grimwater", "Grimfell", "Grimrock", "Ashkeep"}) {
        const std::string owner = client.Create("device-" + std::to_string(i), "Owner" + std::to_string(i));
        ASSERT_EQ(Found(owner, name, true, 0), 200) << name;
        ++i;
    }
    EXPECT_EQ(Names(client.Post("api/guild/search_guild", DevServerClient::Text("ASHK"))), std::set<std::string>{"Ashkeep"});
    // Only the number is checked, as the test does not fix which three of the four are listed.
    EXPECT_EQ(Names(client.Post("api/guild/search_guild", DevServerClient::Text("grim"))).size(), 3u)
        << "four guilds match; the content lists three at the most";
    EXPECT_TRUE(Names(client.Post("api/guild/search_guild", DevServerClient::Text(""))).empty()) << "an empty name finds nothing";
    // No stored name holds a percent sign, so plain matching finds nothing, while a wildcard would
    // match every guild.
    EXPECT_TRUE(Names(client.Post("api/guild/search_guild", DevServerClient::Text("%"))).empty())
        << "the name is plain text, never a pattern";
    EXPECT_EQ(client.Post("api/guild/search_guild", std::vector<std::uint8_t>{0xc1}).Status, 400) << "a body that is no text";
}

TEST_F(DevServerGuildSearchTest, TheRecommendedGuildsAreThoseTheOptionsAllowAndNotThePlayersOwn) {
    struct Guild {
        const char* Name;
        bool Open;
        int MinLevel;
        int Country;
    };
    std::string ownerOfOpen;
    int i = 0;
    // The last three guilds each differ from the first in a single option (closed, level 20 or
    // country 7), so a wrong result points to one filter.
    for (const Guild& g : {Guild{"Open", true, 0, 0}, Guild{"Closed", false, 0, 0}, Guild{"Strict", true, 20, 0}, Guild{"Far", true, 0, 7}}) {
        const std::string owner = client.Create("device-" + std::to_string(i), "Owner" + std::to_string(i));
        if (i == 0) ownerOfOpen = owner;
        ASSERT_EQ(Found(owner, g.Name, g.Open, g.MinLevel, g.Country), 200) << g.Name;
        ++i;
    }
    struct Case {
        bool Open;
        int MinLevel;
        int Country;
        std::set<std::string> Expected;
    };
    // The cases show how each option filters. Asking for open guilds leaves out "Closed", while
    // not asking lists open and closed alike. "Strict" needs level 20, so it appears at 20 but not
    // at 0. Country 7 keeps only "Far", while 0 and -1 do not filter by country, so "Far" is still
    // listed.
    for (const Case& c : {Case{true, 0, 0, {"Open", "Far"}}, Case{false, 0, 0, {"Open", "Closed", "Far"}},
                          Case{true, 20, 0, {"Open", "Strict", "Far"}}, Case{true, 0, 7, {"Far"}},
                          Case{true, 0, -1, {"Open", "Far"}}}) {
        EXPECT_EQ(Recommended(c.Open, c.MinLevel, c.Country), c.Expected)
            << "open only " << c.Open << ", level " << c.MinLevel << ", country " << c.Country;
    }
    // The same options as the first case, which gave "Open" and "Far"; only the player differs, so
    // the missing "Open" is due to its owner searching.
    EXPECT_EQ(Recommended(true, 0, 0, ownerOfOpen), (std::set<std::string>{"Far"})) << "the player's own guild is not recommended to it";
}

}  // namespace
