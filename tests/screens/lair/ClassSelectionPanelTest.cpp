/*
 * Covers the creation of a boss: choosing a class, naming the boss, sending one request and
 * placing the answered boss in the player's list. The race and slot come from the creation scene,
 * the class from the pedestal picked and the name from the separate name panel, whose confirmation
 * leads back to the class panel. Since these objects live independently, several tests destroy the
 * class panel halfway and check that later confirmations, answers and presses do nothing. The pure
 * rules for the default spec, the list position and the carried potion are also checked through
 * static functions.
 */
#include "screens/lair/ClassSelectionPanel.h"

#include <gtest/gtest.h>

#include "items/bosses/CharacterCreationHandler.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "screens/lair/ClassSelectionPopup.h"
#include "screens/lair/BossNames.h"
#include "screens/lair/CharacterSelectionNameInputPanel.h"
#include "screens/lair/ClassUtil.h"
#include "screens/lair/LairFixture.h"

namespace LairTests {
namespace {

using Lair::CharacterSelectionNameInputPanel;
using Lair::ClassSelectionPanel;
using Units::UnitClassNew;
using Units::UnitRace;
using Units::UnitSpec;

// The spec depends on race and class together: a Mage gets Spec1, Spec2 or Spec3 depending on the
// race. If either the race or the class is None, the result is None as well.
TEST(ClassUtilTest, ANewBossTakesTheSpecOfItsRaceAndClass) {
    struct Row {
        UnitRace race;
        UnitClassNew unitClass;
        UnitSpec specialisation;
    };
    const Row rows[] = {
        {UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3},   {UnitRace::Dragon, UnitClassNew::Archer, UnitSpec::Spec3},
        {UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1},      {UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::Spec1},
        {UnitRace::Skeleton, UnitClassNew::Archer, UnitSpec::Spec1},  {UnitRace::Skeleton, UnitClassNew::Mage, UnitSpec::Spec2},
        {UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2},    {UnitRace::Squid, UnitClassNew::Archer, UnitSpec::Spec2},
        {UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec3},       {UnitRace::None, UnitClassNew::Mage, UnitSpec::None},
        {UnitRace::Skeleton, UnitClassNew::None, UnitSpec::None},
    };
    for (const auto& row : rows) {
        Units::UnitType type;
        type.Race = row.race;
        type.Class = row.unitClass;
        EXPECT_EQ(Lair::ClassUtil::GetDefaultUnitSpec(type), row.specialisation)
            << "race " << static_cast<int>(row.race) << " class " << static_cast<int>(row.unitClass);
    }
}

// Builds the three cooperating objects anew for each test. The members are plain pointers, so a
// test that destroys the panel must not use it afterwards.
class ClassSelectionPanelTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        auto* root = Platform::GameObject::Create("Creation");
        scene = root->AddComponent<Units::Items::CharacterCreationHandler>();
        names = Platform::GameObject::Create("Names")->AddComponent<CharacterSelectionNameInputPanel>();
        panel = Platform::GameObject::Create("Classes")->AddComponent<ClassSelectionPanel>();
        // The name panel is linked before the first step, so the class panel already has it when
        // it starts.
        panel->NamePanel = names;
        Step();
    }

    Units::Items::CharacterCreationHandler* scene = nullptr;
    CharacterSelectionNameInputPanel* names = nullptr;
    ClassSelectionPanel* panel = nullptr;
};

