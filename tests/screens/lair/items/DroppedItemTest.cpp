/*
 * Drives a dropped-item entry through setup and button clicks, and checks what reaches a recording
 * level selection. The fixture puts that recorder in the current-selection slot before it creates
 * the entry, so a click is seen as recorded level ids, a count of world map openings and a count
 * of callback runs. Setup is also repeated on one entry to show that nothing of the earlier setup
 * remains.
 */
#include "core/registry/ScopedSlot.h"
#include "screens/lair/items/DroppedItem.h"

#include <gtest/gtest.h>

#include <optional>

#include "screens/lair/items/ILevelSelection.h"
#include "screens/lair/items/ItemsFixture.h"

namespace LairTests {
namespace {

using Lair::Items::DroppedItem;
using Lair::Items::ILevelSelection;

class RecordingLevelSelection : public ILevelSelection {
public:
    bool PreChosen = false;
    std::vector<int> Chosen;
    int WorldMapOpened = 0;
    bool HasPreChosenLevel() override { return PreChosen; }
    void SetPreChosenLevel(int levelId) override { Chosen.push_back(levelId); }
    void OpenWorldMap() override { ++WorldMapOpened; }
};

class DroppedItemTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        selectionSlot.emplace(ILevelSelection::Current, &selection);
        entry = Platform::GameObject::Create("Drop")->AddComponent<DroppedItem>();
    }
    void TearDown() override {
        // Emptied before the base teardown; being declared after the recorder, the slot would also
        // be destroyed before it.
        selectionSlot.reset();
        ItemsFixture::TearDown();
    }
    RecordingLevelSelection selection;
    std::optional<Corvane::Util::ScopedSlot<ILevelSelection*>> selectionSlot;
    DroppedItem* entry = nullptr;
    int actions = 0;
};

TEST_F(DroppedItemTest, ALevelEntryPreChoosesItsLevelAndOpensTheWorldMap) {
    entry->Setup("Forest", "MapForest", "LevelOne", [this] { ++actions; }, 0, false, 12);
    entry->OnButtonClick();
    EXPECT_EQ(selection.Chosen, std::vector<int>({12}));
    EXPECT_EQ(selection.WorldMapOpened, 1);
    EXPECT_EQ(actions, 1);
    // With a level already pre-chosen nothing more is chosen.
    selection.PreChosen = true;
    entry->OnButtonClick();
    // Still 1 because 12 remains from the first click; the callback runs regardless, taking
    // actions from 1 to 2.
    EXPECT_EQ(selection.Chosen.size(), 1u);
    EXPECT_EQ(actions, 2);
}

TEST_F(DroppedItemTest, AnEntryReusedForAnOfferForgetsItsLevel) {
    entry->Setup("Forest", "MapForest", "LevelOne", [] {}, 0, false, 12);
    // Passing no level must drop the earlier 12, or the click below would record it.
    entry->Setup("OfferIcon", "OfferTitle", "GenericDroppedOffer", [this] { ++actions; }, 0, false, std::nullopt);
    entry->OnButtonClick();
    EXPECT_TRUE(selection.Chosen.empty());
    EXPECT_EQ(selection.WorldMapOpened, 0);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(entry->SubtitleKey, "GenericDroppedOffer");
}

TEST_F(DroppedItemTest, HeroicAndBerserkLevelsNameTheirButtonInTheSubtitle) {
    entry->Setup("Forest", "MapForest", "Play PlayMapPlaythroughEliteButton", [] {}, 1, false, 3);
    EXPECT_EQ(entry->SubtitleValue, "Play PlaythroughHeroicButton");
    entry->Setup("Forest", "MapForest", "Play PlayMapPlaythroughEliteButton", [] {}, 0, true, 3);
    EXPECT_EQ(entry->SubtitleValue, "Play PlaythroughBerserkButton");
    entry->Setup("Forest", "MapForest", "LevelOne", [] {}, 0, false, 3);
    EXPECT_EQ(entry->SubtitleKey, "LevelOne");
    // The Berserk text set by the previous call must be gone once a plain key is used.
    EXPECT_TRUE(entry->SubtitleValue.empty());
}

}  // namespace
}  // namespace LairTests
