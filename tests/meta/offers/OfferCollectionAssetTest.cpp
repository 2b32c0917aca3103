// The offer catalogue as the asset stores it: a worked offer read from hand-written JSON, and the
// malformed catalogues that fail the load with the offer and the member named.

#include <gtest/gtest.h>

#include <string>

#include "meta/offers/OfferCollectionAsset.h"
#include "platform/assets/AssetLoader.h"

namespace {

using Corvane::Offer::OfferCollectionAsset;
using POCO::Offer::OfferAvailabilityType;
using POCO::Offer::OfferType;

// Parses the text here and passes it on as if the loader had read it from the bundle path. Text
// that is not JSON would throw in the parse before the conversion starts, so the malformed cases
// below are still valid JSON. The path reappears in the error texts.
Platform::AssetResult<OfferCollectionAsset> Read(const std::string& text) {
    return Platform::AssetLoader::Convert<OfferCollectionAsset>(
        Platform::AssetResult<nlohmann::json>::Ok(std::make_shared<nlohmann::json>(nlohmann::json::parse(text))),
        "bundles/scriptableobjects/essential/OfferCollection");
}

// Offer 7 fills nearly every member, with values chosen so that a mix-up shows, such as day 31
// with month 1. Offer 8 leaves most members out, to show what an absent one reads as. An empty
// MineralsFragments beside a missing DynamicBoosters keeps the two cases apart.
constexpr const char* WorkedCatalogue = R"({"Offers": [
  {"Id": 7, "OfferType": 0, "AvailabilityType": 0,
   "AbsoluteTimeSpan": {
     "Start": {"Day": 1, "Month": 12, "Year": 2026, "Kind": 1, "Hour": 0, "Minutes": 0, "Seconds": 0},
     "End": {"Day": 31, "Month": 1, "Year": 2027, "Kind": 1, "Hour": 12, "Minutes": 30, "Seconds": 15}},
   "RelativeDurationInHours": 24,
   "Rewards": {
     "Currencies": {"HardCurrency": 50, "SoftCurrency": 1000, "Experience": 20, "VipPoints": 10},
     "Loot": {"StaticShopBoosters": [{"Id": 1001, "Quantity": 2}], "Items": [{"ItemId": 3, "Minerals": [4, 5]}],
              "Fragments": [{"ItemId": 9}], "MineralsFragments": []},
     "Potions": [{"Id": 2, "Quantity": 3}]},
   "TitleNameKey": "OfferTitleWinterHoard", "MenuItemTexturePath": "WinterHoard-Menu", "MainTexturePath": "WinterHoard-Main",
   "LairIconTexturePath": "WinterHoard-Icon", "BoosterModelPath": "Chest-Default", "DiscountPercentage": 0.3,
   "DroppedSpriteName": "WinterHoard-Drop", "PlaythroughIndex": 1},
  {"Id": 8, "AvailabilityType": 2, "Rewards": {"Loot": {"Fragments": []}}}
]})";

