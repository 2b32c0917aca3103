// The shipped text tables of every language the game offers hold the texts the screens, popups, warnings and
// tooltips ask for by key, and the names the shipped content gives by key, with the same placeholders in each
// language, so no screen shows a key, "..." or a blank, and no text formats with a missing value.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "level/presentation/followers/DialogueCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/assets/AssetBundle.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationUtil;

// Opens a language's bundle, unpacks its text table and looks up keys in it, failing where a text
// is missing or empty. The tests with a fixed list hand it to ExpectEveryLanguageHolds, which
// loads each language through Shipped and compares what Placeholders finds in the text with the
// row. Two tests gather their keys from shipped content first: the minion skills, which run their
// own loop, and the chat lines, which build rows. Shipped returns a value, so it can't use gtest's
// ASSERT macros; it reports with EXPECT and returns null, and its callers must assert on that
// before using the table.
std::shared_ptr<LocalizationManager> Shipped(const std::string& language) {
    std::string reason;
    // Each language has a bundle of its own, named by its lower-case name: "french" opens
    // "localization/french". The name passed in is therefore part of a path, and also the label in
    // the failure messages.
    auto bundle = Platform::AssetBundle::Open("localization/" + language, &reason);
    EXPECT_NE(bundle, nullptr) << reason;
    // EXPECT records a failure and carries on, so the null has to be returned here, before
    // ReadBytes is called through it. The check on bytes below does the same before the asset is
    // dereferenced.
    if (bundle == nullptr) return nullptr;
    auto bytes = bundle->ReadBytes(LocalizationUtil::MainDataAssetName);
    EXPECT_TRUE(bytes) << bytes.Error;
    if (!bytes) return nullptr;
    // The texts go into a table made for this call and not into the one the game reads its current
    // language from. English and French can be loaded one after the other without switching the
    // game's language or mixing their rows.
    auto table = std::make_shared<LocalizationManager>();
    std::string error;
    // A table that fails to unpack has already failed the test at this point. It is still
    // returned, so the caller's lookups run on whatever it holds and can add their own failures
    // after this one.
    EXPECT_TRUE(LocalizationUtil::SetDataFromCompressed(*table, *bytes.Asset, &error)) << error;
    return table;
}

// Collects the distinct numbered placeholders of a text, braces included. "{1} of {0}, {0} left"
// gives the set "{0}", "{1}": a repeat counts once and the order in the sentence is lost, so a
// translation may move or repeat a value without failing the comparison. A text without
// placeholders gives an empty set.
std::set<std::string> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once and not for each of the many texts. It must also
    // outlive the iterators, which keep a pointer to it. Only digits may stand between the braces,
    // so "{name}" is not collected.
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) found.insert(it->str());
    return found;
}

// Adds no set-up of its own. The tables are locals of the functions that load them and not members
// here, so no text passes from one test to the next, and the tests can run alone or in a different
// order.
class ShippedTextsTest : public TestSupport::GameFixture {};

// The rows the screens' lookups name, each with the placeholders its call site fills.
struct Row {
    // A borrowed pointer. The string literals in the lists live as long as the program, but a row
    // built at run time needs its source string to stay alive and unchanged until the check has
    // finished.
    const char* key;
    // The exact set the text must hold, not a minimum. An empty set is a demand too:
    // {"VIPFullRefill", {}} fails if either language's text contains "{0}", which would reach the
    // screen unfilled.
    std::set<std::string> placeholders;
};

// Runs the whole list against one language before loading the next. A missing table or key is an
// ASSERT, which returns from this function: the remaining rows, and the languages after it, are
// then not checked in that run. An empty, "..." or differently numbered text is an EXPECT, so
// those failures are gathered across the rows. The return ends this function and not the calling
// test, so anything a test does after the call would still run.
void ExpectEveryLanguageHolds(const std::vector<Row>& rows) {
    // A new language has to be added here and in the minion skills test, which loops over the same
    // two names itself. Each name must match its bundle's name.
    for (const char* language : {"english", "french"}) {
        const auto table = Shipped(language);
        ASSERT_NE(table, nullptr) << language;
        for (const auto& row : rows) {
            const auto found = table->Data.find(row.key);
            // Has to be fatal: the lines below dereference found, which would be undefined at the
            // end of the table. The key in the message tells which row stopped the list.
            ASSERT_NE(found, table->Data.end()) << language << ": " << row.key;
            EXPECT_FALSE(found->second.empty()) << language << ": " << row.key;
            EXPECT_NE(found->second, "...") << language << ": " << row.key;
            // Sets are compared for equality, so a lost placeholder and an extra one both fail.
            // With "{0}" and "{1}" in the row, a text holding just "{0}" drops a value, and one
            // that also holds "{2}" asks for a value nobody passes. The text itself is printed, so
            // the wrong number can be seen without opening the table.
            EXPECT_EQ(Placeholders(found->second), row.placeholders) << language << ": " << row.key << " = " << found->second;
        }
    }
}

// The numbers matter as much as their count. The two length messages for a boss name differ in
// this: the short one holds "{0}" and the long one "{1}". A long text rewritten with "{0}" still
// has one placeholder, but it fails here, and on screen it would show the other value.
TEST_F(ShippedTextsTest, TheVipRenameShopDailyAndAchievementKeysHaveTextsWithTheSamePlaceholdersInEveryLanguage) {
    // Each key with the placeholders its screen fills.
    ExpectEveryLanguageHolds({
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
    });
}

