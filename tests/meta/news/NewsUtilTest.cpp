// The news board's pages and its own opening: the events page, the reports page with the offers on
// sale, the two preference keys, the event rows' countdowns and the configured reports' asset.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "meta/news/NewsEventItem.h"
#include "meta/news/NewsScriptableObject.h"
#include "meta/news/NewsUtil.h"
#include "meta/offers/OfferCollectionAsset.h"
#include "net/records/base/SerializedDateTime.h"
#include "platform/assets/AssetLoader.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/Format.h"
#include "core/util/TimeUtil.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/model/Player.h"
#include "support/EventCalendarFixture.h"
#include "ui/ITutorialProgress.h"

namespace {

using Corvane::News::NewsInfo;
using Corvane::News::NewsInfoTriggerType;
using Corvane::News::NewsList;
using Corvane::News::NewsUtil;
using Platform::DateTime;

class PlaythroughTutorial final : public Corvane::UI::ITutorialProgress {
public:
    bool Played = false;
    bool HasBeenPlayed(int type) override { return Played && type == 25; }
    bool HasBeenPlayedMultiplayer(int) override { return false; }
};

Corvane::Util::SerializedDateTime Date(DateTime at) { return Corvane::Util::SerializedDateTime::FromDateTime(at); }
const Corvane::Util::SerializedDateTime NoDate{0, 0, 0, 1, 1, 0};

// Keeps the page's order, so comparing the result with a vector checks the sorting as well as the
// choice.
std::vector<std::string> NewsIds(const NewsList& list) {
    std::vector<std::string> ids;
    for (const auto& info : list) ids.push_back(info->Id);
    return ids;
}

// The calendar's world with a player, the offers catalogue, the configured reports and a fresh
// preference store.
class NewsUtilTest : public TestSupport::EventCalendarFixture {
protected:
    // The base fixture goes first, as the lines below use its clock and world. Noon of day 2 is
    // the moment the report dates in the tests are built around.
    void SetUp() override {
        EventCalendarFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        MoveClockTo(Day(2, 12));
        auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        info->PlaythroughConfigs.emplace();
        info->PlaythroughConfigs->push_back(std::make_shared<POCO::Playthrough::PlaythroughConfig>());
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = info;
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        handler->Player = std::make_unique<Corvane::Players::Player>();
        handler->Player->OfferData = std::make_shared<POCO::Offer::OfferData>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        offers = std::make_shared<Corvane::Offer::OfferCollectionAsset>();
        Corvane::Util::Alias::Set<Corvane::Offer::OfferCollectionAsset>(offers);
        config = std::make_shared<Corvane::News::NewsScriptableObject>();
        Corvane::Util::Alias::Set<Corvane::News::NewsScriptableObject>(config);
        tutorialSlot.emplace(Corvane::UI::ITutorialProgress::Current, &tutorial);
    }
    // The handler instance and the playthrough info are static and would otherwise reach into the
    // next test. They are cleared before the base fixture takes down its world.
    void TearDown() override {
        tutorialSlot.reset();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = nullptr;
        EventCalendarFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }

    // Adds the report to the configuration and returns the same object, so a test can check that
    // the page holds it and not a copy. Without dates it is bounded on neither side.
    std::shared_ptr<NewsInfo> Report(const char* id, NewsInfoTriggerType type, Corvane::Util::SerializedDateTime start = NoDate,
                                     Corvane::Util::SerializedDateTime end = NoDate, int offerId = 0) {
        auto report = std::make_shared<NewsInfo>();
        report->Id = id;
        report->Type = type;
        report->StartDate = start;
        report->EndDate = end;
        report->OfferId = offerId;
        report->AssetName = std::string("Template") + id;
        config->Reports.push_back(report);
        return report;
    }
    void PermanentOffer(int id) {
        auto offer = std::make_shared<POCO::Offer::OfferConfig>();
        offer->Id = id;
        offer->AvailabilityType = POCO::Offer::OfferAvailabilityType::Permanent;
        offers->Offers.push_back(offer);
    }
    // The callback has to run exactly once and before GetActiveReports returns: it writes to
    // locals of this method, and a later call would find them gone. Calling this also records the
    // listed offers, which changes what AutoOpen answers next.
    NewsList Reports() {
        NewsList page;
        int calls = 0;
        NewsUtil::GetActiveReports([&](NewsList list) {
            ++calls;
            page = std::move(list);
        });
        EXPECT_EQ(calls, 1);
        return page;
    }
    // Asking is not free of effects: a positive answer for the guild tutorial is stored at once
    // and so given only once, while one for an offer stores nothing.
    bool AutoOpen() {
        int calls = 0;
        bool open = false;
        NewsUtil::CheckAutoOpen([&](bool answer) {
            ++calls;
            open = answer;
        });
        EXPECT_EQ(calls, 1);
        return open;
    }

