// The playthrough configuration as the asset stores it: the windows and the buttons' entries read
// from hand-written JSON, and a window date that forms no date failing the load instead of a map
// frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "player/helpers/PlaythroughConfigurationAsset.h"

namespace {

using Corvane::Players::PlaythroughConfigurationAsset;

// Parses the text, wraps it in a successful result and passes it to AssetLoader::Convert, so the
// tests run the loader's conversion step without opening a bundle. The text must be valid JSON:
// parse throws on a syntax error, while a member that does not convert comes back as a failed
// result with its Error filled.
Platform::AssetResult<PlaythroughConfigurationAsset> Read(const std::string& text) {
    return Platform::AssetLoader::Convert<PlaythroughConfigurationAsset>(
        Platform::AssetResult<nlohmann::json>::Ok(std::make_shared<nlohmann::json>(nlohmann::json::parse(text))),
        "bundles/scriptableobjects/essential/PlaythroughConfiguration");
}

// The three windows cover three shapes: an index alone, a window with two dates, and a monthly
// window with a start rule and a duration.
TEST(PlaythroughConfigurationAssetTest, TheWindowsAndTheEntriesReadEveryMember) {
    const auto result = Read(R"({
      "PlaythroughInfo": {"PlaythroughConfigs": [
        {"Index": 0},
        {"Index": 3, "MapIndex": 2, "IsLimited": true,
         "Start": {"Day": 1, "Month": 3, "Year": 2027, "Kind": 1, "Hour": 8, "Minutes": 0, "Seconds": 0},
         "End": {"Day": 15, "Month": 3, "Year": 2027, "Kind": 1, "Hour": 20, "Minutes": 30, "Seconds": 5}},
        {"Index": 4, "IsLimited": true, "IsMonthly": true,
         "MonthlyConfig": {"Start": {"Week": 2, "DayOfWeek": 5, "Hour": 18, "Minutes": 1, "Seconds": 2},
                           "Duration": {"Days": 3, "Hours": 4, "Minutes": 5, "Seconds": 6}}}]},
      "Playthroughs": [{"Index": 3, "NameKey": "PlaythroughFrozen", "IconName": "frozen"}, {"Index": 0}]})");
    // Asserted rather than expected, because the next lines read through result.Asset; on a
    // failure the loader's own message is printed.
    ASSERT_TRUE(result) << result.Error;
    const auto& configs = result.Asset->PlaythroughInfo->PlaythroughConfigs;
    // The list is optional, so its presence is asserted before its size is read. configs refers
    // into the asset, which result keeps alive to the end of the test.
    ASSERT_TRUE(configs.has_value());
    ASSERT_EQ(configs->size(), 3u);
    EXPECT_EQ((*configs)[0]->Index, 0);
    EXPECT_FALSE((*configs)[0]->IsLimited);
    // A date left out of the JSON stays a null pointer. It is not read as a date of zeros, which
    // would fail the load.
    EXPECT_EQ((*configs)[0]->Start, nullptr);

    // The optional is opened first, then the pointer held by the list element.
    const auto& window = *(*configs)[1];
    EXPECT_EQ(window.Index, 3);
    EXPECT_EQ(window.MapIndex, 2);
    EXPECT_TRUE(window.IsLimited);
    ASSERT_NE(window.Start, nullptr);
    ASSERT_NE(window.End, nullptr);
    // The separate members join into one moment: Day 1, Month 3, Year 2027, Hour 8 with Kind 1 is
    // 1 March 2027, 08:00:00 in UTC.
    EXPECT_EQ(window.Start->ToDateTime(), Platform::DateTime(2027, 3, 1, 8, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_EQ(window.End->ToDateTime(), Platform::DateTime(2027, 3, 15, 20, 30, 5, Platform::DateTimeKind::Utc));

    const auto& monthly = *(*configs)[2];
    EXPECT_TRUE(monthly.IsMonthly);
    ASSERT_NE(monthly.MonthlyConfig, nullptr);
    ASSERT_NE(monthly.MonthlyConfig->Start, nullptr);
    ASSERT_NE(monthly.MonthlyConfig->Duration, nullptr);
    EXPECT_EQ(monthly.MonthlyConfig->Start->Week, 2);
    // The JSON holds the number 5, which reads as the enum value Friday.
    EXPECT_EQ(monthly.MonthlyConfig->Start->DayOfWeek, Platform::DayOfWeek::Friday);
    EXPECT_EQ(monthly.MonthlyConfig->Start->Seconds, 2);
    EXPECT_EQ(monthly.MonthlyConfig->Duration->Days, 3);
    EXPECT_EQ(monthly.MonthlyConfig->Duration->Seconds, 6);

    // This list is a plain vector, so unlike the windows it needs no check for presence. Its
    // entries keep the order of the JSON, 3 before 0, and are not sorted by index.
    ASSERT_EQ(result.Asset->Playthroughs.size(), 2u);
    EXPECT_EQ(result.Asset->Playthroughs[0].Index, 3);
    EXPECT_EQ(result.Asset->Playthroughs[0].NameKey, "PlaythroughFrozen");
    EXPECT_EQ(result.Asset->Playthroughs[0].IconName, "frozen");
    EXPECT_EQ(result.Asset->Playthroughs[1].Index, 0);
}

TEST(PlaythroughConfigurationAssetTest, AnEmptyAssetOffersNoPlaythrough) {
    const auto result = Read("{}");
    ASSERT_TRUE(result) << result.Error;
    // The info object exists even when the JSON does not name it, so its members can be reached
    // without a null check; only the list inside it is absent.
    ASSERT_NE(result.Asset->PlaythroughInfo, nullptr);
    EXPECT_FALSE(result.Asset->PlaythroughInfo->PlaythroughConfigs.has_value());
    EXPECT_TRUE(result.Asset->Playthroughs.empty());
}

// The dates fail for different reasons: 31 February does not exist, zeros are no day, month or
// year, and Kind 7 lies outside the enum although its day is valid. The last row fails on the
// entry's type, a number where an object belongs.
TEST(PlaythroughConfigurationAssetTest, AMalformedWindowFailsTheLoadNamingIt) {
    // In each row, what labels a failure, text is the JSON to load and named is the part that the
    // error must contain.
    const struct {
        const char* what;
        const char* text;
        const char* named;
    } rows[] = {
        {"a date that forms no date",
         R"({"PlaythroughInfo": {"PlaythroughConfigs": [{"Index": 3, "IsLimited": true,
             "Start": {"Day": 31, "Month": 2, "Year": 2027, "Kind": 1}}]}})",
         "Start forms no date"},
        {"an all-zero date, what an empty record reads as",
         R"({"PlaythroughInfo": {"PlaythroughConfigs": [{"Index": 3, "IsLimited": true,
             "Start": {"Day": 0, "Month": 0, "Year": 0, "Kind": 0}}]}})",
         "Start forms no date"},
        {"a kind outside its values",
         R"({"PlaythroughInfo": {"PlaythroughConfigs": [{"Index": 3, "IsLimited": true,
             "End": {"Day": 1, "Month": 2, "Year": 2027, "Kind": 7}}]}})",
         "End forms no date"},
        {"an entry that is no object", R"({"Playthroughs": [3]})", "Playthrough"},
    };
    for (const auto& row : rows) {
        const auto result = Read(row.text);
        // A row that loads by mistake leaves the test here, since there would be no error text to
        // search.
        ASSERT_FALSE(result) << row.what;
        // Only a part of the message is compared, so the words around it can change; dropping the
        // name of the faulty member breaks the test.
        EXPECT_NE(result.Error.find(row.named), std::string::npos) << row.what << ": " << result.Error;
    }
}