// Where a text takes several values, the languages may order them differently.
// "BossInventoryRequiresLevel" expects "{0}" and "{1}", so one language may put "{1}" first, but
// neither may leave one out. "HiredBossMessageContent" and "FormatItemIncompleteNameKey" need
// three values in each language.
TEST_F(ShippedTextsTest, TheInventoryLairMapErrorAccountMailOfferAndShippedNameKeysHaveTextsWithTheSamePlaceholdersInEveryLanguage) {
    // Some texts are pieces that stand beside a number and not sentences around one. The day,
    // hour, minute and second suffixes take no placeholder, while "OfferTimer" and
    // "EnergyToolbarFullIn" hold "{0}" for the finished time. Giving a suffix its own "{0}" would
    // fail its row.
    ExpectEveryLanguageHolds({
        {"GenericAny", {}},
        {"PowerUpTitle", {}},
        {"NotEnoughLuckyCharm", {}},
        {"DontHaveNextLevel", {}},
        {"DoubleLootRubyWarning", {}},
        {"VideoRefillLuckyCharmAmmountLabel", {"{0}"}},
        {"RubyRefillLuckyCharmAmmountLabel", {}},
        {"NotEnoughHardCurrency", {}},
        {"GenericBought", {}},
        {"GenericUnavailable", {}},
        {"GeneticPotion", {}},
        {"InvalidLevelRequirement", {}},
        {"NoRubyForDoubleLootPopupDescription", {}},
        {"NoRubyForRevivePopupDescription", {}},
        {"PowerUpNeedGold", {"{0}"}},
        {"PowerUpNeedRubies", {"{0}"}},
        {"RaidRewardPopupDoubleButton", {}},
        {"RaidRewardPopupRecipeProgression", {}},
        {"ConfirmDoubleRaidRewardTitle", {}},
        {"ConfirmDoubleRaidRewardMessage", {"{0}"}},
        {"TimeSecondAbbreviationKey", {}},
        {"EnergyToolbarFullIn", {"{0}"}},
        {"ErrorPopupErrorCode", {}},
        {"GenericErrorPopupDescription", {}},
        {"ErrorLoadingAllAssetBundlesTitle", {}},
        {"ErrorLoadingAllAssetBundles", {}},
        {"ErrorLoadingAllAssetBundlesRetry", {}},
        {"ErrorLoadingAllAssetBundlesContinue", {}},
        {"InternetProblemPopupTitle", {}},
        {"InternetProblemPopupDescription", {}},
        {"QuitGameTitle", {}},
        {"QuitGameMessage", {}},
        {"QuitGameConfirm", {}},
        {"BossInventoryDescriptionNone", {}},
        {"BossInventoryItemIncreasesBy", {"{0}"}},
        {"BossInventoryItemLevel", {"{0}"}},
        {"BossInventoryItemLevelGreenColor", {"{0}"}},
        {"BossInventoryNoAttributes", {}},
        {"BossInventoryRequiresLevel", {"{0}", "{1}"}},
        {"BossInventoryRuneFragmentTooltip", {"{0}", "{1}", "{2}"}},
        {"BossInventoryRuneTooltip", {"{0}"}},
        {"BossInventorySelect", {}},
        {"BossInventorySellingList", {}},
        {"BossNamePopupFeedbackRepeated", {}},
        {"BossNameInputDefault", {}},
        {"PlayerNameInputDefault", {}},
        {"BuyBossSlotPopupTitle", {}},
        {"BuyBossSlotPopupDescription", {}},
        {"BuyBossSlotPopupConfirmButton", {}},
        {"BuyBossSlotPopupValidationRuby", {}},
        {"CancelSellItemPopupTitle", {}},
        {"CancelSellItemPopupDescription", {}},
        {"CantEquipTooltip", {}},
        {"ClassArcher", {}},
        {"ClassMage", {}},
        {"ClassWarrior", {}},
        {"RaceDragon", {}},
        {"RaceSkeleton", {}},
        {"RaceSquid", {}},
        {"ConfirmBuyInventorySlotPopupTitle", {}},
        {"ConfirmBuyInventorySlotPopupDescription", {"{0}"}},
        {"ConfirmSellAllPopupTitle", {}},
        {"ConfirmSellAllPopupDescription", {"{0}"}},
        {"ConfirmSellPopupTitle", {}},
        {"ConfirmSellPopupDescription", {"{0}"}},
        {"SellItemPopupTitle", {}},
        {"SellItemPopupDescription", {"{0}"}},
        {"CraftInnerIncomplete", {}},
        {"FormatItemIncompleteNameKey", {"{0}", "{1}", "{2}"}},
        {"CraftRecepiePopRequiredBossWarning", {"{0}", "{1}"}},
        {"DeleteBossPopupTitle", {}},
        {"DeleteBossPopupDescription", {}},
        {"EquippedSkinInGear", {}},
        {"EquippedWeaponInvalidTooltip", {}},
        {"FacebookAlreadyAssociatedTitle", {}},
        {"FacebookAlreadyAssociatedDescription", {}},
        {"FacebookConectionButton", {}},
        {"FacebookConectionErrorDescription", {}},
        {"FacebookConectionErrorDescriptionName", {"{0}"}},
        {"FacebookGenericError", {}},
        {"FacebookGenericErrorDescription", {}},
        {"GenericExperience", {}},
        {"GenericMaxLevel", {}},
        {"GoldShopBalloon", {}},
        {"RubyShopBalloon", {}},
        {"IconPopupTitle", {}},
        {"InventoryLimitPopupTitle", {}},
        {"InventoryLimitPopupDescription", {}},
        {"InventoryLimitNotEnoughRuby", {}},
        {"MaxLuckyCharmWarning", {"{0}"}},
        {"NotEnoughLuckyCharmWarning", {}},
        {"NotEnoughTickets", {}},
        {"PlayMapPlaythroughEliteButton", {}},
        {"PlaythroughHasEnded", {"{0}"}},
        {"RepeatedNamePopupTitle", {}},
        {"RepeatedNamePopupDescription", {}},
        {"SkillResetPopupTitle", {}},
        {"SkillResetPopupDescription", {}},
        {"SkillSwitchPopupTitle", {}},
        {"SkillSwitchPopupDescription", {"{0}", "{1}"}},
        {"SkinStatus", {}},
        {"UnavailablePlaythrough", {}},
        {"VisualOnlyTooltip", {}},
        {"WarningBossInfoItemMinLevel", {"{0}"}},
        {"WarningBossInfoItemNotEquipment", {}},
        {"WarningInventoryCantEquip", {"{0}", "{1}"}},
        {"WarningInventoryCantUnnequip", {}},
        {"WarningInventoryFull", {}},
        {"WarningMinLevelRequired", {}},
        {"WarningSkillHaventLearned", {}},
        {"WarningSkinNotAvailable", {}},
        {"WarningGuildInviteReceived", {"{0}"}},
        {"GuildSkillAttack", {}},
        {"GuildSkillDefense", {}},
        {"GuildSkillHealth", {}},
        {"ItemBannerRing", {}},
        {"ItemChestplate", {}},
        {"ItemGauntlets", {}},
        {"ItemGoblinBag", {}},
        {"ItemGreatsword", {}},
        {"ItemGreaves", {}},
        {"ItemHealthPotion", {}},
        {"ItemHeirloomWeapon", {}},
        {"ItemHelm", {}},
        {"ItemJesterBlade", {}},
        {"ItemLongbow", {}},
        {"ItemOrb", {}},
        {"ItemRifle", {}},
        {"ItemSignetRing", {}},
        {"ItemSkullCharm", {}},
        {"ItemSpaulders", {}},
        {"ItemStaff", {}},
        {"ItemSwordAndShield", {}},
        {"ItemTwinCrossbows", {}},
        {"ItemTwinblades", {}},
        {"ItemWandAndTome", {}},
        {"MinionArcherGoblin", {}},
        {"MinionHealerShaman", {}},
        {"MinionMageImp", {}},
        {"MinionTankOgre", {}},
        {"RunePrefixFire2", {}},
        {"RunePrefixFire3", {}},
        {"RunePrefixPoison2", {}},
        {"RunePrefixPoison3", {}},
        {"RunePrefixShadow2", {}},
        {"RunePrefixShadow3", {}},
        {"RunePrefixWater2", {}},
        {"RunePrefixWater3", {}},
        {"SetCarnival", {}},
        {"SetDread", {}},
        {"SetEmber", {}},
        {"SetGuild", {}},
        {"SetTrinkets", {}},
        {"SetVeteran", {}},
        {"TrinketSkullName", {}},
        {"TrinketSkullDesc", {}},
        {"MailTitle", {}},
        {"MailTitleQuantity", {"{0}"}},
        {"MailNoGiftLabel", {}},
        {"MailFrom", {}},
        {"GenericShowTime", {}},
        {"GenericCollect", {}},
        {"GenericDelete", {}},
        {"HiredBossMailSubject", {}},
        {"HiredBossMessageContent", {"{0}", "{1}", "{2}"}},
        {"HiredBossMailSender", {}},
        {"MailGuildInviteSubject", {}},
        {"MailGuildInviteContent", {"{0}", "{1}"}},
        {"MailTutorialSubject", {}},
        {"MailTutorialContent", {}},
        {"MailKeeperSender", {}},
        {"SelectACountryPopupTitle", {}},
        {"GenericNoneUpper", {}},
        {"NoOffersLabel", {}},
        {"OfferDiscountLabel", {"{0}"}},
        {"OfferTimer", {"{0}"}},
        {"OfferTitleLairFounders", {}},
        {"OfferTitleWinterHoard", {}},
        {"TimeDaySuffixKey", {}},
        {"TimeHourSuffixKey", {}},
        {"TimeMinuteSuffixKey", {}},
        {"TimeSecondSuffixKey", {}},
    });
}

