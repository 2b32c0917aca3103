#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meta/offers/OfferClientUtil.h"
#include "ui/news/NewsInfo.h"

namespace POCO {
struct SerializedDateTime;
}
namespace Corvane::Events {
struct TimedEvent;
}

namespace Corvane::News {

using UI::News::NewsInfo;
using UI::News::NewsInfoTriggerType;
using NewsList = std::vector<std::shared_ptr<NewsInfo>>;

// What the lair's news board shows and when it opens by itself: the events page (the elemental week
// and the next timed events), the reports page (the configured reports whose trigger holds now, with
// the offers on sale matched to them), and the two preference keys that make it open itself once per
// guild-tutorial report and once per offer. Times are the server clock's.
class NewsUtil {
public:
    static constexpr std::string_view OFFER_TRIGGER_KEY = "NewsOfferTrigger";
    static constexpr std::string_view GUILD_TUTORIAL_TRIGGER_KEY = "NewsGuildTutTrigger";
    // The playthrough tutorial, whose play shows the Event reports.
    static constexpr int PlaythroughTutorialType = 25;

    // The events page, sorted by start.
    static NewsList GetEvents(int maxTimedEvent);
    // Builds the reports page over the offers on sale and hands it to `callback` (none allowed: the
    // page is still built, which records its offers).
    static void GetActiveReports(const std::function<void(NewsList)>& callback);
    static NewsList FillActiveReportsList(const Offer::OfferClientUtil::OfferList& offers);
    static void CheckAutoOpen(const std::function<void(bool)>& callback);
    // The current state's parent opens the board (LairNews).
    static void OpenState();
    static std::vector<std::string> GetDisplayedOffers();
    static void SetDisplayedOffers(int offerId);
    static void GetElementalEventList(NewsList& list);
    static void GetTimedEventList(NewsList& list, int maxTimedEvent);
    static void AddTimedEventItem(NewsList& list, const Events::TimedEvent& timedEvent);
    // A dated report is shown from its start to its end, both included; a side without a date
    // (year 0) bounds nothing.
    static bool IsInDateRange(const NewsInfo& report, Platform::DateTime now);
    // Reports without a start first, then by start.
    static bool ReportStartsBefore(const NewsInfo& left, const NewsInfo& right);
    // The server record's day, month, year and kind at midnight.
    static Util::SerializedDateTime GetPocoToUtilSerializedDateTime(const POCO::SerializedDateTime& date);
    static std::string EventTypeName(int eventType);
};

}  // namespace Corvane::News
