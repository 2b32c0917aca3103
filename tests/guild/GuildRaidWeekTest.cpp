// The guild raid's elemental week on its screens: the progress display reads the guild's raid points
// and has the week's title dressed each time it refreshes, and the week's loot shows the rune
// fragment of the week's element; without the elemental week neither is dressed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "guild/GuildRaidProgressionEndLevelComponent.h"
#include "guild/GuildRaidWeekLoot.h"
#include "guild/IGuildElementalWeek.h"
#include "net/records/guild/GuildModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace {

using Corvane::Guild::GuildRaidProgressionEndLevelComponent;
using Corvane::Guild::GuildRaidWeekLoot;

// Records the titles it was asked to dress and names the week's element.
class RecordingWeek final : public Corvane::Guild::IGuildElementalWeek {
public:
    // Stores the pointer the references hold, not a copy of the sprite, so a test can check by
    // identity which background was passed.
    void SetElementalWeekInfo(const Corvane::Events::ElementalWeekTitleReferences& references) override {
        dressed.push_back(references.ElementalBackground.Get());
    }
    std::string CurrentWeekElementName() const override { return element; }

    // One entry per call, in call order, so the size counts the refreshes. The sprites are not
    // owned here.
    std::vector<const Platform::UI::Sprite*> dressed;
    // Ends up as the middle part of the rune sprite's name; tests change it to move the week on.
    std::string element = "Fire";
};

class GuildRaidWeekTest : public ::testing::Test {
protected:
    // Runs after the test body, when any slot local to the test has already been destroyed. The
    // tests never destroy the objects they create, so cleanup is left to this reset.
    void TearDown() override { Platform::Engine::Reset(); }

    // Kept in the fixture because the slot takes its address: it outlives the slot local to the
    // test body, and the teardown too.
    RecordingWeek week;
};

TEST_F(GuildRaidWeekTest, TheProgressReadsTheRaidPointsAndDressesTheWeeksTitleAtEachRefresh) {
    Corvane::Util::ScopedSlot<Corvane::Guild::IGuildElementalWeek*> installed(Corvane::Guild::IGuildElementalWeek::Current, &week);
    Platform::GameObject* display = Platform::GameObject::Create("RaidProgress");
    auto* progress = display->AddComponent<GuildRaidProgressionEndLevelComponent>();
    auto* background = display->AddComponent<Platform::UI::Sprite>();
    // Must be assigned before Setup, since Setup already dresses the title once and that call is
    // the one checked as dressed[0].
    progress->ElementalWeekReferences.ElementalBackground = background;
    auto guild = std::make_shared<POCO::Guild::GuildModel>();
    guild->CurrentRaidPoints = 20;
    progress->Setup(guild);
    EXPECT_EQ(progress->ShownRaidPoints(), 20);
    // Stops the test here if nothing was recorded, so the index below never reads an empty vector.
    ASSERT_EQ(week.dressed.size(), 1u);
    EXPECT_EQ(week.dressed[0], background) << "the display's own title is dressed";
    progress->UpdateElementalInfo();
    EXPECT_EQ(week.dressed.size(), 2u);
    progress->Setup(nullptr);
    EXPECT_EQ(progress->ShownRaidPoints(), 0) << "no guild, no points";
}

TEST_F(GuildRaidWeekTest, TheWeeksLootShowsTheRuneFragmentOfTheWeeksElementAsItShows) {
    Corvane::Util::ScopedSlot<Corvane::Guild::IGuildElementalWeek*> installed(Corvane::Guild::IGuildElementalWeek::Current, &week);
    Platform::GameObject* holder = Platform::GameObject::Create("WeekLoot");
    // Switched off before the component is added, so the sprite and the element can both be set
    // first. Activation alone then has to fill in the name: "Water" gives "Rune-Water-Fragment".
    holder->SetActive(false);
    auto* loot = holder->AddComponent<GuildRaidWeekLoot>();
    loot->RuneSprite = holder->AddComponent<Platform::UI::Sprite>();
    week.element = "Water";
    holder->SetActive(true);
    EXPECT_EQ(loot->RuneSprite->SpriteName, "Rune-Water-Fragment");
    week.element = "Fire";
    // With the holder already active, the direct call rebuilds the name from the element as it is
    // now.
    loot->SetupElementalRunesItens();
    EXPECT_EQ(loot->RuneSprite->SpriteName, "Rune-Fire-Fragment");
}

TEST_F(GuildRaidWeekTest, WithoutTheElementalWeekNothingIsDressed) {
    Platform::GameObject* holder = Platform::GameObject::Create("WeekLoot");
    auto* loot = holder->AddComponent<GuildRaidWeekLoot>();
    loot->RuneSprite = holder->AddComponent<Platform::UI::Sprite>();
    // A starting name that no element produced, so any rewrite by the call below would show.
    loot->RuneSprite->SpriteName = "Rune-Regular-Fragment";
    loot->SetupElementalRunesItens();
    EXPECT_EQ(loot->RuneSprite->SpriteName, "Rune-Regular-Fragment");
    auto* progress = holder->AddComponent<GuildRaidProgressionEndLevelComponent>();
    progress->Setup(nullptr);
    EXPECT_TRUE(week.dressed.empty());
}

}  // namespace
