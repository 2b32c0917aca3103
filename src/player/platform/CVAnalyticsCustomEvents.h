/*
 * Gives callers shared spellings for event names, as compile-time string views that need no
 * definition elsewhere. CVAnalytics sends the texts as they are and, for some event types, splits
 * them at " - ", so both the wording and the spaces around the hyphens are part of the contract. A
 * changed value reaches the services as a different event.
 */
#pragma once

#include <string_view>

namespace Corvane::Analytics {

// The event names (and a few keys) that callers pass to CVAnalytics. The two "... - " values are
// prefixes to which the caller appends a tutorial's name.
class CVAnalyticsCustomEvents {
public:
    CVAnalyticsCustomEvents() = default;

    // The three generic values hold no separator, so each counts as a single part.
    static constexpr std::string_view GENERIC_STEP = "Step";
    static constexpr std::string_view GENERIC_STARTED = "Started";
    static constexpr std::string_view GENERIC_COMPLETED = "Completed";
    static constexpr std::string_view LevelGeneralEvent = "Level - General";
    static constexpr std::string_view LevelStartedEvent = "Level - Started";
    // Sent as a completed or failed progression, a name needs a third part, which the caller has
    // to append, as in "Level - Completed - Hard". As a design event it can be used as it stands.
    static constexpr std::string_view LevelCompletedEvent = "Level - Completed";
    static constexpr std::string_view LevelFailedEvent = "Level - Failed";
    static constexpr std::string_view LevelRevivedEvent = "Level - Revived";
    static constexpr std::string_view TutorialGeneralEvent = "Tutorial - General";
    // The trailing space belongs to the separator: with "Intro" appended the text splits into
    // "Tutorial" and "Intro", whereas without that space it would stay one part.
    static constexpr std::string_view TutorialSpecificEvent = "Tutorial - ";
    static constexpr std::string_view CraftingGeneralEvent = "Crafting - General";
    static constexpr std::string_view BossGeneralEvent = "BossSlot - General";
    static constexpr std::string_view QuestsGeneralEvent = "Quests - General";
    static constexpr std::string_view SkillsGeneralEvent = "Skills - General";
    static constexpr std::string_view MiscGeneralEvent = "Misc - General";
    static constexpr std::string_view ShopGeneralEvent = "Shop - General";
    static constexpr std::string_view FriendsGeneralEvent = "Friends - General";
    static constexpr std::string_view FacebookGeneralEvent = "Facebook - General";
    static constexpr std::string_view AccountLinkGeneralEvent = "Account Link - General";
    static constexpr std::string_view PushNotificationGeneralEvent = "PushNotification - General";
    // CVAnalytics::CheckForAdditionalEvents compares the hard, soft and VIP currency names with
    // literals of its own. A spelling changed here alone still compiles but ends the totals events
    // for that currency. The lucky charm, donation ticket and energy names have no totals.
    static constexpr std::string_view HardCurrencySourceEvent = "HardCurrency - Source";
    static constexpr std::string_view VipPointsSourceEvent = "VipPoints - Source";
    static constexpr std::string_view LuckyCharmSourceEvent = "LuckyCharm - Source";
    static constexpr std::string_view DonationTicketSourceEvent = "DonationTicket - Source";
    static constexpr std::string_view HardCurrencySinkEvent = "HardCurrency - Sink";
    static constexpr std::string_view VipPointsSinkEvent = "VipPoints - Sink";
    static constexpr std::string_view SoftCurrencySourceEvent = "SoftCurrency - Source";
    static constexpr std::string_view SoftCurrencySinkEvent = "SoftCurrency - Sink";
    static constexpr std::string_view DonationTicketSinkEvent = "DonationTicket - Sink";
    static constexpr std::string_view EnergySourceEvent = "Energy - Source";
    static constexpr std::string_view EnergySinkEvent = "Energy - Sink";
    static constexpr std::string_view BusinessErrors = "Errors - Business";
    static constexpr std::string_view CompletedRecipe = "Recipe - Completed";
    static constexpr std::string_view GuildEvent = "Guild - General";
    static constexpr std::string_view PowerUpGeneralEvent = "PowerUp - General";
    static constexpr std::string_view BossForHireGeneralEvent = "BossForHire - General";
    // ClassSkillsPostTutorialEventTracker holds the same text in a constant of its own, so the two
    // have to be changed together.
    static constexpr std::string_view PostSkillsTutorialEvent = "PostTutorial - Skills";
    static constexpr std::string_view DownloadAssetBundleOptionEvent = "DownloadAssetBundle - Option";
    // Spaces alone do not split: the second part is "Option Changed", different from the "Option"
    // of the name above.
    static constexpr std::string_view DownloadAssetBundleOptionChangedEvent = "DownloadAssetBundle - Option Changed";
    static constexpr std::string_view SkippableCutscene = "Skippable Cutscene";
    static constexpr std::string_view OfferGeneral = "Offer - General";
    static constexpr std::string_view MultiplayerMinionDropOnSinglePlayer = "Mult - Minion Drop";
    static constexpr std::string_view MultiplayerTutorialGeneralEvent = "Mult - Tutorial General";
    // Already holds two parts, so the appended tutorial name becomes the third, at index 2.
    static constexpr std::string_view MultiplayerTutorialSpecificEvent = "Mult - Tutorial - ";
    static constexpr std::string_view MultTotalMinionsSkillsUsage = "Mult - Total Skill Usage";
    static constexpr std::string_view MultTotalMinionsClassUsage = "Mult - Total Class Usage";
    static constexpr std::string_view MultTotalMinionsWinRateByLeague = "Mult - Total WinRate By League";
    // Has no separator, so it could not serve as the key of a resource event, which needs two
    // parts.
    static constexpr std::string_view MultAllLeague = "All Leagues";
    // In the three-part shop names the last part tells the kind of purchase. Resource events read
    // only the first part of a name, here "Mult", as the currency.
    static constexpr std::string_view MultShopSoulsStoneConversion = "Mult - Shop - SoulStoneCoversion";
    static constexpr std::string_view MultShopHardCurrencyBought = "Mult - Shop - HardCurrency";
    static constexpr std::string_view MultShopChestBought = "Mult - Shop - Chest";
    static constexpr std::string_view MultShopFreeChestCollected = "Mult - Shop - FreeChest";
    static constexpr std::string_view MultTimedChestHardCurrencySpend = "Mult - TimedChest - HardCurrency";
    static constexpr std::string_view MultTimedChestAdsWatched = "Mult - TimedChest - AdsWatched";
    static constexpr std::string_view MultMaxWinStreak = "Mult - WinStreak";
};

}  // namespace Corvane::Analytics