// The player name's length messages follow the same split as the boss name's: "{0}" in the short
// one, "{1}" in the long one. The four power-up descriptions each hold one value, while the
// permission, video and leave-level texts are fixed sentences and must hold none.
TEST_F(ShippedTextsTest, ThePermissionSkillBossCreationPowerUpWarningVideoLevelLeaveNameCheckAndRewardKeysHaveTextsWithTheSamePlaceholdersInEveryLanguage) {
    // Several groups here are complete grids. Three races with three classes, each with a title
    // and a description, make 18 class rows, beside two rows for each race. A fourth race with the
    // same classes would need 8 more rows: 2 for itself and 6 for its classes. Location, storage
    // and phone permissions have four rows each: title and message, for denied and for permanently
    // denied.
    ExpectEveryLanguageHolds({
        {"RequestAllPermissionsTitle", {}},
        {"RequestAllPermissionsMessage", {}},
        {"AllPermissionsDeniedTitle", {}},
        {"AllPermissionsDeniedMessage", {}},
        {"PermissionsGrantButton", {}},
        {"PermissionsQuitButton", {}},
        {"LocationPermissionDeniedTitle", {}},
        {"LocationPermissionDeniedMessage", {}},
        {"LocationPermissionPermanentlyDeniedTitle", {}},
        {"LocationPermissionPermanentlyDeniedMessage", {}},
        {"StoragePermissionDeniedTitle", {}},
        {"StoragePermissionDeniedMessage", {}},
        {"StoragePermissionPermanentlyDeniedTitle", {}},
        {"StoragePermissionPermanentlyDeniedMessage", {}},
        {"PhoneCallPermissionDeniedTitle", {}},
        {"PhoneCallPermissionDeniedMessage", {}},
        {"PhoneCallPermissionPermanentlyDeniedTitle", {}},
        {"PhoneCallPermissionPermanentlyDeniedMessage", {}},
        {"BossSkillsMenuLockedButton", {}},
        {"BossSkillsMenuMaxedOutButton", {}},
        {"BossSkillsMenuSwitchButton", {}},
        {"BossSkillsMenuUnlockButton", {}},
        {"BossSkillsMenuUnlockedButton", {}},
        {"BossSkillsMenuUpgradeButton", {}},
        {"CharacterSelectionBaseBuySlotButton", {}},
        {"CharacterSelectionBaseCreateBossButton", {}},
        {"CharacterSelectionRaceDragonkinTitle", {}},
        {"CharacterSelectionRaceDragonkinDescription", {}},
        {"CharacterSelectionRaceUndeadTitle", {}},
        {"CharacterSelectionRaceUndeadDescription", {}},
        {"CharacterSelectionRaceNagaTitle", {}},
        {"CharacterSelectionRaceNagaDescription", {}},
        {"CharacterSelectionClassDragonkinWarriorTitle", {}},
        {"CharacterSelectionClassDragonkinWarriorDescription", {}},
        {"CharacterSelectionClassDragonkinArcherTitle", {}},
        {"CharacterSelectionClassDragonkinArcherDescription", {}},
        {"CharacterSelectionClassDragonkinMageTitle", {}},
        {"CharacterSelectionClassDragonkinMageDescription", {}},
        {"CharacterSelectionClassUndeadWarrionTitle", {}},
        {"CharacterSelectionClassUndeadWarrionDescription", {}},
        {"CharacterSelectionClassUndeadArcherTitle", {}},
        {"CharacterSelectionClassUndeadArcherDescription", {}},
        {"CharacterSelectionClassUndeadMageTitle", {}},
        {"CharacterSelectionClassUndeadMageDescription", {}},
        {"CharacterSelectionClassNagaWarriorTitle", {}},
        {"CharacterSelectionClassNagaWarriorDescription", {}},
        {"CharacterSelectionClassNagaArcherTitle", {}},
        {"CharacterSelectionClassNagaArcherDescription", {}},
        {"CharacterSelectionClassNagaMageTitle", {}},
        {"CharacterSelectionClassNagaMageDescription", {}},
        {"PowerUpLifeDescription", {"{0}"}},
        {"PowerUpPowerDescription", {"{0}"}},
        {"PowerUpLootDescription", {"{0}"}},
        {"PowerUpXPDescription", {"{0}"}},
        {"BoostLootTooltipTitle", {}},
        {"BoostXPTooltipTitle", {}},
        {"NoPotionOrLuckCharmWarningPopupTitle", {}},
        {"NoPotionOrLuckCharmWarningPopupDescription", {}},
        {"NoPotionWarningPopupTitle", {}},
        {"NoPotionWarningPopupDescription", {}},
        {"NoLuckCharmWarningPopupTitle", {}},
        {"NoLuckCharmWarningPopupDescription", {}},
        {"VideoSomethingWrongPopupTitle", {}},
        {"VideoSomethingWrongPopupDescription", {}},
        {"VideoSkippedPopupTitle", {}},
        {"VideoSkippedPopupDescription", {}},
        {"NoVideoAvailablePopupTitle", {}},
        {"NoVideoAvailablePopupDescription", {}},
        {"QuitLevelPopupTitle", {}},
        {"QuitLevelPopupDescription", {}},
        {"RestartLevelPopupTitle", {}},
        {"RestartLevelPopupDescription", {}},
        {"PlayerNamePopupFeedbackInvalidTitle", {}},
        {"PlayerNamePopupFeedbackEmpty", {}},
        {"PlayerNamePopupFeedbackShort", {"{0}"}},
        {"PlayerNamePopupFeedbackLong", {"{1}"}},
        {"PlayerNamePopupFeedbackProfanity", {}},
        {"PlayerNamePopupFeedbackProfanityBalloon", {}},
        {"FacebookLoginError", {}},
        {"FacebookLoginErrorDescription", {}},
        {"BossForHireMessagePopupProfanityTitle", {}},
        {"BossForHireMessagePopupProfanityDescription", {}},
        {"BossForHireMessagePopupProfanityBalloon", {}},
        {"CreateGuildWaningInvalidName", {}},
        {"CreateGuildWaningInvalidDescription", {}},
        {"CreateGuildWaningInvalidNameDescription", {}},
        {"LuckyCharmWarningFullWarning", {}},
        {"RaidRewardPopupCollectFinishRaid", {}},
        {"RaidRewardPopupCollectRewardsButton", {}},
        {"RaidRewardPopupCollectOpenChests", {}},
        {"RaidSucessPopuptTitle", {}},
        {"RaidSucessPopuptDescription", {}},
        {"MinionRewardSinglePlayerTutorialFinishedTitle", {}},
        {"MinionRewardSinglePlayerTutorialFinishedText", {}},
        {"MinionRewardSinglePlayerTutorialUnfinishedTitle", {}},
        {"MinionRewardSinglePlayerTutorialUnfinishedText", {}},
        {"PlaythroughBerserkButton", {}},
        {"PlaythroughHeroicButton", {}},
        {"WorldCup_EventTitle", {"{0}"}},
        {"SpecialEvent_LootIncrease", {"{0}"}},
    });
}

