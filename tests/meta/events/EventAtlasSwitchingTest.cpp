// The lair's themed look: which entry of the events settings is current, and how the registered
// sprites follow its atlas.

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "meta/events/EventUtil.h"
#include "meta/events/EventsSettingsAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Sprite.h"
#include "support/EventCalendarFixture.h"
#include "ui/widgets/AtlasSwitchComponent.h"

namespace {

using Corvane::Events::EventData;
using Corvane::Events::EventUtil;
using Corvane::Events::EventsSettingsAsset;
using Corvane::UI::AtlasSwitchComponent;
using Corvane::Util::SerializedDateTime;

class EventAtlasSwitchingTest : public TestSupport::EventCalendarFixture {
protected:
    void SetUp() override {
        EventCalendarFixture::SetUp();
        EventUtil::Release();
        settings = std::make_shared<EventsSettingsAsset>();
        Corvane::Util::Alias::Set<EventsSettingsAsset>(settings);
    }
    void TearDown() override {
        EventUtil::Release();
        EventCalendarFixture::TearDown();
    }
    // An entry from day `from` to day `to` (its end excluded) with an atlas of the sprites given.
    EventData& Entry(const char* atlas, int from, int to, std::vector<Corvane::Events::EventAtlasSprite> sprites = {},
                     int playthrough = 0) {
        EventData& e = settings->Events.emplace_back();
        e.Atlas = Corvane::Events::EventAtlas{atlas, std::move(sprites)};
        e.StartDate = SerializedDateTime::FromDateTime(Day(from));
        e.EndDate = SerializedDateTime::FromDateTime(Day(to));
        e.PlaythroughIndex = playthrough;
        return e;
    }
    static std::string CurrentAtlas() {
        const auto atlas = EventUtil::GetCurrentEventAtlas();
        return atlas ? atlas->Name : std::string("none");
    }
    // A sprite "Banner" of the default atlas, 100 by 40, registered while enabled.
    AtlasSwitchComponent* Switching(bool snap = true, bool transparent = false, const char* spriteName = "Banner") {
        Platform::GameObject* go = Platform::GameObject::Create("Banner");
        go->SetActive(false);
        auto* sprite = go->AddComponent<Platform::UI::Sprite>();
        sprite->AtlasName = "Default";
        sprite->SpriteName = spriteName;
        sprite->SetWidth(100);
        sprite->SetHeight(40);
        auto* component = go->AddComponent<AtlasSwitchComponent>();
        component->Sprite = sprite;
        component->Snap = snap;
        component->DefaultTransparent = transparent;
        return component;
    }

