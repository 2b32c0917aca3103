/*
 * Builds the two pages of the news board and decides whether it opens by itself. The events page
 * makes fresh entries from the elemental week and the upcoming timed events; the reports page
 * filters the configured reports by their trigger, matches offers to them, and shares the
 * configured objects instead of copying them. Both pages use the same start order. Building the
 * reports page writes the ids of its offers to the player preferences, and CheckAutoOpen reads
 * them back, so an offer stops opening the board once a page with it has been built.
 */
#include "meta/news/NewsUtil.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "meta/events/ElementalWeekUtil.h"
#include "meta/events/TimedEvent.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/news/ConfigAssetRows.h"
#include "net/records/base/SerializedDateTime.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/Format.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "ui/CVUIState.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::News {

namespace {

Platform::DateTime Now() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    return clock != nullptr ? clock->ServerDateSkewed() : Platform::DateTime();
}

// A miss in the registry asks it to cache the asset and looks once more. If that also finds
// nothing, the static empty list keeps the returned reference valid and callers loop over no
// reports.
const NewsList& Reports() {
    static const NewsList none;
    auto config = Util::Alias::Get<NewsScriptableObject>();
    if (!config) {
        Util::Alias::Cache<NewsScriptableObject>();
        config = Util::Alias::Get<NewsScriptableObject>();
    }
    // The registry keeps the asset alive past this call.
    return config ? config->Reports : none;
}

bool FinishedGuildTutorial() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player != nullptr && handler->Player->FinishedGuildTutorial;
}

bool PlaythroughTutorialPlayed() {
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    return tutorials != nullptr && tutorials->HasBeenPlayed(NewsUtil::PlaythroughTutorialType);
}

std::string DefaultText(Platform::DateTime date) { return Platform::Format::Date(date, "G"); }

bool StartsBefore(const std::shared_ptr<NewsInfo>& left, const std::shared_ptr<NewsInfo>& right) {
    return NewsUtil::ReportStartsBefore(*left, *right);
}

}  // namespace

std::string NewsUtil::EventTypeName(int eventType) {
    switch (static_cast<POCO::Misc::TimedEventType>(eventType)) {
        case POCO::Misc::TimedEventType::DoubleLoot: return "DoubleLoot";
        case POCO::Misc::TimedEventType::SpecialShop: return "SpecialShop";
        case POCO::Misc::TimedEventType::SoftCurrency: return "SoftCurrency";
        case POCO::Misc::TimedEventType::Xp: return "Xp";
        case POCO::Misc::TimedEventType::None: return "None";
    }
    // A number without a case becomes its decimal digits, so the Id and AssetName built from this
    // name are not left blank.
    return std::to_string(eventType);
}

NewsList NewsUtil::GetEvents(int maxTimedEvent) {
    NewsList list;
    GetElementalEventList(list);
    GetTimedEventList(list, maxTimedEvent);
    // Stability matters when starts are equal: the elemental entry was added first, so it stays
    // ahead of a timed event that begins at the same moment.
    std::stable_sort(list.begin(), list.end(), StartsBefore);
    return list;
}

void NewsUtil::GetElementalEventList(NewsList& list) {
    const Platform::DateTime now = Now();
    const POCO::EquipmentElement element = Events::ElementalWeekUtil::GetCurrentWeekElement(now);
    const Platform::DateTime start = Events::ElementalWeekUtil::GetStartDate(now);
    auto entry = std::make_shared<NewsInfo>();
    // The Id is derived from the start and the element alone, so repeated calls give the same Id
    // for the same week although the entry object is new each time.
    entry->Id = DefaultText(start) + Events::ElementalWeekUtil::ElementName(element);
    entry->Type = NewsInfoTriggerType::DateRanged;
    entry->StartDate = Util::SerializedDateTime::FromDateTime(start);
    entry->EndDate = Util::SerializedDateTime::FromDateTime(Events::ElementalWeekUtil::GetEndDate(now));
    entry->AssetName = Events::ElementalWeekUtil::ElementName(element);
    entry->Data = element;
    list.push_back(std::move(entry));
}

void NewsUtil::GetTimedEventList(NewsList& list, int maxTimedEvent) {
    if (maxTimedEvent <= 0) return;
    for (const Events::TimedEvent& timedEvent : Events::TimedEventUtil::GetUpcomingEvents(Now(), maxTimedEvent)) {
        AddTimedEventItem(list, timedEvent);
    }
}

void NewsUtil::AddTimedEventItem(NewsList& list, const Events::TimedEvent& timedEvent) {
    const std::string type = EventTypeName(static_cast<int>(timedEvent.EventType));
    auto entry = std::make_shared<NewsInfo>();
    entry->Id = DefaultText(timedEvent.StartDateTime) + type;
    entry->Type = NewsInfoTriggerType::DateRanged;
    entry->StartDate = Util::SerializedDateTime::FromDateTime(timedEvent.StartDateTime);
    entry->EndDate = Util::SerializedDateTime::FromDateTime(timedEvent.EndDateTime);
    entry->AssetName = type;
    entry->Data = timedEvent;
    list.push_back(std::move(entry));
}

// A side that has a year but does not convert to a time hides the report instead of leaving that
// side open. With a start of 10:00 and an end of 12:00, both 10:00 and 12:00 are in range and
// 12:01 is not.
bool NewsUtil::IsInDateRange(const NewsInfo& report, Platform::DateTime now) {
    if (report.StartDate.Year != 0) {
        const auto start = report.Start();
        if (!start || now < *start) return false;
    }
    if (report.EndDate.Year != 0) {
        const auto end = report.End();
        if (!end || *end < now) return false;
    }
    return true;
}