TEST(OfferCollectionAssetTest, AWorkedOfferReadsEveryMember) {
    const auto read = Read(WorkedCatalogue);
    // Stops here on a failed load and prints its error, since the lines below dereference the
    // asset. The checks for size and null that follow use ASSERT for the same reason.
    ASSERT_TRUE(read) << read.Error;
    ASSERT_EQ(read.Asset->Offers.size(), 2u);
    const POCO::Offer::OfferConfig& offer = *read.Asset->Offers[0];
    EXPECT_EQ(offer.Id, 7);
    EXPECT_EQ(offer.OfferType, OfferType::SinglePlayer);
    EXPECT_EQ(offer.AvailabilityType, OfferAvailabilityType::AbsoluteTimeSpan);
    ASSERT_NE(offer.AbsoluteTimeSpan, nullptr);
    ASSERT_NE(offer.AbsoluteTimeSpan->Start, nullptr);
    ASSERT_NE(offer.AbsoluteTimeSpan->End, nullptr);
    // The start is checked as a whole through the conversion to a date, the end member by member,
    // so both ways of reading the record are covered.
    EXPECT_EQ(offer.AbsoluteTimeSpan->Start->ToDateTime(), Platform::DateTime(2026, 12, 1, 0, 0, 0));
    const POCO::SerializedDateTime& end = *offer.AbsoluteTimeSpan->End;
    EXPECT_EQ(end.Day, 31);
    EXPECT_EQ(end.Month, 1);
    EXPECT_EQ(end.Year, 2027);
    EXPECT_EQ(end.Kind, Platform::DateTimeKind::Utc);
    EXPECT_EQ(end.Hour, 12);
    EXPECT_EQ(end.Minutes, 30);
    EXPECT_EQ(end.Seconds, 15);
    // The hours are stored as written. They are neither derived from nor checked against the
    // window, which here lasts about two months.
    EXPECT_EQ(offer.RelativeDurationInHours, 24);
    ASSERT_NE(offer.Rewards, nullptr);
    ASSERT_NE(offer.Rewards->Currencies, nullptr);
    EXPECT_EQ(offer.Rewards->Currencies->HardCurrency, 50);
    EXPECT_EQ(offer.Rewards->Currencies->SoftCurrency, 1000);
    EXPECT_EQ(offer.Rewards->Currencies->Experience, 20);
    EXPECT_EQ(offer.Rewards->Currencies->VipPoints, 10);
    const auto& loot = offer.Rewards->Loot;
    ASSERT_NE(loot, nullptr);
    ASSERT_TRUE(loot->StaticShopBoosters.has_value());
    ASSERT_EQ(loot->StaticShopBoosters->size(), 1u);
    EXPECT_EQ((*loot->StaticShopBoosters)[0]->Id, 1001);
    EXPECT_EQ((*loot->StaticShopBoosters)[0]->Quantity, 2);
    ASSERT_TRUE(loot->Items.has_value());
    EXPECT_EQ((*loot->Items)[0]->ItemId, 3);
    EXPECT_EQ((*loot->Items)[0]->Minerals, (std::vector<std::int32_t>{4, 5}));
    ASSERT_TRUE(loot->Fragments.has_value());
    EXPECT_EQ((*loot->Fragments)[0]->ItemId, 9);
    ASSERT_TRUE(loot->MineralsFragments.has_value()) << "an empty list stays a list";
    EXPECT_TRUE(loot->MineralsFragments->empty());
    EXPECT_FALSE(loot->DynamicBoosters.has_value()) << "an absent list stays null";
    ASSERT_TRUE(offer.Rewards->Potions.has_value());
    EXPECT_EQ((*offer.Rewards->Potions)[0]->Id, 2);
    EXPECT_EQ((*offer.Rewards->Potions)[0]->Quantity, 3);
    // Absent is the accepted form for this member: a list given for it, even an empty one, fails
    // the load in the malformed cases below.
    EXPECT_FALSE(offer.Rewards->MultiplayerChests.has_value());
    EXPECT_EQ(offer.TitleNameKey, "OfferTitleWinterHoard");
    EXPECT_EQ(offer.MenuItemTexturePath, "WinterHoard-Menu");
    EXPECT_EQ(offer.MainTexturePath, "WinterHoard-Main");
    EXPECT_EQ(offer.LairIconTexturePath, "WinterHoard-Icon");
    EXPECT_EQ(offer.BoosterModelPath, "Chest-Default");
    // 0.3 has no exact binary form and is held as a float, so it is compared within rounding and
    // not bit for bit.
    EXPECT_FLOAT_EQ(offer.DiscountPercentage, 0.3f);
    EXPECT_EQ(offer.DroppedSpriteName, "WinterHoard-Drop");
    EXPECT_EQ(offer.PlaythroughIndex, 1);

    const POCO::Offer::OfferConfig& permanent = *read.Asset->Offers[1];
    EXPECT_EQ(permanent.Id, 8);
    EXPECT_EQ(permanent.AvailabilityType, OfferAvailabilityType::Permanent);
    // A missing window is fine for a permanent offer. The same gap in a dated offer with hours
    // fails the load.
    EXPECT_EQ(permanent.AbsoluteTimeSpan, nullptr);
    EXPECT_FALSE(permanent.TitleNameKey.has_value()) << "an absent text stays null";
    // An absent number reads as 0, so an offer that names no playthrough belongs to playthrough 0.
    EXPECT_EQ(permanent.PlaythroughIndex, 0);
}

TEST(OfferCollectionAssetTest, AnEmptyDocumentIsAnEmptyCatalogue) {
    // A missing list, an empty one and a null one all load as no offers. An object in place of the
    // list does not; that is one of the failing cases below.
    for (const char* text : {"{}", R"({"Offers": []})", R"({"Offers": null})"}) {
        const auto read = Read(text);
        ASSERT_TRUE(read) << text << ": " << read.Error;
        EXPECT_TRUE(read.Asset->Offers.empty()) << text;
    }
}