    std::shared_ptr<EventsSettingsAsset> settings;
};

TEST_F(EventAtlasSwitchingTest, TheLastEntryInItsDatesIsCurrentItsEndExcluded) {
    Entry("Winter", 0, 10);
    Entry("Feast", 3, 5);
    Entry("Tied", 0, 10, {}, 2);
    const struct {
        Platform::DateTime now;
        const char* current;
    } cases[] = {
        {Day(-1, 23), "none"},
        {Day(0), "Winter"},
        {Day(3), "Feast"},      // both in their dates: the later one
        {Day(4, 23), "Feast"},
        {Day(5), "Winter"},     // the feast's end excluded
        {Day(10), "none"},
    };
    for (const auto& c : cases) {
        MoveClockTo(c.now);
        EXPECT_EQ(CurrentAtlas(), c.current) << "day " << c.now.Day() << " " << c.now.Hour() << "h";
    }
    // The playthrough-tied entry counts only while its playthrough is available (no player: never),
    // whatever its dates.
    MoveClockTo(Day(1));
    settings->Events.erase(settings->Events.begin(), settings->Events.begin() + 2);
    EXPECT_EQ(CurrentAtlas(), "none");
}

TEST_F(EventAtlasSwitchingTest, ARegisteredSpriteTakesTheEventAtlasOnlyWhereItHoldsTheSprite) {
    MoveClockTo(Day(1));
    Entry("Winter", 0, 10, {{"Banner", 512, 160}});
    const struct {
        const char* name;
        bool snap;
        bool transparent;
        const char* spriteName;
        const char* atlasAfter;
        int widthAfter;
        int heightAfter;
    } cases[] = {
        {"snap", true, false, "Banner", "Winter", 512, 160},
        {"no snap", false, false, "Banner", "Winter", 100, 40},
        {"transparent with snap keeps its atlas, takes the size", true, true, "Banner", "Default", 512, 160},
        {"a sprite the atlas lacks keeps atlas and size", true, false, "Other", "Default", 100, 40},
    };
    for (const auto& c : cases) {
        AtlasSwitchComponent* component = Switching(c.snap, c.transparent, c.spriteName);
        EventUtil::AddAtlasSwithComponent(component);
        const Platform::UI::Sprite* sprite = component->Sprite.Get();
        EXPECT_EQ(sprite->AtlasName, c.atlasAfter) << c.name;
        EXPECT_EQ(sprite->Width(), c.widthAfter) << c.name;
        EXPECT_EQ(sprite->Height(), c.heightAfter) << c.name;
        EventUtil::RemoveAtlasSwithComponent(component);
    }
    EXPECT_EQ(EventUtil::RegisteredCount(), 0u);
}

TEST_F(EventAtlasSwitchingTest, TheLairsUpdateSwitchesEveryRegisteredSpriteOnceAnEventBegins) {
    Entry("Winter", 2, 10, {{"Banner", 512, 160}});
    MoveClockTo(Day(1));
    AtlasSwitchComponent* first = Switching();
    AtlasSwitchComponent* second = Switching(false);
    EventUtil::AddAtlasSwithComponent(first);
    EventUtil::AddAtlasSwithComponent(second);
    EXPECT_EQ(first->Sprite->AtlasName, "Default") << "no event yet";
    MoveClockTo(Day(2));
    EventUtil::UpdateLairAtlasCurrentEvent();
    EXPECT_EQ(first->Sprite->AtlasName, "Winter");
    EXPECT_EQ(first->Sprite->Width(), 512);
    EXPECT_EQ(second->Sprite->AtlasName, "Winter");
    EXPECT_EQ(second->Sprite->Width(), 100);
}

TEST_F(EventAtlasSwitchingTest, AMissingComponentIsRefusedAndADestroyedOneIsForgotten) {
    Entry("Winter", 0, 10, {{"Banner", 512, 160}});
    MoveClockTo(Day(1));
    Platform::LogSink::Clear();
    EventUtil::AddAtlasSwithComponent(nullptr);
    EventUtil::RemoveAtlasSwithComponent(nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "Try to add AtlasSwitchComponent null in EventUtil!"));
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "Try to remove AtlasSwitchComponent null in EventUtil!"));
    EXPECT_EQ(EventUtil::RegisteredCount(), 0u);

    AtlasSwitchComponent* gone = Switching();
    EventUtil::AddAtlasSwithComponent(gone);
    AtlasSwitchComponent* kept = Switching();
    EventUtil::AddAtlasSwithComponent(kept);
    kept->Sprite->AtlasName = "Default";
    // Destroyed without leaving the list (no keeper was installed to hear its disabling).
    Platform::Object::Destroy(gone->GetGameObject());
    Step();
    EventUtil::UpdateLairAtlasCurrentEvent();
    EXPECT_EQ(EventUtil::RegisteredCount(), 1u);
    EXPECT_EQ(kept->Sprite->AtlasName, "Winter");
}

TEST_F(EventAtlasSwitchingTest, TheSettingsReadTheirEntriesAndRefuseAWrongField) {
    const auto read = nlohmann::json::parse(R"({"Events": [{"Atlas": {"Name": "Winter", "Sprites": [{"Name": "Banner", "Width": 512,
        "Height": 160}]}, "PlaythroughIndex": 0, "StartDate": {"Year": 2026, "Month": 12, "Day": 1}, "EndDate": {"Year": 2027,
        "Month": 3, "Day": 1}}, {"PlaythroughIndex": 2}]})").get<EventsSettingsAsset>();
    ASSERT_EQ(read.Events.size(), 2u);
    ASSERT_TRUE(read.Events[0].Atlas.has_value());
    EXPECT_EQ(read.Events[0].Atlas->Name, "Winter");
    ASSERT_NE(read.Events[0].Atlas->Find("Banner"), nullptr);
    EXPECT_EQ(read.Events[0].Atlas->Find("Banner")->Height, 160);
    EXPECT_EQ(read.Events[0].EndDate.ToDateTime(), Platform::DateTime(2027, 3, 1));
    EXPECT_FALSE(read.Events[1].Atlas.has_value());
    EXPECT_EQ(read.Events[1].PlaythroughIndex, 2);
    EXPECT_THROW(nlohmann::json::parse(R"({"Events": [{"PlaythroughIndex": "two"}]})").get<EventsSettingsAsset>(), nlohmann::json::exception);
}

}  // namespace