TEST_F(ClassSelectionPanelTest, ThePedestalsShowTheSelectedRacesClassTexts) {
    struct Row {
        UnitRace race;
        const char* warriorTitle;
        const char* mageDescription;
    };
    // The order of the rows matters. Special has no texts of its own and is expected to keep those
    // of Squid, so it has to follow the Squid row directly.
    const Row rows[] = {
        {UnitRace::Dragon, "CharacterSelectionClassDragonkinWarriorTitle", "CharacterSelectionClassDragonkinMageDescription"},
        {UnitRace::Skeleton, "CharacterSelectionClassUndeadWarrionTitle", "CharacterSelectionClassUndeadMageDescription"},
        {UnitRace::Squid, "CharacterSelectionClassNagaWarriorTitle", "CharacterSelectionClassNagaMageDescription"},
        // A race without classes leaves the texts of the last one.
        {UnitRace::Special, "CharacterSelectionClassNagaWarriorTitle", "CharacterSelectionClassNagaMageDescription"},
    };
    for (const auto& row : rows) {
        // The panel reads the race from the scene when it opens, so the race must be set before
        // StartOpeningPanel.
        scene->SelectedRace = row.race;
        panel->StartOpeningPanel();
        EXPECT_EQ(panel->ClassNameKeys[0], row.warriorTitle) << static_cast<int>(row.race);
        EXPECT_EQ(panel->ClassDescriptionKeys[2], row.mageDescription) << static_cast<int>(row.race);
    }
    // Wrapping the expected text in std::string makes this a comparison of contents and not of
    // addresses.
    EXPECT_EQ(ClassSelectionPanel::KeysOf(UnitRace::Squid)->Titles[1], std::string("CharacterSelectionClassNagaArcherTitle"));
}

// Each further pick replaces the earlier one instead of adding a second subscription to the name
// panel. The third pick, Mage, is the one sent, and Skeleton with Mage gives Spec2 as in the table
// of default specs.
TEST_F(ClassSelectionPanelTest, RepeatedClassPicksConfirmOnceWithOneAddBoss) {
    scene->SelectedRace = UnitRace::Skeleton;
    scene->SelectedSlot = 1;
    panel->SelectFirstClass();
    panel->SelectSecondClass();
    panel->SelectThirdClass();
    names->OnChange("  Gorath");
    names->Confirm();
    ASSERT_EQ(server.Count("add_boss"), 1);
    const auto& call = server.Calls[0];
    EXPECT_EQ(call.Name, "Gorath") << "leading blanks are dropped while typing";
    EXPECT_EQ(call.Type.Race, UnitRace::Skeleton);
    EXPECT_EQ(call.Type.Class, UnitClassNew::Mage);
    EXPECT_EQ(call.Type.Spec, UnitSpec::Spec2);
    EXPECT_EQ(call.Type.Controller, Units::UnitController::Player);
    names->Confirm();
    EXPECT_EQ(server.Count("add_boss"), 1) << "the popup is no longer subscribed after its answer";
}

TEST_F(ClassSelectionPanelTest, TheAnswersBossTakesItsSlotInsideTheListElseIsAppended) {
    struct Row {
        int slots;
        int slotIndex;
        std::size_t size;
        std::size_t at;
    };
    // An index inside the list replaces that entry, so three slots stay three. An index outside it
    // appends without padding: with two entries and slot 5 the boss lands at index 2 and the size
    // becomes 3, not 6.
    const Row rows[] = {{3, 1, 3, 1}, {0, 0, 1, 0}, {2, 5, 3, 2}};
    for (const auto& row : rows) {
        std::vector<std::shared_ptr<BossInformation>> bosses(static_cast<std::size_t>(row.slots));
        auto boss = Boss(9, "New");
        ClassSelectionPanel::PlaceBoss(bosses, boss, row.slotIndex);
        ASSERT_EQ(bosses.size(), row.size) << "slot " << row.slotIndex;
        EXPECT_EQ(bosses[row.at], boss) << "slot " << row.slotIndex;
    }
}

// The second CreateBoss call falls into the first one's request and is dropped. Until the answer
// arrives, slot 1 stays null.
TEST_F(ClassSelectionPanelTest, TheBossExistsOnlyAfterTheAnswerAndOneRequestAtATime) {
    scene->SelectedRace = UnitRace::Dragon;
    player.UnlockedBossSlots = 2;
    player.Bosses = {Boss(1, "A"), nullptr};
    panel->CreateBoss("Vex", 1, UnitClassNew::Warrior);
    panel->CreateBoss("Vex", 1, UnitClassNew::Warrior);
    ASSERT_EQ(server.Count("add_boss"), 1);
    EXPECT_EQ(player.Bosses[1], nullptr);
    auto answer = Boss(77, "Vex", UnitRace::Dragon);
    bool created = false;
    auto onCreated = [&created](bool value) { created = value; };
    // Registering after the request is early enough, because the event is raised by the answer.
    panel->OnCreateBoss.Register(&onCreated);
    ASSERT_TRUE(server.AnswerLastBoss(answer));
    // The very object from the answer is stored, not a copy, and it also becomes the current boss.
    EXPECT_EQ(player.Bosses[1], answer);
    EXPECT_EQ(player.CurrentBoss(), answer.get());
    EXPECT_TRUE(created);
    EXPECT_FALSE(panel->RequestInFlight());
}