    Corvane::Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Offer::OfferCollectionAsset> offers;
    std::shared_ptr<Corvane::News::NewsScriptableObject> config;
    // Declared before the slot that points to it, so it is destroyed after the slot.
    PlaythroughTutorial tutorial;
    std::optional<Corvane::Util::ScopedSlot<Corvane::UI::ITutorialProgress*>> tutorialSlot;
};

// Here a count of 0 means no timed events, unlike in GetNextEvents, and leaves the elemental week.
// Asking for 2 therefore gives three entries. At noon of day 0 double loot is running, and it is
// listed along with the experience that follows.
TEST_F(NewsUtilTest, TheEventsPageHoldsTheWeekAndTheNextTimedEventsByStart) {
    LootAndXp();
    MoveClockTo(Day(0, 12));
    const NewsList alone = NewsUtil::GetEvents(0);
    ASSERT_EQ(alone.size(), 1u) << "the elemental week alone";
    EXPECT_EQ(alone[0]->Type, NewsInfoTriggerType::DateRanged);
    // Which element the week has is left open; the test only asks for one of the five.
    const std::vector<std::string> elements{"Regular", "Fire", "Poison", "Water", "Shadow"};
    EXPECT_NE(std::find(elements.begin(), elements.end(), alone[0]->AssetName), elements.end()) << alone[0]->AssetName;
    EXPECT_EQ(alone[0]->Id, Platform::Format::Date(*alone[0]->Start(), "G") + alone[0]->AssetName);

    const NewsList page = NewsUtil::GetEvents(2);
    ASSERT_EQ(page.size(), 3u);
    for (std::size_t i = 1; i < page.size(); ++i) EXPECT_LE(*page[i - 1]->Start(), *page[i]->Start()) << "sorted by start";
    // Looked up by name, since the place of the week among the timed events is not fixed.
    const auto loot = std::find_if(page.begin(), page.end(), [](const auto& e) { return e->AssetName == "DoubleLoot"; });
    ASSERT_NE(loot, page.end());
    EXPECT_EQ((*loot)->Id, "03/10/2027 00:00:00DoubleLoot");
    EXPECT_EQ(*(*loot)->End(), Day(3));
    EXPECT_TRUE((*loot)->Data.has_value());
    const auto xp = std::find_if(page.begin(), page.end(), [](const auto& e) { return e->AssetName == "Xp"; });
    ASSERT_NE(xp, page.end());
    EXPECT_EQ(*(*xp)->Start(), Day(3));
}

// Both ends of a date range are inclusive: a report starting or ending exactly now is shown, while
// one second past its end or before its start hides it. Matching dates are not enough for an event
// report while the tutorial is unplayed, nor for an unknown type.
TEST_F(NewsUtilTest, TheReportsPageFollowsEachTrigger) {
    const DateTime now = Day(2, 12);
    Report("starts-now", NewsInfoTriggerType::DateRanged, Date(now), Date(now.AddDays(1)));
    Report("ends-now", NewsInfoTriggerType::DateRanged, Date(now.AddDays(-1)), Date(now));
    Report("over", NewsInfoTriggerType::DateRanged, Date(now.AddDays(-2)), Date(now.AddSeconds(-1)));
    Report("coming", NewsInfoTriggerType::DateRanged, Date(now.AddSeconds(1)), Date(now.AddDays(1)));
    Report("event", NewsInfoTriggerType::Event, Date(now.AddDays(-1)), Date(now.AddDays(1)));
    Report("guild", NewsInfoTriggerType::FinishedGuildTutorial);
    Report("unknown-type", static_cast<NewsInfoTriggerType>(7), Date(now.AddDays(-1)), Date(now.AddDays(1)));
    // A date of year 0 bounds nothing on its side.
    Report("no-end", NewsInfoTriggerType::DateRanged, Date(now.AddDays(-3)), NoDate);
    Report("no-start", NewsInfoTriggerType::DateRanged, NoDate, Date(now.AddDays(3)));
    Report("no-start-ended", NewsInfoTriggerType::DateRanged, NoDate, Date(now.AddDays(-3)));
    EXPECT_EQ(NewsIds(Reports()), (std::vector<std::string>{"no-start", "no-end", "ends-now", "starts-now"}))
        << "undated first, then by start";

    tutorial.Played = true;
    handler->Player->FinishedGuildTutorial = true;
    // Reports with the same start keep their configured order. Guild and no-start both have none,
    // and guild was added first; ends-now and event both started a day ago, and ends-now was added
    // first.
    EXPECT_EQ(NewsIds(Reports()), (std::vector<std::string>{"guild", "no-start", "no-end", "ends-now", "event", "starts-now"}));
}

TEST_F(NewsUtilTest, OfferReportsListTheirOffersOnSaleAndRecordThem) {
    auto report = Report("offer12", NewsInfoTriggerType::Offer, NoDate, NoDate, 12);
    Report("offer7", NewsInfoTriggerType::Offer, NoDate, NoDate, 7);
    Report("offer99", NewsInfoTriggerType::Offer, NoDate, NoDate, 99);
    PermanentOffer(7);
    PermanentOffer(12);
    EXPECT_TRUE(AutoOpen()) << "an offer with a report not listed yet";
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(NewsUtil::OFFER_TRIGGER_KEY)) << "asking records nothing";

