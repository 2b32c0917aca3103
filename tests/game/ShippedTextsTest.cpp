// The shipped text tables of every language the game offers hold the texts of the VIP screen, the
// boss's rename, the shop's checkout, the daily screens and the shipped achievements, with the same placeholders in each
// language, so no screen shows a key, "..." or a blank, and no text formats with a missing value.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/assets/AssetBundle.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationUtil;

std::shared_ptr<LocalizationManager> Shipped(const std::string& language) {
    std::string reason;
    auto bundle = Platform::AssetBundle::Open("localization/" + language, &reason);
    EXPECT_NE(bundle, nullptr) << reason;
    if (bundle == nullptr) return nullptr;
    auto bytes = bundle->ReadBytes(LocalizationUtil::MainDataAssetName);
    EXPECT_TRUE(bytes) << bytes.Error;
    if (!bytes) return nullptr;
    auto table = std::make_shared<LocalizationManager>();
    std::string error;
    EXPECT_TRUE(LocalizationUtil::SetDataFromCompressed(*table, *bytes.Asset, &error)) << error;
    return table;
}

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) found.insert(it->str());
    return found;
}

class ShippedTextsTest : public TestSupport::GameFixture {};

TEST_F(ShippedTextsTest, TheVipRenameShopDailyAndAchievementKeysHaveTextsWithTheSamePlaceholdersInEveryLanguage) {
    // Each key with the placeholders its screen fills.
    const struct {
        const char* key;
        std::set<std::string> placeholders;
    } rows[] = {
        {"VIPFullRefill", {}},
        {"VIPDailyRewardTimer", {"{0}"}},
        {"VIPLuckCharmCapDesc", {"{0}"}},
        {"VIPRubyMultiplierDescription", {"{0}"}},
        {"VIPBoostersMultiplierDescription", {"{0}"}},
        {"VipRecurrentRewardPopupDescription", {"{0}", "{1}"}},
        {"BossNamePopupTitle", {"{0}", "{1}"}},
        {"BossNamePopupValidationTitle", {}},
        {"BossNamePopupValidationDescription", {}},
        {"BossNamePopupFeedbackInvalidTitle", {}},
        {"BossNamePopupFeedbackShort", {"{0}"}},
        {"BossNamePopupFeedbackLong", {"{1}"}},
        {"ShopCheckoutGoldPopupTitle", {"{0}"}},
        {"ShopCheckoutRubyPopupTitleOne", {}},
        {"ShopCheckoutRubyPopupDescription", {"{0}", "{1}", "{2}"}},
        {"BuyBoostersPopupNoGold", {}},
        {"NoRubyGenericPopupDescription", {}},
        {"WarningNotEnoughVouchers", {}},
        {"QuestDailyMissionWatchVideo", {"{0}"}},
        {"QuestDailyCooldownReducedWarning", {"{0}"}},
        {"QuestDailyMissionNextFreeChest", {"{0}"}},
        {"QuestDailyRewardCollectedMessage", {"{0}", "{1}", "{2}"}},
        {"QuestDailyRewardStatCollected", {}},
        {"DailyRewardSelect", {}},
        {"DailyRewardTreasureChestTitle", {"{0}"}},
        {"RewardGoldQuantity", {"{0}"}},
        {"GuildRaidEndsIn", {"{0}"}},
        {"AchGoldTitle1", {}},
        {"AchGoldDescription", {"{0}"}},
        {"AchAllDescription", {"{0}"}},
    };
    for (const char* language : {"english", "french"}) {
        const auto table = Shipped(language);
        ASSERT_NE(table, nullptr) << language;
        for (const auto& row : rows) {
            const auto found = table->Data.find(row.key);
            ASSERT_NE(found, table->Data.end()) << language << ": " << row.key;
            EXPECT_FALSE(found->second.empty()) << language << ": " << row.key;
            EXPECT_NE(found->second, "...") << language << ": " << row.key;
            EXPECT_EQ(Placeholders(found->second), row.placeholders) << language << ": " << row.key << " = " << found->second;
        }
    }
}

}  // namespace