// Keys are looked up as written, and close names are separate rows.
// "CharacterSelectionBaseBuySlotBoss" here is not the "CharacterSelectionBaseBuySlotButton" of the
// list above, so having one in the table says nothing about the other.
TEST_F(ShippedTextsTest, TheSkillTooltipBossSlotCraftButtonFacebookFailureAndDifficultyKeysHaveTextsWithTheSamePlaceholdersInEveryLanguage) {
    // One row of this list takes a value, "WarningDifficultyChanged" with "{0}". The others are
    // labels and fixed sentences, where a placeholder of any number is a failure.
    ExpectEveryLanguageHolds({
        {"BossSkillsMenuCurrentLevel", {}},
        {"BossSkillsMenuNextLevel", {}},
        {"BossSkillsMenuSkillMaxedOut", {}},
        {"BossSkillsMenuSkillNotLearned", {}},
        {"CantSellEquippedItems", {}},
        {"CharacterSelectionBaseBuySlotBoss", {}},
        {"CharacterSelectionBaseLocketSlotBoss", {}},
        {"CharacterSelectionBaseCreateNewBoss", {}},
        {"CharacterSelectionBaseEmptySlotBoss", {}},
        {"CharacterSelectionRaceLocked", {}},
        {"CraftInnerBCraftButton", {}},
        {"CraftInnerSelectButton", {}},
        {"FacebookLoginCancelled", {}},
        {"FacebookLoginTryAgain", {}},
        {"FacebookOperationFailed", {}},
        {"FacebookOperationFailedMultipleAccounts", {}},
        {"FacebookOperationFailedNotAssociated", {}},
        {"GenericSelect", {}},
        {"SkinWeaponNotEqualsRealWeapon", {}},
        {"WarningCraftCantEquip", {}},
        {"WarningDifficultyChanged", {"{0}"}},
    });
}