// An entry names the textures the world map wears while its playthrough shows: read when given, left
// empty when not; a texture list of the wrong shape fails the load.
TEST(PlaythroughConfigurationAssetTest, AnEntryNamesTheMapsTexturesOrLeavesThemToTheMap) {
    // One entry gives both members and the other gives neither, so a single load checks reading
    // and defaults, and also that nothing carries over from one entry to the next.
    const auto result = Read(R"({"Playthroughs": [
        {"Index": 0, "MapBackgroundTexture": "Sea-Campaign", "ContinentTextures": ["North-Campaign", "South-Campaign"]},
        {"Index": 1}]})");
    ASSERT_TRUE(result) << result.Error;
    ASSERT_EQ(result.Asset->Playthroughs.size(), 2u);
    EXPECT_EQ(result.Asset->Playthroughs[0].MapBackgroundTexture, "Sea-Campaign");
    // The order of the textures is kept. The parentheses around the vector are needed, because the
    // macro would otherwise split its braces at the comma.
    EXPECT_EQ(result.Asset->Playthroughs[0].ContinentTextures, (std::vector<std::string>{"North-Campaign", "South-Campaign"}));
    EXPECT_TRUE(result.Asset->Playthroughs[1].MapBackgroundTexture.empty());
    EXPECT_TRUE(result.Asset->Playthroughs[1].ContinentTextures.empty());

    // The wrong shapes are a single text where a list belongs, a number inside the list, and a
    // number where the background's name belongs.
    for (const char* bad : {R"({"Playthroughs": [{"Index": 0, "ContinentTextures": "North"}]})",
                            R"({"Playthroughs": [{"Index": 0, "ContinentTextures": [1]}]})",
                            R"({"Playthroughs": [{"Index": 0, "MapBackgroundTexture": 2}]})"}) {
        // Only the failure counts here; the message is not checked.
        EXPECT_FALSE(Read(bad)) << bad;
    }
}

// An entry names the templates of its map and of its information panel: read when given, left empty
// when not (no map of its own, no panel); a template named by anything but a text fails the load.
TEST(PlaythroughConfigurationAssetTest, AnEntryNamesItsMapAndInformationPanelTemplatesOrNone) {
    const auto result = Read(R"({"Playthroughs": [
        {"Index": 0, "Map": "lair/WorldMapCampaign", "InfoPanel": "lair/WorldMapInfoCampaign"},
        {"Index": 1}]})");
    ASSERT_TRUE(result) << result.Error;
    ASSERT_EQ(result.Asset->Playthroughs.size(), 2u);
    EXPECT_EQ(result.Asset->Playthroughs[0].Map, "lair/WorldMapCampaign");
    EXPECT_EQ(result.Asset->Playthroughs[0].InfoPanel, "lair/WorldMapInfoCampaign");
    // A missing template reads as an empty text, so empty is the sign for none.
    EXPECT_TRUE(result.Asset->Playthroughs[1].Map.empty());
    EXPECT_TRUE(result.Asset->Playthroughs[1].InfoPanel.empty());

    // A number and a list holding one text are both refused; the list is not unwrapped to its only
    // element.
    for (const char* bad : {R"({"Playthroughs": [{"Index": 0, "Map": 3}]})",
                            R"({"Playthroughs": [{"Index": 0, "InfoPanel": ["lair/WorldMapInfoCampaign"]}]})"}) {
        EXPECT_FALSE(Read(bad)) << bad;
    }
}

}  // namespace