// Three groups keep this a strict weak ordering, which std::stable_sort requires: no start year, a
// start that converts, a start that does not convert. Within the first and last group both
// directions answer false, so those reports count as equal and keep their order. Starts of 5 May,
// none and 3 May sort to none, 3 May, 5 May.
bool NewsUtil::ReportStartsBefore(const NewsInfo& left, const NewsInfo& right) {
    const bool leftUndated = left.StartDate.Year == 0;
    const bool rightUndated = right.StartDate.Year == 0;
    if (leftUndated || rightUndated) return leftUndated && !rightUndated;
    const auto leftStart = left.Start();
    const auto rightStart = right.Start();
    if (!leftStart || !rightStart) return leftStart.has_value() && !rightStart.has_value();
    return *leftStart < *rightStart;
}

// Works on the configured NewsInfo objects themselves: the offer put into Data stays on the shared
// report after the page is gone, until a later match replaces it.
NewsList NewsUtil::FillActiveReportsList(const Offer::OfferClientUtil::OfferList& offers) {
    const Platform::DateTime now = Now();
    NewsList page;
    for (const auto& report : Reports()) {
        if (!report) continue;
        switch (report->Type) {
            case NewsInfoTriggerType::Offer:
                for (const auto& offer : offers) {
                    if (!offer || offer->Id != report->OfferId) continue;
                    report->Data = offer;
                    page.push_back(report);
                    // Recorded when the page is built, not when a row is seen; from here on
                    // CheckAutoOpen no longer opens the board for this offer.
                    SetDisplayedOffers(offer->Id);
                }
                break;
            case NewsInfoTriggerType::FinishedGuildTutorial:
                if (FinishedGuildTutorial()) page.push_back(report);
                break;
            case NewsInfoTriggerType::Event:
                // An Event report needs the tutorial played and then also its dates, hence the
                // fall into the next case.
                if (!PlaythroughTutorialPlayed()) break;
                [[fallthrough]];
            case NewsInfoTriggerType::DateRanged:
                if (IsInDateRange(*report, now)) page.push_back(report);
                break;
            default:
                break;
        }
    }
    std::stable_sort(page.begin(), page.end(), StartsBefore);
    return page;
}

void NewsUtil::GetActiveReports(const std::function<void(NewsList)>& callback) {
    Offer::OfferClientUtil::GetAllAvailableOffersOrdered([callback](Offer::OfferClientUtil::OfferList offers) {
        NewsList page = FillActiveReportsList(offers);
        if (callback) callback(std::move(page));
    });
}

// The guild report goes first: its flag is stored before the callback runs, and offers are left
// for the next call. The offer path only reads the recorded ids; they are written when the reports
// page is built, so until then a new offer keeps answering true.
void NewsUtil::CheckAutoOpen(const std::function<void(bool)>& callback) {
    const bool guildShown = Platform::PlayerPrefs::GetInt(GUILD_TUTORIAL_TRIGGER_KEY, 0) != 0;
    const auto& reports = Reports();
    const bool guildReport = std::any_of(reports.begin(), reports.end(), [](const auto& report) {
        return report && report->Type == NewsInfoTriggerType::FinishedGuildTutorial;
    });
    if (guildReport && FinishedGuildTutorial() && !guildShown) {
        Platform::PlayerPrefs::SetInt(GUILD_TUTORIAL_TRIGGER_KEY, 1);
        if (callback) callback(true);
        return;
    }
    Offer::OfferClientUtil::GetAllAvailableOffersOrdered([callback](Offer::OfferClientUtil::OfferList offers) {
        const std::vector<std::string> shown = GetDisplayedOffers();
        bool open = false;
        for (const auto& report : Reports()) {
            if (!report || report->Type != NewsInfoTriggerType::Offer) continue;
            for (const auto& offer : offers) {
                if (!offer || offer->Id != report->OfferId) continue;
                if (std::find(shown.begin(), shown.end(), std::to_string(offer->Id)) == shown.end()) open = true;
                if (open) break;
            }
            if (open) break;
        }
        if (callback) callback(open);
    });
}

void NewsUtil::OpenState() {
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
    if (parent == nullptr) {
        Platform::Debug::LogError("NewsUtil: no parent of the current UI state to open the news board from");
        return;
    }
    parent->OpenSubstate(UI::CVUIPanelType::LairNews);
}

std::vector<std::string> NewsUtil::GetDisplayedOffers() {
    const std::string stored = Platform::PlayerPrefs::GetString(OFFER_TRIGGER_KEY, "");
    std::vector<std::string> ids;
    // Without this return the loop below would yield one empty id for an empty preference.
    if (stored.empty()) return ids;
    std::size_t from = 0;
    for (;;) {
        // For "12,7" the first pass finds the comma at 2 and takes "12"; then from is 3, no comma
        // is left, and the rest, "7", ends the loop.
        const std::size_t comma = stored.find(',', from);
        ids.push_back(stored.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return ids;
}

// Rewrites the whole list because the preference is a single string: "12,7" with 30 becomes
// "12,7,30", and adding 7 again returns without writing.
void NewsUtil::SetDisplayedOffers(int offerId) {
    std::vector<std::string> ids = GetDisplayedOffers();
    const std::string id = std::to_string(offerId);
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) joined += ',';
        joined += ids[i];
    }
    Platform::PlayerPrefs::SetString(OFFER_TRIGGER_KEY, joined);
}

Util::SerializedDateTime NewsUtil::GetPocoToUtilSerializedDateTime(const POCO::SerializedDateTime& date) {
    // Hour, Minutes and Seconds of the source are not carried over, so two records that differ
    // only in time of day convert alike.
    Util::SerializedDateTime converted;
    converted.Day = date.Day;
    converted.Month = date.Month;
    converted.Year = date.Year;
    converted.Kind = date.Kind;
    return converted;
}

}  // namespace Corvane::News