// The keys some screens build as they run (the elemental week's title is "GuildElementWeekTitle"
// followed by the element's name) and the titles of the popups the roads answer by their title.
TEST_F(ShippedTextsTest, TheRunTimeBuiltElementalWeekTitlesAndThePopupTitlesHaveTextsInEveryLanguage) {
    // A search of the code for a whole title key would not find its use, as the last part is added
    // at run time: "Fire" makes "GuildElementWeekTitleFire". The element names are therefore
    // spelled out here, "Regular" among them. A new element needs a row by hand, since nothing in
    // this test walks the elements.
    ExpectEveryLanguageHolds({
        {"GuildElementWeekTitleRegular", {}},
        {"GuildElementWeekTitleFire", {}},
        {"GuildElementWeekTitlePoison", {}},
        {"GuildElementWeekTitleWater", {}},
        {"GuildElementWeekTitleShadow", {}},
        {"LuckyCharmAmmountPopupTitle", {}},
        {"LuckyCharmAmmountPopupDescription", {}},
        {"RefillLuckyCharmPopupTitle", {}},
        {"DownloadProfileTitle", {}},
        {"DownloadProfileDescription", {}},
        {"GenericConfirmation", {}},
        {"PopupMessageAreYouSure", {}},
    });
}

// These names are used whole, so no row allows a placeholder. Descriptions that do take values are
// in the next test, where a passive's key is its name here followed by "Desc": "PassiveMageFury"
// has its values checked as "PassiveMageFuryDesc".
TEST_F(ShippedTextsTest, TheShippedAlloyBoostBoosterQuestMineralRunePotionGoldPackAndSkillNamesHaveTextsInEveryLanguage) {
    // Each of the four fragment elements has three rows: the name, the plural and the description,
    // 12 in all, and a rune row of its own besides. Keys are not always single words: "Swamp 1" is
    // looked up with its space, and the champions count from "01" with the leading zero.
    ExpectEveryLanguageHolds({
        {"AlloyBastion", {}},
        {"AlloyButcher", {}},
        {"AlloyConqueror", {}},
        {"AlloyFierce", {}},
        {"AlloySavage", {}},
        {"AlloySturdy", {}},
        {"AlloyWanderer", {}},
        {"AlloyWarlord", {}},
        {"BoostXpName", {}},
        {"BoostLootName", {}},
        {"PlaythroughCampaign", {}},
        {"Swamp 1", {}},
        {"Swamp 2", {}},
        {"Swamp Outpost", {}},
        {"Swamp Ambush", {}},
        {"Swamp Throne", {}},
        {"BoosterLevelCommonName", {}},
        {"BoosterShopCommonName", {}},
        {"BoosterShopRareName", {}},
        {"DailyQuestOpenChestTitle", {}},
        {"DailyQuestOpenChestDescription", {}},
        {"DailyQuestCraftTitle", {}},
        {"DailyQuestCraftDescription", {}},
        {"EnhancerGleaming", {}},
        {"EnhancerPolished", {}},
        {"EnhancerRadiant", {}},
        {"FragmentRuneFire", {}},
        {"FragmentRunePoison", {}},
        {"FragmentRuneShadow", {}},
        {"FragmentRuneWater", {}},
        {"FragmentRuneFirePlural", {}},
        {"FragmentRunePoisonPlural", {}},
        {"FragmentRuneShadowPlural", {}},
        {"FragmentRuneWaterPlural", {}},
        {"FragmentRuneFireDesc", {}},
        {"FragmentRunePoisonDesc", {}},
        {"FragmentRuneShadowDesc", {}},
        {"FragmentRuneWaterDesc", {}},
        {"GoldPackSmallName", {}},
        {"GoldPackMediumName", {}},
        {"GoldPackLargeName", {}},
        {"MineralGemSmall", {}},
        {"MineralGemLarge", {}},
        {"MineralGranite2", {}},
        {"MineralGranite3", {}},
        {"MineralJade2", {}},
        {"MineralJade3", {}},
        {"MineralRuby2", {}},
        {"MineralRuby3", {}},
        {"MineralTopaz2", {}},
        {"MineralTopaz3", {}},
        {"PotionSmallName", {}},
        {"PotionLargeName", {}},
        {"RuneFire", {}},
        {"RunePoison", {}},
        {"RuneShadow", {}},
        {"RuneWater", {}},
        {"PassiveArcherFury", {}},
        {"PassiveArcherToughness", {}},
        {"PassiveMageFury", {}},
        {"PassiveMageToughness", {}},
        {"PassiveWarriorFury", {}},
        {"PassiveWarriorToughness", {}},
        {"NpcNameChampion01", {}},
        {"NpcNameChampion02", {}},
        {"NpcNameChampion03", {}},
        {"NpcNameChampion04", {}},
        {"NpcNameChampion05", {}},
        {"PassiveWarriorBattleRage", {}},
        {"PassiveWarriorUnbreakable", {}},
        {"PassiveWarriorConcussion", {}},
        {"PassiveMageSoulSiphon", {}},
        {"PassiveMageArcaneFlow", {}},
        {"PassiveMageWitheringTouch", {}},
        {"PassiveArcherSecondWind", {}},
        {"PassiveArcherCripplingShot", {}},
        {"PassiveArcherSnare", {}},
        {"SkillArcherBasic", {}},
        {"SkillArcherInitial", {}},
        {"SkillArcherSecond", {}},
        {"SkillArcherThird", {}},
        {"SkillMageBasic", {}},
        {"SkillMageInitial", {}},
        {"SkillMageSecond", {}},
        {"SkillMageThird", {}},
        {"SkillWarriorBasic", {}},
        {"SkillWarriorInitial", {}},
        {"SkillWarriorSecond", {}},
        {"SkillWarriorThird", {}},
    });
}

