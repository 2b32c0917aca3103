#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "social/mail/MailMessagesAsset.h"

namespace {

using Corvane::Social::MailMessagesAsset;
using POCO::DeviceLanguage;

MailMessagesAsset ReadMailAsset(const char* text) { return nlohmann::json::parse(text).get<MailMessagesAsset>(); }

TEST(MailMessagesAssetTest, GlobalMessagesAreReadBesideThePrecompiledOnes) {
    const MailMessagesAsset asset = ReadMailAsset(R"({
        "Messages": [{"PrecompiledMessageId": 500, "Subject": "S"}],
        "GlobalMessages": [
            {"GlobalMessageId": "welcome", "PrecompiledMessageId": 500, "SenderId": "keeper", "SenderName": "The Keeper",
             "SenderProfilePicture": 1, "Date": {"Year": 2026, "Month": 12, "Day": 24, "Hour": 18},
             "Messages": [{"Language": 10, "Title": "Welcome", "Content": "Take this"},
                          {"Language": 18, "Title": "Üdv", "Content": "Fogd"}],
             "Rewards": {"SoftCurrency": 250, "HardCurrency": 5,
                         "BoosterReward": [{"BoosterId": 1001, "Minerals": [{"Id": 1, "Quantity": 2}]}]}},
            {"GlobalMessageId": "undated"}
        ]})");
    ASSERT_EQ(asset.Messages.size(), 1u);
    ASSERT_EQ(asset.GlobalMessages.size(), 2u);
    const auto& first = *asset.GlobalMessages[0];
    EXPECT_EQ(first.GlobalMessageId, "welcome");
    EXPECT_EQ(first.PrecompiledMessageId, 500);
    EXPECT_EQ(first.SenderId, "keeper");
    EXPECT_EQ(first.SenderName, "The Keeper");
    EXPECT_EQ(first.SenderProfilePicture, 1);
    ASSERT_TRUE(first.Date.has_value());
    EXPECT_EQ(*first.Date, Platform::DateTime(2026, 12, 24, 18, 0, 0));
    ASSERT_TRUE(first.Messages.has_value());
    ASSERT_EQ(first.Messages->size(), 2u);
    EXPECT_EQ((*first.Messages)[0]->Language, DeviceLanguage::English);
    EXPECT_EQ((*first.Messages)[0]->Title, "Welcome");
    EXPECT_EQ((*first.Messages)[0]->Content, "Take this");
    // The two names of 18 are one language.
    EXPECT_EQ((*first.Messages)[1]->Language, DeviceLanguage::Hugarian);
    EXPECT_EQ((*first.Messages)[1]->Language, DeviceLanguage::Hungarian);
    ASSERT_NE(first.Rewards, nullptr);
    EXPECT_EQ(first.Rewards->SoftCurrency, 250);
    EXPECT_EQ(first.Rewards->HardCurrency, 5);
    ASSERT_TRUE(first.Rewards->BoosterReward.has_value());
    ASSERT_EQ(first.Rewards->BoosterReward->size(), 1u);
    EXPECT_EQ((*first.Rewards->BoosterReward)[0]->BoosterId, 1001);

    // Left out, the date is none at all, never the zero date; the other members keep their nulls.
    const auto& second = *asset.GlobalMessages[1];
    EXPECT_FALSE(second.Date.has_value());
    EXPECT_FALSE(second.SenderId.has_value());
    EXPECT_FALSE(second.Messages.has_value());
    EXPECT_EQ(second.Rewards, nullptr);
    EXPECT_EQ(second.PrecompiledMessageId, 0);

    EXPECT_TRUE(ReadMailAsset(R"({"Messages": []})").GlobalMessages.empty());
}

TEST(MailMessagesAssetTest, AMalformedGlobalMessageRefusesTheDocument) {
    const char* cases[] = {
        R"({"GlobalMessages": {}})",
        R"({"GlobalMessages": [7]})",
        R"({"GlobalMessages": [{"Messages": {"Language": 10}}]})",
        R"({"GlobalMessages": [{"Messages": [{"Language": 43}]}]})",
        R"({"GlobalMessages": [{"Messages": [{"Language": -1}]}]})",
        R"({"GlobalMessages": [{"Messages": [{"Language": "English"}]}]})",
        R"({"GlobalMessages": [{"Messages": [{"Title": 3}]}]})",
        R"({"GlobalMessages": [{"Date": {"Year": 2026, "Month": 2, "Day": 30}}]})",
        R"({"GlobalMessages": [{"SenderProfilePicture": "one"}]})",
        R"({"GlobalMessages": [{"Rewards": {"Minerals": {}}}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(ReadMailAsset(text));
    }
}

}  // namespace
