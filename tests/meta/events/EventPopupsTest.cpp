// The event popups' dated pictures: the list built from the timed event templates and the hand-set
// entries, the dynamic shop's entries, and the server date as the asset's date.

#include <gtest/gtest.h>

#include <memory>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/events/EventCollectionAsset.h"
#include "meta/events/EventPopupUtil.h"
#include "meta/events/EventPopupsAsset.h"
#include "meta/shop/DynamicShopSettingsAsset.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Events::EventPopupInfo;
using Corvane::Events::EventPopupsAsset;
using Type = POCO::Misc::TimedEventType;

// Puts an event collection into a config holder and makes that holder the one behind Alias, which
// is where the popups asset finds the timed event templates. Each test starts with an empty
// collection.
class EventPopupsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        collection = std::make_shared<Corvane::Events::EventCollectionAsset>();
        // The holder and the fixture share this collection, so templates added later by a test are
        // seen without registering it again.
        holder->Set<Corvane::Events::EventCollectionAsset>(collection);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Alias is shared by the whole process; without this the next test would start with this
        // test's holder and settings.
        Corvane::Util::Alias::Release();
    }
    // Only the type is set. The dates keep their defaults, which is why the ids expected from
    // templates start with 01/01/0001.
    void Template(Type type) {
        Corvane::Events::TimedEvent event;
        event.EventType = type;
        collection->List.push_back(event);
    }
    static EventPopupInfo HandSet(const char* id, const char* texture = "") {
        EventPopupInfo e;
        e.Id = id;
        e.Texture = texture;
        return e;
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    std::shared_ptr<Corvane::Events::EventCollectionAsset> collection;
};

TEST_F(EventPopupsTest, HandSetEntriesEndSortedByTheirIds) {
    EventPopupsAsset popups;
    popups.ManuallySetEventPopups = std::vector<EventPopupInfo>{HandSet("b", "Winter"), HandSet("a")};
    // Left over from an earlier build of the list; it must vanish, since GetAllEvents replaces the
    // list and does not append to it.
    popups.EventPopups = {HandSet("stale")};
    popups.GetAllEvents();
    ASSERT_EQ(popups.EventPopups.size(), 2u) << "the built list starts afresh";
    EXPECT_EQ(popups.EventPopups[0].Id, "a");
    EXPECT_EQ(popups.EventPopups[1].Id, "b");
    EXPECT_EQ(popups.EventPopups[1].Texture, "Winter");
    // An absent or empty hand-set list adds nothing.
    for (auto handSet : {std::optional<std::vector<EventPopupInfo>>{}, std::optional<std::vector<EventPopupInfo>>{std::vector<EventPopupInfo>{}}}) {
        popups.ManuallySetEventPopups = handSet;
        popups.GetAllEvents();
        EXPECT_TRUE(popups.EventPopups.empty());
    }
}

TEST_F(EventPopupsTest, ATemplateTakesThePictureNamedAfterItsTypeElseNone) {
    Template(Type::SoftCurrency);
    Template(Type::Xp);
    EventPopupsAsset popups;
    // There is no picture for Xp, so that entry gets an empty name, and DoubleLoot has a picture
    // but no template, so it gets no entry at all.
    popups.PopupTextures = {"DoubleLoot", "SoftCurrency"};
    popups.GetAllEvents();
    ASSERT_EQ(popups.EventPopups.size(), 2u);
    // The templates' dates are never set: their ids are the default date's text and the type's name.
    EXPECT_EQ(popups.EventPopups[0].Id, "01/01/0001 00:00:00SoftCurrency");
    EXPECT_EQ(popups.EventPopups[0].Texture, "SoftCurrency");
    EXPECT_EQ(popups.EventPopups[1].Id, "01/01/0001 00:00:00Xp");
    EXPECT_EQ(popups.EventPopups[1].Texture, "");
}

TEST_F(EventPopupsTest, TheDynamicShopsEventsAreListedOnlyWhenAskedFor) {
    auto settings = std::make_shared<Corvane::Shop::DynamicShopSettingsAsset>();
    auto& event = settings->Events.emplace_back();
    event.ShopReferencesAssetName = "WinterShop";
    // The hour is there to show two things: the id is built from the day alone, as 2026-12-03,
    // while the entry's own start date keeps the 10.
    event.StartDate = Corvane::Util::SerializedDateTime::FromDateTime(Platform::DateTime(2026, 12, 3, 10, 0, 0));
    event.EndDate = Corvane::Util::SerializedDateTime::FromDateTime(Platform::DateTime(2026, 12, 9));
    Corvane::Util::Alias::Set<Corvane::Shop::DynamicShopSettingsAsset>(settings);
    EventPopupsAsset popups;
    popups.PopupTextures = {"WinterShop"};
    // The settings are already registered at this point, so the empty result shows that
    // GetAllEvents leaves the shop out by design of the two calls, not for lack of data.
    popups.GetAllEvents();
    EXPECT_TRUE(popups.EventPopups.empty());
    popups.GetShopEventList();
    ASSERT_EQ(popups.EventPopups.size(), 1u);
    EXPECT_EQ(popups.EventPopups[0].Id, "2026-12-03WinterShop");
    EXPECT_EQ(popups.EventPopups[0].Texture, "WinterShop");
    EXPECT_EQ(popups.EventPopups[0].StartDate.Hour, 10);
    EXPECT_EQ(popups.EventPopups[0].EndDate.Day, 9);
}

// 18:30:15 on 24 December 2026 must come out as midnight of the same day, still marked as UTC.
TEST_F(EventPopupsTest, AServerDateKeepsItsDayAndKindAndLosesItsTime) {
    POCO::SerializedDateTime server;
    server.Day = 24;
    server.Month = 12;
    server.Year = 2026;
    server.Kind = Platform::DateTimeKind::Utc;
    server.Hour = 18;
    server.Minutes = 30;
    server.Seconds = 15;
    const auto date = EventPopupsAsset::GetPocoToUtilSerializedDateTime(server);
    EXPECT_EQ(date.ToDateTime(), Platform::DateTime(2026, 12, 24, 0, 0, 0, Platform::DateTimeKind::Utc));
    // Checked separately, so that a lost kind is reported even if comparing two dates looks only
    // at their time.
    EXPECT_EQ(date.Kind, Platform::DateTimeKind::Utc);
}

TEST_F(EventPopupsTest, ThePictureServiceNamesNone) { EXPECT_FALSE(Corvane::Events::EventPopupUtil::GetPopupTexture().has_value()); }

}  // namespace