// The number of values differs from skill to skill, so a description can't be copied from one to
// another without checking its row. "PassiveWarriorUnbreakableDesc" takes "{0}" and "{1}",
// "PassiveWarriorConcussionDesc" goes up to "{2}", and "PassiveMageWitheringTouchDesc" and
// "PassiveArcherSecondWindDesc" go up to "{3}".
TEST_F(ShippedTextsTest, TheShippedBoostBoosterPassiveAndActiveSkillDescriptionsHaveTextsWithTheValuesTheirScreensFill) {
    // The active skills' descriptions take no values, unlike the passives'. If one of them is to
    // show a number, its row here has to gain the placeholder along with both languages' texts.
    ExpectEveryLanguageHolds({
        {"BoostXpDescription", {"{0}"}},
        {"BoostLootDescription", {"{0}"}},
        {"BoosterShopCommonDescription", {}},
        {"BoosterShopRareDescription", {}},
        {"PassiveWarriorToughnessDesc", {"{0}", "{1}"}},
        {"PassiveWarriorFuryDesc", {"{0}", "{1}", "{2}"}},
        {"PassiveMageToughnessDesc", {"{0}", "{1}"}},
        {"PassiveMageFuryDesc", {"{0}", "{1}", "{2}"}},
        {"PassiveArcherToughnessDesc", {"{0}", "{1}"}},
        {"PassiveArcherFuryDesc", {"{0}", "{1}", "{2}"}},
        {"PassiveWarriorBattleRageDesc", {"{0}", "{1}", "{2}"}},
        {"PassiveWarriorUnbreakableDesc", {"{0}", "{1}"}},
        {"PassiveWarriorConcussionDesc", {"{0}", "{1}", "{2}"}},
        {"PassiveMageSoulSiphonDesc", {"{0}", "{1}", "{2}"}},
        {"PassiveMageArcaneFlowDesc", {"{0}", "{1}", "{2}"}},
        {"PassiveMageWitheringTouchDesc", {"{0}", "{1}", "{2}", "{3}"}},
        {"PassiveArcherSecondWindDesc", {"{0}", "{1}", "{2}", "{3}"}},
        {"PassiveArcherCripplingShotDesc", {"{0}", "{1}", "{2}"}},
        {"PassiveArcherSnareDesc", {"{0}", "{1}", "{2}"}},
        {"SkillWarriorBasicDesc", {}},
        {"SkillWarriorInitialDesc", {}},
        {"SkillWarriorSecondDesc", {}},
        {"SkillWarriorThirdDesc", {}},
        {"SkillMageBasicDesc", {}},
        {"SkillMageInitialDesc", {}},
        {"SkillMageSecondDesc", {}},
        {"SkillMageThirdDesc", {}},
        {"SkillArcherBasicDesc", {}},
        {"SkillArcherInitialDesc", {}},
        {"SkillArcherSecondDesc", {}},
        {"SkillArcherThirdDesc", {}},
    });
}

// The names the shipped locations, the ranked configuration, the arena's archetypes and the
// playthroughs give by key: the world map's nodes, the level details and the ranked level panel show
// a location's map name, the chest-opening popup's cards an archetype's name.
TEST_F(ShippedTextsTest, TheShippedLocationArchetypeAndPlaythroughNamesHaveTextsInEveryLanguage) {
    // The list is written out and not read from the content, so a new location, archetype or
    // playthrough needs a row here as well as its texts. None of these names takes a value.
    ExpectEveryLanguageHolds({
        {"LOC_SWAMP", {}},
        {"LOC_TUTORIAL", {}},
        {"LOC_RANKED", {}},
        {"ArchetypeArcherKey", {}},
        {"ArchetypeHealerKey", {}},
        {"ArchetypeMageKey", {}},
        {"ArchetypeTankKey", {}},
        {"PlaythroughCrawlingDragon", {}},
        {"PlaythroughFreedomBringer", {}},
        {"PlaythroughGladiator", {}},
    });
}

