/*
 * Describes a whole push notification: its texts, target platforms, recipients, sounds, icons,
 * timing and delivery options. It extends OneSignalNotificationModel, so a record starts with the
 * inherited Id, Type and DeliveryDate and goes on with its own fields from key 3. Most fields are
 * optional-looking values that start empty, false or 0, and the struct itself does not check that
 * they fit together. Whoever fills one in has to keep the platform flags, recipient lists and
 * per-platform settings consistent.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "net/records/quests_stats/OneSignalNotificationModel.h"
#include "net/records/quests_stats/OneSignalTagItem.h"
#include "platform/time/DateTime.h"

namespace POCO::OneSignal {

// A complete notification-creation record of the push-notification service; only its formatters make one.
// Data holds values of any kind, keyed in ascending order.
struct OneSignalCreateNotificationModel : OneSignalNotificationModel {
    Wire::Text AppId;
    // Contents and Headings map a string key to a text, so one notification can carry several
    // variants of its body and title, such as one per language.
    Wire::Dictionary<std::string, Wire::Text> Contents;
    Wire::Dictionary<std::string, Wire::Text> Headings;
    // The ten platform flags are independent, so several can be set together; a fresh record has
    // them all false.
    bool IsIos = false;
    bool IsAndroid = false;
    bool IsWp = false;
    bool IsWpWns = false;
    bool IsAdm = false;
    bool IsChrome = false;
    bool IsChromeWeb = false;
    bool IsFirefox = false;
    bool IsSafari = false;
    bool IsAnyWeb = false;
    // Segments address groups of users, with one list to include and one to leave out.
    Wire::List<Wire::Text> IncludedSegments;
    Wire::List<Wire::Text> ExcludedSegments;
    // The lists from here to IncludeChromeWebRegIds address single recipients, each list with its
    // own kind of identifier. They share one type, so an identifier put in the wrong list would
    // compile.
    Wire::List<Wire::Text> IncludePlayerIds;
    Wire::List<Wire::Text> IncludeIosTokens;
    Wire::List<Wire::Text> IncludeAndroidRegIds;
    Wire::List<Wire::Text> IncludeWpUris;
    Wire::List<Wire::Text> IncludeWpWnsUris;
    Wire::List<Wire::Text> IncludeAmazonRegIds;
    Wire::List<Wire::Text> IncludeChromeRegIds;
    Wire::List<Wire::Text> IncludeChromeWebRegIds;
    // A list of app ids, separate from the single AppId under key 3.
    Wire::List<Wire::Text> AppIds;
    // Tag entries are shared pointers and can be null, unlike the text entries in the lists above.
    Wire::List<std::shared_ptr<OneSignalTagItem>> Tags;
    Wire::Text IosBadgeType;
    // Read this together with IosBadgeType, which tells the service how to apply the number.
    std::int32_t IosBadgeCount = 0;
    Wire::Text CollapseId;
    // Sounds are set per platform, so a change for one leaves the other four as they were.
    Wire::Text IosSound;
    Wire::Text AndroidSound;
    Wire::Text AdmSound;
    Wire::Text WpSound;
    Wire::Text WpWnsSound;
    // Both keys and values are PrimitiveValue here, whereas the other dictionaries in this struct
    // map strings to text.
    Wire::Dictionary<Wire::PrimitiveValue, Wire::PrimitiveValue> Data;
    // Each button is a small dictionary of named texts, and the list around it keeps the buttons
    // in order. WebButtons has the same shape but its own key.
    Wire::List<Wire::Dictionary<std::string, Wire::Text>> Buttons;
    Wire::List<Wire::Dictionary<std::string, Wire::Text>> WebButtons;
    // SmallIcon, LargeIcon and BigPicture carry no platform prefix; the Adm and Chrome fields
    // below hold their own images.
    Wire::Text SmallIcon;
    Wire::Text LargeIcon;
    Wire::Text BigPicture;
    Wire::Text AdmSmallIcon;
    Wire::Text AdmLargeIcon;
    Wire::Text AdmBigPicture;
    Wire::Text ChromeIcon;
    Wire::Text ChromeBigPicure;
    Wire::Text ChromeWebIcon;
    Wire::Text FirefoxIcon;
    Wire::Text Url;
    // A point in time, distinct from the inherited DeliveryDate under key 2.
    Platform::DateTime SendAfter;
    Wire::Text DelayedOption;
    // A time of day held as text, not as a DateTime like SendAfter.
    Wire::Text DeliveryTimeOfDay;
    Wire::Text AndroidLedColor;
    Wire::Text AndroidAccentColor;
    // An integer that starts at 0, so a record left alone still carries a definite visibility
    // value.
    std::int32_t AndroidVisibility = 0;
    Wire::Text AndroidGroup;
    bool ContentAvailable = false;
    bool AmazonBackgroundData = false;
    bool TemplateId = false;
    Wire::Text AdmGroup;
    // Exactly one pair of texts, unlike Contents, which can hold any number of entries.
    std::pair<Wire::Text, Wire::Text> AndroidGroupMessage;
    // TimeToLive and Priority both start at 0, which the record cannot tell apart from a zero set
    // on purpose.
    std::int32_t TimeToLive = 0;
    std::int32_t Priority = 0;
    Wire::Text IosCategory;

    // Passing the base table first brings in keys 0 to 2, and the 62 entries below take 3 to 64. A
    // new field here would be 65. A fourth key in OneSignalNotificationModel would need a number
    // other than 3, because AppId already holds it.
    static constexpr auto WireKeys = Wire::Keys<OneSignalCreateNotificationModel>(OneSignalNotificationModel::WireKeys,
        Wire::Key<3>(&OneSignalCreateNotificationModel::AppId, "AppId"),
        Wire::Key<4>(&OneSignalCreateNotificationModel::Contents, "Contents"),
        Wire::Key<5>(&OneSignalCreateNotificationModel::Headings, "Headings"),
        Wire::Key<6>(&OneSignalCreateNotificationModel::IsIos, "IsIos"),
        Wire::Key<7>(&OneSignalCreateNotificationModel::IsAndroid, "IsAndroid"),
        Wire::Key<8>(&OneSignalCreateNotificationModel::IsWp, "IsWp"),
        Wire::Key<9>(&OneSignalCreateNotificationModel::IsWpWns, "IsWpWns"),
        Wire::Key<10>(&OneSignalCreateNotificationModel::IsAdm, "IsAdm"),
        Wire::Key<11>(&OneSignalCreateNotificationModel::IsChrome, "IsChrome"),
        Wire::Key<12>(&OneSignalCreateNotificationModel::IsChromeWeb, "IsChromeWeb"),
        Wire::Key<13>(&OneSignalCreateNotificationModel::IsFirefox, "IsFirefox"),
        Wire::Key<14>(&OneSignalCreateNotificationModel::IsSafari, "IsSafari"),
        Wire::Key<15>(&OneSignalCreateNotificationModel::IsAnyWeb, "IsAnyWeb"),
        Wire::Key<16>(&OneSignalCreateNotificationModel::IncludedSegments, "IncludedSegments"),
        Wire::Key<17>(&OneSignalCreateNotificationModel::ExcludedSegments, "ExcludedSegments"),
        Wire::Key<18>(&OneSignalCreateNotificationModel::IncludePlayerIds, "IncludePlayerIds"),
        Wire::Key<19>(&OneSignalCreateNotificationModel::IncludeIosTokens, "IncludeIosTokens"),
        Wire::Key<20>(&OneSignalCreateNotificationModel::IncludeAndroidRegIds, "IncludeAndroidRegIds"),
        Wire::Key<21>(&OneSignalCreateNotificationModel::IncludeWpUris, "IncludeWpUris"),
        Wire::Key<22>(&OneSignalCreateNotificationModel::IncludeWpWnsUris, "IncludeWpWnsUris"),
        Wire::Key<23>(&OneSignalCreateNotificationModel::IncludeAmazonRegIds, "IncludeAmazonRegIds"),
        Wire::Key<24>(&OneSignalCreateNotificationModel::IncludeChromeRegIds, "IncludeChromeRegIds"),
        Wire::Key<25>(&OneSignalCreateNotificationModel::IncludeChromeWebRegIds, "IncludeChromeWebRegIds"),
        Wire::Key<26>(&OneSignalCreateNotificationModel::AppIds, "AppIds"),
        Wire::Key<27>(&OneSignalCreateNotificationModel::Tags, "Tags"),
        Wire::Key<28>(&OneSignalCreateNotificationModel::IosBadgeType, "IosBadgeType"),
        Wire::Key<29>(&OneSignalCreateNotificationModel::IosBadgeCount, "IosBadgeCount"),
        Wire::Key<30>(&OneSignalCreateNotificationModel::CollapseId, "CollapseId"),
        Wire::Key<31>(&OneSignalCreateNotificationModel::IosSound, "IosSound"),
        Wire::Key<32>(&OneSignalCreateNotificationModel::AndroidSound, "AndroidSound"),
        Wire::Key<33>(&OneSignalCreateNotificationModel::AdmSound, "AdmSound"),
        Wire::Key<34>(&OneSignalCreateNotificationModel::WpSound, "WpSound"),
        Wire::Key<35>(&OneSignalCreateNotificationModel::WpWnsSound, "WpWnsSound"),
        Wire::Key<36>(&OneSignalCreateNotificationModel::Data, "Data"),
        Wire::Key<37>(&OneSignalCreateNotificationModel::Buttons, "Buttons"),
        Wire::Key<38>(&OneSignalCreateNotificationModel::WebButtons, "WebButtons"),
        Wire::Key<39>(&OneSignalCreateNotificationModel::SmallIcon, "SmallIcon"),
        Wire::Key<40>(&OneSignalCreateNotificationModel::LargeIcon, "LargeIcon"),
        Wire::Key<41>(&OneSignalCreateNotificationModel::BigPicture, "BigPicture"),
        Wire::Key<42>(&OneSignalCreateNotificationModel::AdmSmallIcon, "AdmSmallIcon"),
        Wire::Key<43>(&OneSignalCreateNotificationModel::AdmLargeIcon, "AdmLargeIcon"),
        Wire::Key<44>(&OneSignalCreateNotificationModel::AdmBigPicture, "AdmBigPicture"),
        Wire::Key<45>(&OneSignalCreateNotificationModel::ChromeIcon, "ChromeIcon"),
        Wire::Key<46>(&OneSignalCreateNotificationModel::ChromeBigPicure, "ChromeBigPicure"),
        Wire::Key<47>(&OneSignalCreateNotificationModel::ChromeWebIcon, "ChromeWebIcon"),
        Wire::Key<48>(&OneSignalCreateNotificationModel::FirefoxIcon, "FirefoxIcon"),
        Wire::Key<49>(&OneSignalCreateNotificationModel::Url, "Url"),
        Wire::Key<50>(&OneSignalCreateNotificationModel::SendAfter, "SendAfter"),
        Wire::Key<51>(&OneSignalCreateNotificationModel::DelayedOption, "DelayedOption"),
        Wire::Key<52>(&OneSignalCreateNotificationModel::DeliveryTimeOfDay, "DeliveryTimeOfDay"),
        Wire::Key<53>(&OneSignalCreateNotificationModel::AndroidLedColor, "AndroidLedColor"),
        Wire::Key<54>(&OneSignalCreateNotificationModel::AndroidAccentColor, "AndroidAccentColor"),
        Wire::Key<55>(&OneSignalCreateNotificationModel::AndroidVisibility, "AndroidVisibility"),
        Wire::Key<56>(&OneSignalCreateNotificationModel::AndroidGroup, "AndroidGroup"),
        Wire::Key<57>(&OneSignalCreateNotificationModel::ContentAvailable, "ContentAvailable"),
        Wire::Key<58>(&OneSignalCreateNotificationModel::AmazonBackgroundData, "AmazonBackgroundData"),
        Wire::Key<59>(&OneSignalCreateNotificationModel::TemplateId, "TemplateId"),
        Wire::Key<60>(&OneSignalCreateNotificationModel::AdmGroup, "AdmGroup"),
        Wire::Key<61>(&OneSignalCreateNotificationModel::AndroidGroupMessage, "AndroidGroupMessage"),
        Wire::Key<62>(&OneSignalCreateNotificationModel::TimeToLive, "TimeToLive"),
        Wire::Key<63>(&OneSignalCreateNotificationModel::Priority, "Priority"),
        Wire::Key<64>(&OneSignalCreateNotificationModel::IosCategory, "IosCategory"));
};

using OneSignalCreateNotificationModelFormatter = Wire::Formatter<OneSignalCreateNotificationModel>;

}  // namespace POCO::OneSignal