    const NewsList page = Reports();
    EXPECT_EQ(NewsIds(page), (std::vector<std::string>{"offer12", "offer7"})) << "the offer without a sale is left out";
    // Because the entry is the configured object, the offer the page attaches as Data can be read
    // from the test's own pointer below.
    EXPECT_EQ(page[0], report) << "the configured report itself";
    ASSERT_TRUE(report->Data.has_value());
    // The cast must name the exact type stored, a shared pointer to a non-const OfferConfig; any
    // other throws.
    EXPECT_EQ(std::any_cast<std::shared_ptr<POCO::Offer::OfferConfig>>(report->Data)->Id, 12);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(NewsUtil::OFFER_TRIGGER_KEY), "12,7") << "in the order first listed";
    // Offers 12 and 7 are recorded now, and 99 is not on sale, so no new offer is left to open the
    // board for.
    EXPECT_FALSE(AutoOpen());
    Reports();
    EXPECT_EQ(Platform::PlayerPrefs::GetString(NewsUtil::OFFER_TRIGGER_KEY), "12,7") << "listing again changes nothing";

    // The page is still built, and recorded, for a caller without a callback.
    PermanentOffer(99);
    EXPECT_TRUE(AutoOpen());
    NewsUtil::GetActiveReports(nullptr);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(NewsUtil::OFFER_TRIGGER_KEY), "12,7,99");
    EXPECT_FALSE(AutoOpen());
}

// An absent key and an empty text both read as no offers, not as one offer with an empty id.
// Adding 12 appends it to "3,5"; adding 5 changes nothing, as it is already listed.
TEST_F(NewsUtilTest, TheStoredOfferListReadsAsWrittenAndKeepsIts) {
    EXPECT_TRUE(NewsUtil::GetDisplayedOffers().empty()) << "absent";
    Platform::PlayerPrefs::SetString(NewsUtil::OFFER_TRIGGER_KEY, "");
    EXPECT_TRUE(NewsUtil::GetDisplayedOffers().empty()) << "empty";
    Platform::PlayerPrefs::SetString(NewsUtil::OFFER_TRIGGER_KEY, "3,5");
    EXPECT_EQ(NewsUtil::GetDisplayedOffers(), (std::vector<std::string>{"3", "5"}));
    NewsUtil::SetDisplayedOffers(12);
    NewsUtil::SetDisplayedOffers(5);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(NewsUtil::OFFER_TRIGGER_KEY), "3,5,12");
}

TEST_F(NewsUtilTest, AGuildTutorialReportOpensTheBoardOnce) {
    Report("guild", NewsInfoTriggerType::FinishedGuildTutorial);
    Report("offer3", NewsInfoTriggerType::Offer, NoDate, NoDate, 3);
    PermanentOffer(3);
    // With offer 3 already recorded, the offer check answers no, so a positive answer below can
    // only come from the guild tutorial.
    Platform::PlayerPrefs::SetString(NewsUtil::OFFER_TRIGGER_KEY, "3");
    EXPECT_FALSE(AutoOpen()) << "not finished: the offer check, whose offer is recorded";
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(NewsUtil::GUILD_TUTORIAL_TRIGGER_KEY));
    EXPECT_TRUE(NewsIds(Reports()) == (std::vector<std::string>{"offer3"})) << "the guild report is not on the page";

    handler->Player->FinishedGuildTutorial = true;
    // The answer itself writes the key, without the page being built; that is why the same
    // question gets no for an answer two lines on.
    EXPECT_TRUE(AutoOpen());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(NewsUtil::GUILD_TUTORIAL_TRIGGER_KEY), 1);
    EXPECT_FALSE(AutoOpen()) << "once: then the offer check";
    Platform::PlayerPrefs::SetInt(NewsUtil::GUILD_TUTORIAL_TRIGGER_KEY, 5);
    EXPECT_FALSE(AutoOpen()) << "any value but 0 counts as set";
}