// The objective lines the level's display and pause panel show for the campaign's conditions: the
// pause panel's row by the condition's text, the display's by its short text, a time condition's
// with its time left.
TEST_F(ShippedTextsTest, TheCampaignsObjectiveLinesHaveTextsWithTheSamePlaceholdersInEveryLanguage) {
    // A number in a key is part of its name and not a value to fill: "OBJ_SURVIVE_10_MIN" and
    // "OBJ_KILL_10" must hold no placeholder. The changing lines are the ones with "{0}", such as
    // "OBJ_SURVIVE_TIME" and "OBJ_PROCESSION_COUNT". "OBJ_PROCESSION" and its counting form are
    // separate rows for this reason, one without a value and one with it.
    ExpectEveryLanguageHolds({
        {"OBJ_KILL_ALL", {}},
        {"OBJ_STAY_ALIVE", {}},
        {"OBJ_SURVIVE_10_MIN", {}},
        {"OBJ_SURVIVE_TIME", {"{0}"}},
        {"OBJ_TRAP_FIRST_HERO", {}},
        {"OBJ_SURVIVE_ENDLESS", {}},
        {"OBJ_KILL_10", {}},
        {"OBJ_HEROES_FELLED", {"{0}"}},
        {"OBJ_ARENA_PIT", {}},
        {"OBJ_PROCESSION", {}},
        {"OBJ_PROCESSION_COUNT", {"{0}"}},
        {"OBJ_PROCESSION_GATE", {}},
        {"OBJ_PROCESSION_ALTAR", {}},
        {"OBJ_TRAP_WAVES_FELLED", {"{0}"}},
    });
}

// The player-against-player screens: the choice screen's way back, the prestige confirmation, the
// card's buff, the refusal of a match, the shop's and chests' labels.
TEST_F(ShippedTextsTest, TheModeScreensKeysHaveTextsWithTheSamePlaceholdersInEveryLanguage) {
    // Singular and plural forms are separate keys, and a pair has to agree on its placeholders, or
    // the choice of form would change which values are shown. "RarityItemSingular" and
    // "RarityItemPlural" both hold "{0}" and "{1}"; the formation and minion words hold none in
    // either form.
    ExpectEveryLanguageHolds({
        {"GenericLeaveBattleWarningTitleKey", {}},
        {"GenericLeaveBattleWarningdDescKey", {}},
        {"PrestigeTitleKey", {}},
        {"PrestigeAreYouSureKey", {}},
        {"GenericMinionBuffFormat", {"{0}"}},
        {"GenericCantPlay", {}},
        {"WarningFullSlots", {}},
        {"WarningNoMinionsEquipped", {}},
        {"NotEnoughSoulstones", {}},
        {"ContainsFormationMinionsAtLeast", {"{0}", "{1}"}},
        {"RarityItemSingular", {"{0}", "{1}"}},
        {"RarityItemPlural", {"{0}", "{1}"}},
        {"ContainsFormationKey", {"{0}"}},
        {"FormatSkipXKey", {"{0}"}},
        {"FormatUnlockXKey", {"{0}"}},
        {"FormatPercentageExtra", {"{0}"}},
        {"CageCooldownReducedWarning", {"{0}", "{1}"}},
        {"WarningAnotherUnlockInProgress", {}},
        {"GenericAndKey", {}},
        {"GenericCollectKey", {}},
        {"GenericOpenKey", {}},
        {"GenericFormationSingularKey", {}},
        {"GenericFormationPluralKey", {}},
        {"GenericMinionSingularKey", {}},
        {"GenericMinionPluralKey", {}},
        {"ShopCageCommon", {}},
        {"ShopCageRare", {}},
        {"ShopCageEpic", {}},
        {"ShopFreeCage", {}},
        {"TimedChestCommon", {}},
        {"TimedChestUncommon", {}},
        {"TimedChestRare", {}},
        {"TimedChestEpic", {}},
    });
}