TEST_F(ClassSelectionPanelTest, ANamePopupOutlivingThePanelCallsNothing) {
    panel->SelectFirstClass();
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    // A name that would be accepted, so the missing server call is due to the destroyed panel and
    // not to a rejected name.
    names->OnChange("Gorath");
    names->Confirm();
    EXPECT_TRUE(server.Calls.empty());
}

// The answer is refused and the list stays empty, because placing the boss is the panel's work and
// the panel is gone.
TEST_F(ClassSelectionPanelTest, AnAddBossAnsweredAfterThePanelIsGoneReachesNothing) {
    panel->CreateBoss("Vex", 0, UnitClassNew::Warrior);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_FALSE(server.AnswerLastBoss(Boss(5, "Vex")));
    EXPECT_TRUE(player.Bosses.empty());
}

// Accepted names have 3 to 20 characters. Duplicates are compared with case, so "grim" is free
// while "Grim" is taken. Trailing blanks do not make a name new: "Grim  " is long enough but is
// still rejected.
TEST_F(ClassSelectionPanelTest, NamesAreMeasuredInCharactersAndDuplicatesAreExact) {
    player.Bosses = {Boss(1, "Grim")};
    struct Row {
        const char* typed;
        bool accepted;
    };
    const Row rows[] = {
        {"ab", false},
        {"abc", true},
        {"abcdefghijklmnopqrst", true},
        {"abcdefghijklmnopqrstu", false},
        // Twenty characters of two bytes each: forty bytes, still twenty characters.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         true},
        {"Grim", false},
        {"grim", true},
        {"Grim  ", false},
    };
    for (const auto& row : rows) {
        int confirmed = 0;
        auto onConfirm = [&confirmed] { ++confirmed; };
        names->OnConfirm.Register(&onConfirm);
        names->OnChange(row.typed);
        names->Confirm();
        // The callable lives for one pass of the loop. It has to be removed before the pass ends,
        // or the event would keep the address of a dead object.
        names->OnConfirm.Unregister(&onConfirm);
        // Comparing with exactly 1 means that an accepted name confirmed twice would fail too.
        EXPECT_EQ(confirmed == 1, row.accepted) << "\"" << row.typed << "\"";
    }
    EXPECT_TRUE(Lair::BossNames::IsTaken(&player, "Grim")) << "a boss's own name is taken too";
}

}  // namespace
}  // namespace LairTests