// SetData is called once, and only the clock moves after that. The row must choose anew in each
// frame between counting to the start, counting to the end and showing that the event is over.
TEST_F(NewsUtilTest, AnEventRowCountsDownToItsStartOrItsEnd) {
    Platform::GameObject* row = Platform::GameObject::Create("Row");
    auto* item = row->AddComponent<Corvane::News::NewsEventItem>();
    Platform::GameObject* labelObject = Platform::GameObject::Create("Date");
    labelObject->GetTransform().SetParent(&row->GetTransform());
    auto* label = labelObject->AddComponent<Platform::UI::Label>();
    item->EventDateLabel = label;
    auto entry = std::make_shared<NewsInfo>();
    entry->StartDate = Date(Day(2, 12, 1));
    entry->EndDate = Date(Day(2, 12, 3));
    item->SetData(entry);

    // A frame after the clock was set: a sixtieth of a second has gone, and the seconds are floored.
    MoveClockTo(Day(2, 12));
    Step();
    EXPECT_EQ(label->Text(), Corvane::Utils::TimeUtil::GetTimeFormatted(59, "<EventsStart>{0}", true));
    MoveClockTo(Day(2, 12, 2));
    Step();
    EXPECT_EQ(label->Text(), Corvane::Utils::TimeUtil::GetTimeFormatted(59, "<EventsEnd>{0}", true));
    MoveClockTo(Day(2, 12, 4));
    Step();
    EXPECT_EQ(label->Text(), "<WarningEventEnded>{0}");

    // Without a label a row does nothing.
    item->EventDateLabel = {};
    label->SetText("kept");
    Step();
    // The label still exists but is no longer linked to the row, so its text must stay untouched.
    EXPECT_EQ(label->Text(), "kept");
}

TEST_F(NewsUtilTest, TheConfiguredReportsReadWithUndatedSidesAndRejectDatesThatDoNotExist) {
    // Hands the parsed text to the converter as if it had been loaded. The text must be valid
    // JSON, since parse throws otherwise; only its content is under test. The error is overwritten
    // on each call, so it belongs to the latest read.
    const auto read = [](const char* text, std::string& error) {
        auto result = Platform::AssetLoader::Convert<Corvane::News::NewsScriptableObject>(
            Platform::AssetResult<nlohmann::json>::Ok(std::make_shared<nlohmann::json>(nlohmann::json::parse(text))), "NewsConfig");
        error = result.Error;
        return result.Asset;
    };
    std::string error;
    const auto asset = read(R"({"Reports": [
        {"Id": "a", "Type": 1, "OfferId": 12, "AssetName": "OfferNews",
         "StartDate": {"Year": 0, "Month": 1, "Day": 1}, "EndDate": {"Year": 2027, "Month": 3, "Day": 20, "Hour": 10}},
        {"Id": "b", "Type": 9}]})",
                            error);
    ASSERT_NE(asset, nullptr) << error;
    ASSERT_EQ(asset->Reports.size(), 2u);
    EXPECT_EQ(asset->Reports[0]->Type, NewsInfoTriggerType::Offer);
    EXPECT_EQ(asset->Reports[0]->OfferId, 12);
    EXPECT_EQ(asset->Reports[0]->AssetName, "OfferNews");
    EXPECT_FALSE(asset->Reports[0]->Start().has_value());
    // The minutes and seconds left out of the text read as 0.
    EXPECT_EQ(*asset->Reports[0]->End(), DateTime(2027, 3, 20, 10, 0, 0));
    EXPECT_EQ(static_cast<int>(asset->Reports[1]->Type), 9) << "kept, and never shown";
    // One impossible date, the 30th of February, rejects the whole asset and not just the report
    // that holds it.
    EXPECT_EQ(read(R"({"Reports": [{"Id": "c", "StartDate": {"Year": 2027, "Month": 2, "Day": 30}}]})", error), nullptr);
    EXPECT_FALSE(error.empty());
    // A single object in place of the array is rejected too, not taken as a list of one.
    EXPECT_EQ(read(R"({"Reports": {"Id": "d"}})", error), nullptr);
}

// The time of day is dropped, not rounded: 15:30:09 on 7 March becomes 0:00 of the same day,
// although noon has passed.
TEST_F(NewsUtilTest, AServerDateBecomesTheDayAtMidnight) {
    POCO::SerializedDateTime date;
    date.Day = 7;
    date.Month = 3;
    date.Year = 2027;
    date.Hour = 15;
    date.Minutes = 30;
    date.Seconds = 9;
    const Corvane::Util::SerializedDateTime converted = NewsUtil::GetPocoToUtilSerializedDateTime(date);
    EXPECT_EQ(converted.ToDateTime(), DateTime(2027, 3, 7, 0, 0, 0));
}

}  // namespace