// Every skill a shipped archetype gives its minions, and every shipped minion passive, has the name and
// description its card's tooltip asks for ("{0}NameKey", "{0}DescKey").
TEST_F(ShippedTextsTest, TheShippedMinionSkillsHaveTooltipNamesAndDescriptionsInEveryLanguage) {
    // Gathers names from both sources below. As a set it merges a skill that several archetypes
    // share, so its two keys are checked once for each language.
    std::set<std::string> skills;
    auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
    ASSERT_NE(essential, nullptr);
    const auto archetypes = essential->ReadJson("ArchetypeCollection");
    ASSERT_TRUE(archetypes) << archetypes.Error;
    // Searches the whole JSON tree, so the skill lists are found at whatever depth an archetype
    // keeps them. It is a std::function because the lambda calls itself by name, which a lambda
    // held in an auto variable can't do. It captures by reference and fills skills as it goes.
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            // An object without this list, or with something other than an array under the name,
            // is passed over. An entry in the list that is not a string makes get throw, which
            // fails the test.
            if (const auto it = j.find("ActiveSkillAssets"); it != j.end() && it->is_array()) {
                for (const auto& name : *it) skills.insert(name.get<std::string>());
            }
            // Goes on into each member, the skill list just read included. Its strings are neither
            // objects nor arrays, so the walk ends there and nothing is added twice.
            for (const auto& [key, value] : j.items()) walk(value);
        } else if (j.is_array()) {
            for (const auto& value : j) walk(value);
        }
    };
    walk(*archetypes.Asset);
    auto mode = Platform::AssetBundle::Open("multiplayer/scriptableobjects/misc");
    ASSERT_NE(mode, nullptr);
    const auto passives = mode->ReadJson("MultiplayerPassiveSkillCollection");
    ASSERT_TRUE(passives) << passives.Error;
    // A passive's keys are built from its sprite name, so that field has to match the texts. at
    // throws if the field or the list is missing, so a renamed field fails the test and is not
    // skipped.
    for (const auto& row : passives.Asset->at("PassiveSkillInfos")) skills.insert(row.at("SpriteName").get<std::string>());
    // With no names the loops below would have nothing to check, and the test would pass without
    // having looked at a text.
    ASSERT_FALSE(skills.empty());
    std::vector<std::string> keys;
    for (const auto& skill : skills) {
        // The name goes in front of a fixed ending: a skill called "Example" asks for
        // "ExampleNameKey" and "ExampleDescKey". Both are needed for one tooltip.
        keys.push_back(skill + "NameKey");
        keys.push_back(skill + "DescKey");
    }
    // The shared check isn't used here because its rows state which placeholders to expect, and
    // the content gives only the skills' names. This loop therefore looks at whether each text
    // exists and is not empty. As there, a missing key ends the test at once, while empty texts
    // are all reported.
    for (const char* language : {"english", "french"}) {
        const auto table = Shipped(language);
        ASSERT_NE(table, nullptr) << language;
        for (const auto& key : keys) {
            const auto found = table->Data.find(key);
            ASSERT_NE(found, table->Data.end()) << language << ": " << key;
            EXPECT_FALSE(found->second.empty()) << language << ": " << key;
        }
    }
}

// The level details choose the raid button's warning by the level and the player's progress.
TEST_F(ShippedTextsTest, TheRaidWarningsTheLevelDetailsChooseHaveTextsInEveryLanguage) {
    // One warning is shown at a time, so a gap in one of the others would be noticed only by a
    // player with the right progress. Listing each of them checks the texts without playing up to
    // that point.
    ExpectEveryLanguageHolds({
        {"WarningRaidUnlocked", {}},
        {"WarningRaidCompleteChapter", {}},
        {"WarningRaidOptionalLevels", {}},
    });
}

// Two keys also stand in earlier lists: "LuckyCharmWarningFullWarning" and "EnergyToolbarFullIn".
// Repeating a key does no harm, but its rows have to agree. If the toolbar's text gained a "{1}",
// both of its rows would need it, or one of the two tests would fail.
TEST_F(ShippedTextsTest, TheLairHomeAndTopBarKeysHaveTextsWithTheSamePlaceholdersInEveryLanguage) {
    ExpectEveryLanguageHolds({
        {"DiscordPopupTitle", {}},
        {"DiscordPopupDescription", {}},
        {"FeedbackPanelTitle", {}},
        {"FeedbackPanelSendButton", {}},
        {"FeedbackPanelThanks", {}},
        {"FeedbackPanelMessage", {}},
        {"GenericEmptyMessage", {}},
        {"CrawlingDragonRewardsTitle", {}},
        {"CrawlingDragonRewardsDescription", {}},
        {"BossRankUpPopupTitle", {}},
        {"BossRankUpPopupDescription", {}},
        {"LuckyCharmWarningFullWarning", {}},
        {"EnergyToolbarFullIn", {"{0}"}},
    });
}

// The units' combat chat lines, as the game's holder loads them from the shipped content: every
// collection applies to some unit and has lines, and every line has its text in every language,
// without placeholders (a chat line formats nothing).
TEST_F(ShippedTextsTest, TheShippedChatLinesApplyToUnitsAndHaveTextsInEveryLanguage) {
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    // The load has to come before Get, which asks the holder for the chat lines by their type. It
    // is fatal, since the checks below would have nothing to read.
    ASSERT_TRUE(holder->LoadAuthored("holder"));
    const auto chat = holder->Get<Corvane::Dialogue::DialogueScriptableObject>();
    ASSERT_NE(chat, nullptr) << "the holder loads the chat lines";
    ASSERT_FALSE(chat->Collections.empty());
    std::vector<Row> rows;
    for (const auto& collection : chat->Collections) {
        // Either way of naming a unit is enough: a Specific other than 0, or a Group other than
        // None. A collection fails when both are left at those values. This and the next two
        // checks are EXPECTs, so one run reports the problems of all the collections.
        EXPECT_TRUE(collection.Specific != 0 || collection.Group != Corvane::Dialogue::UnitGroup::None)
            << "a collection for no unit never speaks";
        // The comparison is strict: a chance of exactly 0 fails, as such a collection would have
        // lines that are never picked.
        EXPECT_GT(collection.Chance, 0.0f);
        EXPECT_FALSE(collection.Messages.empty());
        // The row keeps a pointer into the message string and not a copy. Both loops take their
        // elements by reference so that it points into the loaded collection; a copied element
        // would be gone by the time the rows are checked. The collections must also stay unchanged
        // until the call below returns.
        for (const auto& key : collection.Messages) rows.push_back({key.c_str(), {}});
    }
    // The empty set in each row is what enforces the rule that a chat line holds no placeholders.
    // The rows are in content order, so the first missing key reported is the first one in the
    // collections, in English before French.
    ExpectEveryLanguageHolds(rows);
}

}  // namespace