namespace LairTests {
namespace {

// The class tooltips: held pedestals fade their tooltip in with the tooltip sound; a release fades it
// out and hides it 0.2 s later, unless a new press came meanwhile.
TEST_F(ClassSelectionPanelTest, AHeldPedestalShowsItsTooltipUntilReleased) {
    // The pedestal below is never given a panel and reaches one by itself, so the fixture's panel
    // is removed first and leaves Classes2 as the one to be found.
    Platform::Object::Destroy(panel->GetGameObject());
    auto* classes = Platform::GameObject::Create("Classes2")->AddComponent<ClassSelectionPanel>();
    std::vector<Platform::UI::Sprite*> tips;
    for (int i = 0; i < 3; ++i) {
        auto* tip = Platform::GameObject::Create("Tooltip" + std::to_string(i))->AddComponent<Platform::UI::Sprite>();
        // Starts the tooltips fully visible, so the check after the first step proves that the
        // panel hid them.
        tip->SetAlpha(1.0f);
        classes->ClassPopups.emplace_back(tip);
        tips.push_back(tip);
    }
    classes->TooltipSound = Sound::GuiSoundType::TooltipIn;
    auto* pedestal = Platform::GameObject::Create("MagePedestal")->AddComponent<Lair::ClassSelectionPopup>();
    pedestal->popupIndex = 2;
    Step();
    for (auto* tip : tips) {
        EXPECT_FALSE(tip->GetGameObject()->ActiveSelf()) << "tooltips start hidden";
        EXPECT_FLOAT_EQ(tip->Alpha(), 0.0f);
    }
    Platform::Audio::AudioManager::ClearJournal();

    // The first argument tells whether the pedestal is held. On letting go, the second is true for
    // a release and false when the finger slides off, and both must close the tooltip.
    pedestal->OnLongPress(true, false);
    EXPECT_TRUE(tips[2]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(classes->PopupFlag(2));
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(tips[2]->Alpha(), 1.0f) << "faded in over 0.2 s";
    int played = 0;
    for (const auto& call : Platform::Audio::AudioManager::Journal()) played += call.Name == "TooltipIn" ? 1 : 0;
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(tips[0]->GetGameObject()->ActiveSelf()) << "only the held pedestal's tooltip";

    pedestal->OnLongPress(false, true);
    EXPECT_FALSE(classes->PopupFlag(2));
    // The new press comes 0.1 s into the fade-out. The 0.3 s that follow run past the moment when
    // the first release would have hidden the tooltip, so the pending hide must notice the new
    // press.
    Step(1, 0.1f);
    pedestal->OnLongPress(true, false);  // pressed again during the fade-out
    Step(2, 0.15f);
    EXPECT_TRUE(tips[2]->GetGameObject()->ActiveSelf()) << "a press during the fade-out keeps it";
    EXPECT_FLOAT_EQ(tips[2]->Alpha(), 1.0f);

    pedestal->OnLongPress(false, false);  // the finger slides off
    Step(3, 0.1f);
    EXPECT_FALSE(tips[2]->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(tips[2]->Alpha(), 0.0f);

    // A tooltip destroyed during its fade-out is never reached.
    pedestal->OnLongPress(true, false);
    pedestal->OnLongPress(false, true);
    // Destroyed right after the release, while the fade-out and the hiding are still to come. The
    // steps below run past both.
    Platform::Object::Destroy(tips[2]->GetGameObject());
    Step(3, 0.1f);
    classes->OpenPopup(7);  // no such tooltip
    Platform::Object::Destroy(classes->GetGameObject());
    Step();
    pedestal->OnLongPress(true, false);  // no panel any more
}

// The new boss carries the starting potion the player owns, at most a level's worth.
TEST_F(ClassSelectionPanelTest, ANewBossCarriesTheOwnedStartingPotionUpToALevelsUse) {
    config->InitialPotion = 1;
    config->MaxUsablePotionsPerLevel = 3;
    struct Row {
        int owned;
        std::optional<int> carried;
    };
    // The quantity carried is the smaller of owned and 3: owning 5 gives 3 and owning 2 gives 2.
    // Owning none leaves the field unset, not set with a quantity of 0.
    const Row rows[] = {{5, 3}, {2, 2}, {0, std::nullopt}};
    for (const auto& row : rows) {
        Players::Player owner;
        if (row.owned > 0) owner.AddPotion(1, row.owned);
        // A different potion in good supply. In the row with none of potion 1 it is the only one
        // owned, and it must not be taken as a substitute.
        owner.AddPotion(4, 9);
        BossInformation boss;
        ClassSelectionPanel::CarryInitialPotion(owner, boss);
        ASSERT_EQ(boss.EquipedPotion.has_value(), row.carried.has_value()) << "owned " << row.owned;
        if (row.carried) {
            EXPECT_EQ(boss.EquipedPotion->Id, 1);
            EXPECT_EQ(boss.EquipedPotion->Quantity, *row.carried) << "owned " << row.owned;
        }
    }
    // Through the creation: the answer's boss carries it.
    player.AddPotion(1, 2);
    scene->SelectedRace = UnitRace::Squid;
    panel->CreateBoss("Vex", 0, UnitClassNew::Mage);
    auto answer = Boss(5, "Vex", UnitRace::Squid, UnitClassNew::Mage);
    // The potion is written into the answered boss itself, so it can be read through the test's
    // own pointer. Two are owned, which is below the limit of 3, so both are carried.
    ASSERT_TRUE(server.AnswerLastBoss(answer));
    ASSERT_TRUE(answer->EquipedPotion.has_value());
    EXPECT_EQ(answer->EquipedPotion->Quantity, 2);
}

}  // namespace
}  // namespace LairTests
