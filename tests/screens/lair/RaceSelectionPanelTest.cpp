/*
 * Walks the race panel through its catalogue and checks the texts, the arrows and the race handed
 * to the creation scene. The panel shows a race by index, SelectButton() passes the shown race to
 * the creation handler, and the arrows ask the race camera to turn.
 */
#include "screens/lair/RaceSelectionPanel.h"

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "items/catalogues/RaceCollectionAsset.h"
#include "platform/engine/GameObject.h"
#include "screens/lair/LairFixture.h"

namespace LairTests {
namespace {

using Units::UnitRace;

class RaceSelectionPanelTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        auto races = std::make_shared<Units::RaceCollectionAsset>();
        // The catalogue order gives the panel's indices: Dragon 0, Skeleton 1, Squid 2 and Special
        // 3, the last being the locked one.
        for (UnitRace race : {UnitRace::Dragon, UnitRace::Skeleton, UnitRace::Squid, UnitRace::Special}) {
            Units::RaceInfos info;
            info.Race = race;
            races->Races.push_back(info);
        }
        Util::Alias::Set<Units::RaceCollectionAsset>(races);
        // This is a raw static pointer to a member of the fixture, so TearDown has to clear it
        // before that member goes.
        Lair::ISelectionCamera::RaceCamera = &camera;
        scene = Platform::GameObject::Create("Creation")->AddComponent<Units::Items::CharacterCreationHandler>();
        panel = Platform::GameObject::Create("Races")->AddComponent<Lair::RaceSelectionPanel>();
        Step();
    }
    void TearDown() override {
        Lair::ISelectionCamera::RaceCamera = nullptr;
        Util::Alias::Set<Units::RaceCollectionAsset>(nullptr);
        LairFixture::TearDown();
    }
    Units::Items::CharacterCreationHandler* scene = nullptr;
    Lair::RaceSelectionPanel* panel = nullptr;
};

TEST_F(RaceSelectionPanelTest, TheFirstThreeRacesCanBeChosenAndTheRestAreLocked) {
    struct Row {
        int index;
        const char* nameKey;
        const char* buttonKey;
        bool left, right;
        UnitRace chosen;
    };
    // The rows depend on their order. Row 3 keeps both the name and the chosen race that row 2
    // left, so it cannot be run alone or moved.
    const Row rows[] = {
        {0, "CharacterSelectionRaceDragonkinTitle", "GenericSelect", false, true, UnitRace::Dragon},
        {1, "CharacterSelectionRaceUndeadTitle", "GenericSelect", true, true, UnitRace::Skeleton},
        {2, "CharacterSelectionRaceNagaTitle", "GenericSelect", true, true, UnitRace::Squid},
        // The locked race leaves the texts of the race before it.
        {3, "CharacterSelectionRaceNagaTitle", "CharacterSelectionRaceLocked", true, false, UnitRace::Squid},
    };
    for (const auto& row : rows) {
        panel->SelectBoss(row.index, false);
        EXPECT_EQ(panel->RaceNameKey, row.nameKey) << row.index;
        EXPECT_EQ(panel->SelectButtonKey, row.buttonKey) << row.index;
        EXPECT_EQ(panel->LeftArrowEnabled, row.left) << row.index;
        EXPECT_EQ(panel->RightArrowEnabled, row.right) << row.index;
        // Pressed on the locked race as well: the press is ignored and the scene keeps Squid.
        panel->SelectButton();
        EXPECT_EQ(scene->SelectedRace, row.chosen) << row.index;
    }
    // Four races give the indices 0 to 3, so 4 and -1 are refused and race 3 stays shown.
    panel->SelectBoss(4, false);
    panel->SelectBoss(-1, false);
    EXPECT_EQ(panel->Shown(), 3);
    panel->LeftNavButton();
    // The left arrow asks for 3 - 1 = 2. It is the only turn recorded, which also shows that the
    // SelectBoss calls with false never turned the camera.
    EXPECT_EQ(camera.Turns, std::vector<int>{2});
}

}  // namespace
}  // namespace LairTests