// Each malformed catalogue fails the load; the error names the asset, the offer and the member.
TEST(OfferCollectionAssetTest, AMalformedCatalogueFailsNamingTheOfferAndMember) {
    // The shared beginning of the dated cases. It stops after the start with the braces still
    // open, and each case adds its End and closes them. The start gives a day, month and year
    // alone, which is accepted, so the error falls on the End.
    const std::string dated =
        R"("AvailabilityType": 0, "RelativeDurationInHours": 5, "AbsoluteTimeSpan": {"Start": {"Day": 1, "Month": 1, "Year": 2026}, )";
    // An error about the Id itself names a plain OfferConfig, since no Id has been read yet; later
    // members are reported as OfferConfig 7. The Id 4294967296 is 2 to the power of 32 and would
    // turn into 0 if it were cut to 32 bits, so it must be refused. The End without members shows
    // that a date has no default to fall back on.
    const struct {
        std::string text;
        // A part of the expected message. It is searched for inside the whole error, so outer
        // prefixes may be left out, as in the cases that begin at OfferTimeSpan or
        // OfferItemRewardConfig.
        std::string error;
    } cases[] = {
        {R"([])", "OfferCollectionAsset must be a JSON object"},
        {R"({"Offers": {}})", "OfferCollectionAsset.Offers must be a list"},
        {R"({"Offers": [3]})", "OfferConfig: must be a JSON object"},
        {R"({"Offers": [{"Id": "7"}]})", "OfferConfig.Id: must be a number"},
        {R"({"Offers": [{"Id": 1.5}]})", "OfferConfig.Id: must be a whole number"},
        {R"({"Offers": [{"Id": 4294967296}]})", "OfferConfig.Id: is out of range"},
        {R"({"Offers": [{"Id": 7, "OfferType": 5}]})", "OfferConfig 7.OfferType: unknown value 5"},
        {R"({"Offers": [{"Id": 7, "AvailabilityType": -1}]})", "OfferConfig 7.AvailabilityType: unknown value -1"},
        {R"({"Offers": [{"Id": 7, "AvailabilityType": "Permanent"}]})", "OfferConfig 7.AvailabilityType: must be a number"},
        {R"({"Offers": [{"Id": 7, "TitleNameKey": 3}]})", "OfferConfig 7.TitleNameKey: must be a text"},
        {R"({"Offers": [{"Id": 7, "DiscountPercentage": "30%"}]})", "OfferConfig 7.DiscountPercentage: must be a number"},
        {R"({"Offers": [{"Id": 7, )" + dated + R"("End": {"Day": 31, "Month": 13, "Year": 2026}}}]})",
         "OfferConfig 7.AbsoluteTimeSpan: OfferTimeSpan.End: SerializedDateTime: is not a valid date and time"},
        {R"({"Offers": [{"Id": 7, )" + dated + R"("End": {"Day": 2, "Month": 1, "Year": 2026, "Kind": 3}}}]})",
         "OfferConfig 7.AbsoluteTimeSpan: OfferTimeSpan.End: SerializedDateTime.Kind: unknown value 3"},
        {R"({"Offers": [{"Id": 7, )" + dated + R"("End": {}}}]})", "OfferTimeSpan.End: SerializedDateTime: is not a valid date and time"},
        {R"({"Offers": [{"Id": 7, )" + dated + R"("End": null}}]})",
         "OfferConfig 7.AbsoluteTimeSpan: a dated offer needs both its Start and its End"},
        {R"({"Offers": [{"Id": 7, "AvailabilityType": 0, "RelativeDurationInHours": 5}]})",
         "OfferConfig 7.AbsoluteTimeSpan: a dated offer needs both its Start and its End"},
        {R"({"Offers": [{"Id": 7, "Rewards": {"Loot": {"Fragments": {"ItemId": 3}}}}]})",
         "OfferConfig 7.Rewards: OfferRewardConfig.Loot: OfferLootRewardConfig.Fragments: must be a list"},
        {R"({"Offers": [{"Id": 7, "Rewards": {"Loot": {"Items": [{"ItemId": 3, "Minerals": ["a"]}]}}}]})",
         "OfferItemRewardConfig.Minerals: must be a number"},
        {R"({"Offers": [{"Id": 7, "Rewards": {"MultiplayerChests": []}}]})",
         "OfferConfig 7.Rewards: OfferRewardConfig.MultiplayerChests: chests are not read from the offer catalogue"},
        {R"({"Offers": [{"Id": 7}, {"Id": 7}]})", "OfferCollectionAsset: two offers have the Id 7"},
    };
    // The checks do not stop the loop, so one run reports all the cases that went wrong, and the
    // text of the case tells which.
    for (const auto& c : cases) {
        const auto read = Read(c.text);
        EXPECT_FALSE(read) << c.text;
        EXPECT_NE(read.Error.find("bundles/scriptableobjects/essential/OfferCollection"), std::string::npos) << read.Error;
        EXPECT_NE(read.Error.find(c.error), std::string::npos) << c.text << "\n  gave: " << read.Error;
    }
}

}  // namespace
