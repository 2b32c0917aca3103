/*
 * Drives the skills panel as a player would, with selections, presses, popup answers and drags,
 * and then checks the boss, the currency, the button, the bar and the stored slots. A press that
 * sends a request leaves the boss and the currency untouched until the test calls AnswerLast, so
 * tests can look at the state before and after the answer. Switches and resets first pass through
 * a confirmation popup, answered with popups.Answer. The first fixture builds the tree from
 * literal lists, and the second derives from it and adds node, icon and slot objects for the touch
 * driver.
 */
#include "screens/lair/ClassSkillsPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/registry/LocalPrefsUtils.h"
#include "core/registry/ScopedSlot.h"
#include "core/util/LocalizedText.h"
#include "items/bosses/CurrentBossPassiveDescription.h"
#include "items/config/UnitConfigurationAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/DragDropContainer.h"
#include "platform/ui/Touch.h"
#include "screens/lair/ClassSkillDraggable.h"
#include "screens/lair/ClassSkillItemActive.h"
#include "screens/lair/ClassSkillSlot.h"
#include "screens/lair/SkillTreeDragDropItem.h"
#include "screens/lair/LairFixture.h"

namespace LairTests {
namespace {

using Lair::ClassSkillsPanel;
using Lair::ClassSkillTier;
using Utils::LocalPrefsUtils;
using Sound = ClassSkillsPanel::ClickSound;

// One boss with a four-node tree: three active skills with ids 1 to 3 at positions 0 to 2, and a
// passive with id 1001 at position 3. Used points are the unlocked actives plus the passive's
// level, the initial skill included. The expected texts put the total at level + 2, so experience
// level 3 gives 5 points.
class ClassSkillsPanelTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        FillExperienceLevels(*config, 120);
        auto unitConfig = std::make_shared<Configuration::UnitConfigurationAsset>();
        unitConfig->MaximumClassSkillSlots = 3;
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(unitConfig);
        config->SwitchSkillBasePrice = 50;
        config->SwitchSkillPriceIncrementPerTier = 25;
        config->ResetSkillsBasePrice = 10;
        // Warrior tree: the initial skill at 0, a passive at 3 (tier 0), two actives at 1 and 2 (tier 1).
        skills->ActiveSkillInfos.resize(3);
        for (int i = 0; i < 3; ++i) {
            auto& s = skills->ActiveSkillInfos[static_cast<std::size_t>(i)];
            s.Id = i + 1;
            s.Position = i;
            s.SpriteName = "Skill" + std::to_string(i + 1);
        }
        skills->ActiveSkillInfos[0].IsInitialSkill = true;
        skills->PassiveSkillInfos.resize(1);
        skills->PassiveSkillInfos[0].Id = 1001;
        skills->PassiveSkillInfos[0].Position = 3;
        // With two levels the passive can be seen unlearned, upgradable and maxed.
        skills->PassiveSkillInfos[0].MaxLevel = 2;
        boss = Boss(8, "Rex");
        boss->SetExperienceLevel(3);
        boss->UnlockedActiveSkills = {Active(1)};
        boss->EquippedActiveSkills = {Active(1)};
        player.Bosses = {boss};
        player.SetCurrentBoss(boss);
        context.Boss = boss.get();
        // The skills write their own texts, a passive's through what the composition root installs.
        Corvane::Util::LocalizedText::Install([](std::string_view key) { return std::string(key); });
        describeSlot.emplace(Units::PassiveSkillInfo::Describe, &Units::Items::CurrentBossPassiveDescription::Describe);
        player.SetHardCurrency(1000);
        panel = Platform::GameObject::Create("Skills")->AddComponent<ClassSkillsPanel>();
        // A node is given as position and tier, and a tier as index and points. The tiers are
        // passed out of order on purpose of the input's shape: tier 0 holds 2 points, so tier 1
        // opens once 2 points are used, which the initial skill and one passive level reach.
        panel->Build({{0, 0, {}, 0}, {3, 0, {}, 0}, {1, 1, {}, 0}, {2, 1, {}, 0}}, {{1, 3, 0, false}, {0, 2, 0, false}});
        Step();
    }
    // The alias and the text function are installed globally, so they are cleared here and do not
    // carry over into the next test. The describer's slot ends with its optional.
    void TearDown() override {
        LairFixture::TearDown();
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        describeSlot.reset();
        Corvane::Util::LocalizedText::Install(nullptr);
    }
    // Skill ids start at 1 and the vector at 0, so id 2 is entry 1. An id outside 1 to 3 would
    // read beyond the vector.
    const Units::ActiveSkillInfo* Active(int id) { return &skills->ActiveSkillInfos[static_cast<std::size_t>(id - 1)]; }
    // Replaces the whole list of passives with one entry, so calling it again sets the level anew
    // and does not add a second entry.
    void LearnPassive(int level) { boss->UnlockedPassiveSkills = {{&skills->PassiveSkillInfos[0], level, 0}}; }

    std::shared_ptr<BossInformation> boss;
    ClassSkillsPanel* panel = nullptr;
    std::optional<Corvane::Util::ScopedSlot<Units::PassiveSkillInfo::Describer>> describeSlot;
};

TEST_F(ClassSkillsPanelTest, TheActionButtonFollowsTheTable) {
    struct Row {
        const char* name;
        int experienceLevel;
        int passiveLevel;  // -1: not learned
        std::vector<int> unlocked;
        int select;
        const char* key;
        bool white;
        bool pressable;
        Sound sound;
    };
    // Each row sets the level and the learned skills from scratch, so rows do not depend on their
    // order. Without points means level 1: its 3 points are all used by the initial skill plus two
    // passive levels, or by two actives plus one passive level. The sound is checked apart from
    // pressability, as the unlocked active cannot be pressed yet carries SkillUpgrade.
    const Row rows[] = {
        {"passive to learn", 3, -1, {1}, 1001, "BossSkillsMenuUnlockButton", true, true, Sound::SkillUnlock},
        {"tier not reached", 3, -1, {1}, 2, "BossSkillsMenuLockedButton", false, false, Sound::Click},
        {"active to unlock", 3, 1, {1}, 2, "BossSkillsMenuUnlockButton", true, true, Sound::SkillUnlock},
        {"passive to upgrade", 3, 1, {1}, 1001, "BossSkillsMenuUpgradeButton", true, true, Sound::SkillUpgrade},
        {"passive maxed with points", 5, 2, {1}, 1001, "BossSkillsMenuMaxedOutButton", false, false, Sound::Click},
        {"passive maxed without points", 1, 2, {1}, 1001, "BossSkillsMenuMaxedOutButton", false, false, Sound::Click},
        {"passive learned without points", 1, 1, {1, 2}, 1001, "BossSkillsMenuUnlockedButton", false, false, Sound::Click},
        {"active unlocked", 3, 1, {1, 2}, 2, "BossSkillsMenuUnlockedButton", false, false, Sound::SkillUpgrade},
        {"sibling unlocked, no points", 1, 1, {1, 2}, 3, "BossSkillsMenuSwitchButton", true, true, Sound::SkillUpgrade},
    };
    // The action button's object: its collider takes a finger exactly on a row that may be pressed.
    Platform::GameObject* button = Platform::GameObject::Create("SkillUnlockButton");
    auto* collider = button->AddComponent<Platform::UI::TouchArea>();
    panel->SkillUnlockButton = button->AddComponent<Platform::UI::Sprite>();
    for (const auto& row : rows) {
        boss->SetExperienceLevel(row.experienceLevel);
        boss->UnlockedPassiveSkills.clear();
        if (row.passiveLevel >= 0) LearnPassive(row.passiveLevel);
        boss->UnlockedActiveSkills.clear();
        for (int id : row.unlocked) boss->UnlockedActiveSkills.push_back(Active(id));
        // Selection comes after the boss is changed, since the expected button state is the one
        // worked out for the boss as it is at this call.
        panel->SelectSkill(row.select);
        EXPECT_EQ(panel->Button.Key, row.key) << row.name;
        EXPECT_EQ(panel->Button.White, row.white) << row.name;
        EXPECT_EQ(panel->Button.Pressable, row.pressable) << row.name;
        EXPECT_EQ(collider->Enabled(), row.pressable) << row.name;
        // Resolve asks whether a finger really gets through to the button, which the Enabled flag
        // alone would not show.
        EXPECT_EQ(Platform::UI::TouchDriver::Resolve(button).Reached, row.pressable) << row.name;
        EXPECT_EQ(panel->Button.Sound, row.sound) << row.name;
    }
    panel->UnselectSkill(true);
    EXPECT_FALSE(collider->Enabled()) << "with no node selected the button takes no finger";
}

TEST_F(ClassSkillsPanelTest, TheSelectedSkillShowsItsNameAndItsTextForItsLevel) {
    // Texts are their keys here, so the passive's key is its own format.
    auto& passive = skills->PassiveSkillInfos[0];
    passive.Name = "Fury";
    // Placeholder 0 receives the colour tag of the level's line, and 1 and 2 receive the values of
    // the parameters in their order, health before defense.
    passive.Description = "{0}+{1}/{2}";
    Units::PassiveSkillParameters health;
    health.Value = 5.0f;
    health.ValueAttribute = Units::AttributeType::Health;
    health.MultiplierByRank = {1.0f};
    Units::PassiveSkillParameters defense = health;
    defense.Value = 2.5f;
    defense.ValueAttribute = Units::AttributeType::DefensePower;
    passive.Params = {health, defense};
    LearnPassive(1);
    panel->Build({{0, 0, {}, 0}, {3, 0, {}, 0}, {1, 1, {}, 0}, {2, 1, {}, 0}}, {{1, 3, 0, false}, {0, 2, 0, false}});
    panel->SelectSkill(1001);
    EXPECT_EQ(panel->SelectedSkillTitle, "Fury");
    // Level 1: 5 and 2.5 (shown tenfold); level 2: 5 + 5 x 1 and 2.5 + 2.5 x 1.
    EXPECT_EQ(panel->SelectedSkillDescription,
              "BossSkillsMenuCurrentLevel\n[AFE800]+5/25.0\n\nBossSkillsMenuNextLevel\n[81D5FF]+10/50.0\n");

    // The name and text are changed after the tree was built and must still show, so the panel has
    // to read them from the skill when it is selected.
    skills->ActiveSkillInfos[1].Name = "Cleave";
    skills->ActiveSkillInfos[1].Description = "CleaveDesc";
    panel->SelectSkill(2);
    EXPECT_EQ(panel->SelectedSkillTitle, "Cleave");
    EXPECT_EQ(panel->SelectedSkillDescription, "CleaveDesc");

    panel->UnselectSkill(true);
    EXPECT_EQ(panel->SelectedSkillTitle, "");
    EXPECT_EQ(panel->SelectedSkillDescription, "BossSkillsMenuSelectSkill");
}

TEST_F(ClassSkillsPanelTest, ThePassiveTextIsItsCatalogueEntrysAtTheNodesLevelAndTheBossRank) {
    // A describer that names what it was asked shows the panel writes no passive text of its own.
    describeSlot.reset();
    describeSlot.emplace(Units::PassiveSkillInfo::Describe, +[](const Units::PassiveSkillInfo& skill, int level, int rank) {
        return skill.GetDescriptionKey() + "@" + std::to_string(level) + "/" + std::to_string(rank);
    });
    skills->PassiveSkillInfos[0].Description = "FuryDesc";
    // The rank is set apart from the passive's levels 0 and 1, so most swaps of the two arguments
    // would show in the text. An unlearned passive is described at level 0.
    boss->Rank = 2;
    struct Row {
        int passiveLevel;  // -1: not learned
        const char* text;
    } rows[] = {{-1, "FuryDesc@0/2"}, {1, "FuryDesc@1/2"}, {2, "FuryDesc@2/2"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.passiveLevel);
        boss->UnlockedPassiveSkills.clear();
        if (row.passiveLevel >= 0) LearnPassive(row.passiveLevel);
        panel->Build({{0, 0, {}, 0}, {3, 0, {}, 0}, {1, 1, {}, 0}, {2, 1, {}, 0}}, {{1, 3, 0, false}, {0, 2, 0, false}});
        panel->SelectSkill(1001);
        EXPECT_EQ(panel->SelectedSkillDescription, row.text);
    }
}

// Skill 2 has its tier open, is not unlocked and has no unlocked sibling to switch from, so with
// no free point there is nothing to offer. The button then keeps the text of the selection before
// it.
TEST_F(ClassSkillsPanelTest, AnUnlockableNodeWithoutPointsKeepsItsTextGreyAndSilent) {
    LearnPassive(2);
    boss->SetExperienceLevel(1);  // 3 points, all used: free 0
    panel->SelectSkill(1001);
    const std::string before = panel->Button.Key;
    panel->SelectSkill(2);
    EXPECT_EQ(panel->Button.Key, before);
    EXPECT_FALSE(panel->Button.Pressable);
    EXPECT_EQ(panel->Button.Sound, Sound::None);
    // The press is made anyway, to show that the refusal holds in UnlockSkill itself and not just
    // in the button's look.
    panel->UnlockSkill();
    EXPECT_TRUE(server.Calls.empty());
}

TEST_F(ClassSkillsPanelTest, AnUnlockedActiveFillsTheFirstEmptySlotAndOnlyOneRequestFlies) {
    LearnPassive(1);
    // Leaves the boss's single bar place empty, so the new skill has an earlier place to go to
    // than the one its own unlock adds.
    panel->UnequipSkill(0);
    panel->SelectSkill(2);
    int spent = 0;
    // The event is handed the lambda's address, so the lambda must be a named local that is still
    // alive when the answer arrives.
    auto onSpent = [&spent] { ++spent; };
    panel->OnSkillPointSpent.Register(&onSpent);
    panel->UnlockSkill();
    panel->UnlockSkill();
    // Selecting another skill must not open a way around the pending request, so the third press
    // is made on the passive and sends nothing either.
    panel->SelectSkill(1001);
    panel->UnlockSkill();
    ASSERT_EQ(server.Calls.size(), 1u) << "one request at a time";
    EXPECT_EQ(server.Calls[0].Action, "unlock_active_skill");
    EXPECT_EQ(server.Calls[0].SkillId, 2);
    EXPECT_EQ(boss->UnlockedActiveSkills.size(), 1u) << "nothing changes before the answer";
    ASSERT_TRUE(server.AnswerLast());
    // Two unlocked skills give a bar of two places, so the answer lengthens the list by one. Skill
    // 2 still goes into place 0.
    ASSERT_EQ(boss->EquippedActiveSkills.size(), 2u);
    EXPECT_EQ(boss->EquippedActiveSkills[0], Active(2)) << "the first empty slot, before the appended one";
    EXPECT_EQ(LocalPrefsUtils::GetSkillPosition(2, 8), 0);
    EXPECT_EQ(spent, 1);
    // Level 3 gives 5 points, and the initial skill, one passive level and the new active use 3 of
    // them.
    EXPECT_EQ(panel->SkillPointsText, "2");
    EXPECT_EQ(panel->SlotSprite(0), "Skill2");
    // None marks an open but empty place. Locked marks a place whose index is not below the count
    // of unlocked skills, here index 2 with two skills.
    EXPECT_EQ(panel->SlotSprite(1), "None");
    EXPECT_EQ(panel->SlotSprite(2), "Locked");
}

TEST_F(ClassSkillsPanelTest, ASwitchCostsRubiesAfterTheAnswerAndNoPoints) {
    context.Vip[static_cast<int>(Units::Items::VipPercent::SwitchSkillPrice)] = -20.0f;
    LearnPassive(1);
    boss->UnlockedActiveSkills = {Active(1), Active(2)};
    // Skill 2 stands first in the bar although it was unlocked second, so the test can tell taking
    // over its bar place from taking over its place in the unlocked list.
    boss->EquippedActiveSkills = {Active(2), Active(1)};
    int spent = 0;
    auto onSpent = [&spent] { ++spent; };
    panel->OnSkillPointSpent.Register(&onSpent);
    panel->SelectSkill(3);
    ASSERT_EQ(panel->Button.Key, "BossSkillsMenuSwitchButton");
    panel->UnlockSkill();
    // The second press comes while the confirmation is open and must not open another one.
    panel->UnlockSkill();
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Top().Price, 60) << "position 2 is tier 1: 75, less 20 %";
    popups.Answer(true);
    EXPECT_TRUE(popups.Open.empty());
    ASSERT_EQ(server.Count("switch_unlocked_active_skill"), 1);
    // SkillId is the skill to gain and OtherSkillId the one given up, the unlocked active in the
    // same tier.
    EXPECT_EQ(server.Calls[0].SkillId, 3);
    EXPECT_EQ(server.Calls[0].OtherSkillId, 2);
    // The confirmation alone takes no currency. The 60 leave with the answer: 1000 - 60 = 940.
    EXPECT_EQ(player.HardCurrency(), 1000);
    ASSERT_TRUE(server.AnswerLast());
    EXPECT_EQ(player.HardCurrency(), 940);
    EXPECT_EQ(boss->UnlockedActiveSkills, (std::vector<const Units::ActiveSkillInfo*>{Active(1), Active(3)}));
    EXPECT_EQ(boss->EquippedActiveSkills[0], Active(3)) << "the previous skill's slot";
    EXPECT_FALSE(LocalPrefsUtils::HasSkill(2, 8));
    EXPECT_EQ(spent, 0);
}

TEST_F(ClassSkillsPanelTest, ResettingWarnsWithOnlyTheInitialSkillElseResetsOnTheAnswer) {
    // The boss owns nothing but the initial skill, which a reset would keep, so there is nothing
    // to pay for and no popup opens.
    panel->RespecSkills();
    EXPECT_EQ(panel->LastWarning, "WarningSkillHaventLearned");
    EXPECT_TRUE(popups.Open.empty());

    LearnPassive(2);
    boss->UnlockedActiveSkills = {Active(1), Active(2)};
    boss->EquippedActiveSkills = {Active(2), Active(1)};
    // Stores a slot for skill 2 first, so the later check shows the reset deleting it and not just
    // that none was written.
    LocalPrefsUtils::SetSkill(2, 8, 0);
    panel->RespecSkills();
    ASSERT_EQ(popups.Open.size(), 1u);
    // The used points are two actives and two passive levels, so the initial skill counts towards
    // the price although the reset keeps it.
    EXPECT_EQ(popups.Top().Price, 50) << "10 x (1 + 4 used points)";
    popups.Answer(true);
    ASSERT_EQ(server.Count("reset_skills"), 1);
    ASSERT_TRUE(server.AnswerLast());
    EXPECT_EQ(player.HardCurrency(), 950);
    EXPECT_EQ(boss->UnlockedActiveSkills, (std::vector<const Units::ActiveSkillInfo*>{Active(1)}));
    EXPECT_EQ(boss->EquippedActiveSkills, (std::vector<const Units::ActiveSkillInfo*>{Active(1)}));
    EXPECT_TRUE(boss->UnlockedPassiveSkills.empty());
    EXPECT_FALSE(LocalPrefsUtils::HasSkill(2, 8));
    EXPECT_EQ(LocalPrefsUtils::GetSkillPosition(1, 8), 0);
    EXPECT_EQ(panel->SlotSprite(0), "Skill1");
    // With one skill unlocked again the second place closes, so it shows Locked and not None.
    EXPECT_EQ(panel->SlotSprite(1), "Locked");
}

// A press while an upgrade or a reset waits for its answer sends nothing more and asks nothing more.
TEST_F(ClassSkillsPanelTest, AnUpgradeOrAResetInFlightTakesNoSecondPress) {
    boss->SetExperienceLevel(3);
    LearnPassive(1);
    panel->SelectSkill(1001);
    ASSERT_EQ(panel->Button.Key, "BossSkillsMenuUpgradeButton");
    panel->UnlockSkill();
    panel->UnlockSkill();
    ASSERT_EQ(server.Count("upgrade_passive_skill"), 1);
    EXPECT_EQ(server.Calls.size(), 1u);
    ASSERT_TRUE(server.AnswerLast());
    EXPECT_EQ(boss->UnlockedPassiveSkills[0].SkillLevel, 2);

    // Skill 2 is added directly to the boss, which keeps this part free of another request and
    // leaves the reset as the one under test.
    boss->UnlockedActiveSkills = {Active(1), Active(2)};
    panel->RespecSkills();
    ASSERT_EQ(popups.Open.size(), 1u);
    popups.Answer(true);
    panel->RespecSkills();
    EXPECT_TRUE(popups.Open.empty()) << "no second confirmation while the reset flies";
    EXPECT_EQ(server.Count("reset_skills"), 1);
    ASSERT_TRUE(server.AnswerLast());
    // The flag must fall with the answer, otherwise the panel would refuse the following requests.
    EXPECT_FALSE(panel->RequestInFlight());
}

TEST_F(ClassSkillsPanelTest, TooFewRubiesForAResetOpenTheShopAndSendNothing) {
    // The reset would cost 10 x (1 + 2) = 30 for the two unlocked actives, more than the 5 held.
    // The balance matters after the player confirms, so the popup with the price comes first.
    player.SetHardCurrency(5);
    boss->UnlockedActiveSkills = {Active(1), Active(2)};
    panel->RespecSkills();
    popups.Answer(true);
    ASSERT_EQ(popups.Open.size(), 1u) << "the confirmation closed, the shop stays";
    EXPECT_EQ(popups.Top().Text, "SkillResetPopupWarningRuby");
    EXPECT_TRUE(server.Calls.empty());
    EXPECT_FALSE(panel->RequestInFlight());
}

TEST_F(ClassSkillsPanelTest, AnUnlockAnsweredAfterThePanelIsGoneReachesNothing) {
    LearnPassive(1);
    panel->SelectSkill(2);
    panel->UnlockSkill();
    // The request is still open when the panel goes. Step lets the destruction take effect before
    // the answer is tried, and AnswerLast then reports that nobody received it.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_FALSE(server.AnswerLast());
    EXPECT_EQ(boss->UnlockedActiveSkills.size(), 1u);
}

TEST_F(ClassSkillsPanelTest, OnlyAnUnlockedActiveSkillDroppedOnASlotIsEquipped) {
    boss->UnlockedActiveSkills = {Active(1), Active(2)};
    boss->EquippedActiveSkills = {Active(1), nullptr};
    LearnPassive(1);
    auto* slotObject = Platform::GameObject::Create("Slot1");
    slotObject->AddComponent<Platform::UI::TouchArea>();
    auto* slot = slotObject->AddComponent<Lair::ClassSkillSlot>();
    slot->SlotIndex = 1;
    struct Row {
        const char* name;
        int skillId;
        bool equipped;
    };
    // The one row that fills the slot stands last, because the refusals before it are recognised
    // by a slot that is still empty.
    const Row rows[] = {
        {"a passive skill", 1001, false},
        {"no skill", 0, false},
        {"an active skill not unlocked", 3, false},
        {"an unlocked active skill", 2, true},
    };
    for (const auto& row : rows) {
        auto* icon = Platform::GameObject::Create("Icon");
        icon->AddComponent<Platform::UI::TouchArea>();
        // The icon has no node behind it here, so the skill id is set by hand. An id of 0 stands
        // for no skill.
        icon->AddComponent<Lair::ClassSkillDraggable>()->SkillId = row.skillId;
        Step();
        Platform::UI::TouchDriver::Drag(icon, slotObject);
        Step(5);
        EXPECT_EQ(panel->SlotSprite(1), row.equipped ? "Skill2" : "None") << row.name;
        EXPECT_TRUE(icon->ActiveSelf()) << row.name << ": the node keeps its own icon";
        Platform::Object::Destroy(icon);
        // Clears the driver's touch state after the icon is destroyed, so the next row starts its
        // drag afresh.
        Platform::UI::TouchDriver::Reset();
    }
    // A slot dragged off onto nothing empties its place.
    slotObject->AddComponent<Lair::SkillTreeDragDropItem>();
    auto* floor = Platform::GameObject::Create("Floor");
    floor->AddComponent<Platform::UI::TouchArea>();
    Step();
    // The floor is a touch target without a slot, so the drop ends on an object that cannot take
    // the skill. Slot 1 still holds skill 2 from the last row, which makes the emptying visible.
    Platform::UI::TouchDriver::Drag(slotObject, floor);
    Step(5);
    EXPECT_EQ(panel->SlotSprite(1), "None");
}

TEST_F(ClassSkillsPanelTest, ADropOnASlotAfterThePanelIsGoneDoesNothing) {
    boss->UnlockedActiveSkills = {Active(1), Active(2)};
    auto* slotObject = Platform::GameObject::Create("Slot0");
    slotObject->AddComponent<Platform::UI::TouchArea>();
    slotObject->AddComponent<Lair::ClassSkillSlot>();
    auto* icon = Platform::GameObject::Create("Icon");
    icon->AddComponent<Platform::UI::TouchArea>();
    icon->AddComponent<Lair::ClassSkillDraggable>()->SkillId = 2;
    // The slot and the icon are not children of the panel, so they outlive it and the drag can
    // still run its full course.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    Platform::UI::TouchDriver::Drag(icon, slotObject);
    Step(5);
    EXPECT_EQ(Lair::ClassSkillsPanel::Instance(), nullptr);
}


// The tree as the lair's layout places it: node objects with their icons under the panel and the
// equip bar beside them, driven by the touch driver as a finger drives it.
class ClassSkillsLayoutTest : public ClassSkillsPanelTest {
protected:
    // Runs after the base set-up and unlocks skill 2 without equipping it, so the bar starts with
    // skill 1, one empty place and one locked place. The objects must all stand under the panel
    // before StartOpeningPanel, which has to find them there to show the tree on them.
    void SetUp() override {
        ClassSkillsPanelTest::SetUp();
        boss->UnlockedActiveSkills = {Active(1), Active(2)};
        boss->EquippedActiveSkills = {Active(1), nullptr};
        LearnPassive(1);
        auto* root = panel->GetGameObject();
        const struct {
            int slot, tier;
            bool active;
        } nodes[] = {{0, 0, true}, {3, 0, false}, {1, 1, true}, {2, 1, true}};
        for (const auto& n : nodes) {
            auto* node = Platform::GameObject::Create("Node" + std::to_string(n.slot));
            node->GetTransform().SetParent(&root->GetTransform());
            // The node's component type has to agree with the kind of skill at its position:
            // active ones get the derived item, the passive the plain one.
            Lair::ClassSkillItem* item = n.active ? node->AddComponent<Lair::ClassSkillItemActive>()
                                                  : node->AddComponent<Lair::ClassSkillItem>();
            item->SlotId = n.slot;
            item->TierId = n.tier;
            auto* icon = Platform::GameObject::Create("Icon" + std::to_string(n.slot));
            icon->GetTransform().SetParent(&node->GetTransform());
            icon->AddComponent<Platform::UI::TouchArea>();
            icon->AddComponent<Lair::ClassSkillDraggable>();
            // Icons are indexed by tree position and not by skill id: icons[1] carries skill 2,
            // and icons[3] the passive.
            icons[n.slot] = icon;
        }
        auto* bar = Platform::GameObject::Create("Bar");
        bar->GetTransform().SetParent(&root->GetTransform());
        // The container marks the bar's area for drops. A slot let go inside it keeps its skill,
        // and one let go outside loses it.
        bar->AddComponent<Platform::UI::DragDropContainer>();
        for (int i = 0; i < 3; ++i) {
            slots[i] = Platform::GameObject::Create("Slot" + std::to_string(i));
            slots[i]->GetTransform().SetParent(&bar->GetTransform());
            slots[i]->AddComponent<Platform::UI::TouchArea>();
            slots[i]->AddComponent<Lair::ClassSkillSlot>()->SlotIndex = i;
            auto* drag = slots[i]->AddComponent<Lair::SkillTreeDragDropItem>();
            // A copy follows the finger while the slot itself stays in the bar, so tests that drag
            // slots also have to check that the copy goes away.
            drag->CloneOnDrag = true;
            drag->changeParentToContainer = false;
        }
        floor = Platform::GameObject::Create("Floor");
        floor->AddComponent<Platform::UI::TouchArea>();
        panel->LayoutNodes.clear();
        panel->LayoutTiers = {{0, 2, 0, false}, {1, 3, 0, false}};
        panel->StartOpeningPanel();
        Step(2);
    }
    // Reads the sprite from the slot object itself, so these tests also notice a bar that changed
    // in the panel but was not passed on to its slots.
    std::string Shown(int slot) const { return slots[slot]->GetComponent<Lair::ClassSkillSlot>()->SlotSprite; }
    std::vector<std::string> Bar() const { return {Shown(0), Shown(1), Shown(2)}; }
    // The icons under the panel, shown or not: the nodes' own and any dragged copy not yet gone.
    std::size_t Icons() const { return panel->GetGameObject()->GetComponentsInChildren<Lair::ClassSkillDraggable>(true).size(); }

    // Plain pointers to objects the fixture does not delete. One must not be used after its
    // object, or the panel above it, is destroyed.
    Platform::GameObject* icons[4] = {};
    Platform::GameObject* slots[3] = {};
    Platform::GameObject* floor = nullptr;
};

TEST_F(ClassSkillsLayoutTest, TheNodesShowTheTreeAndOnlyOwnedActiveIconsDrag) {
    ASSERT_EQ(panel->Nodes().size(), 4u);
    const auto* initial = icons[0]->GetComponentInParent<Lair::ClassSkillItem>();
    EXPECT_EQ(initial->Shows.Icon, "Skill1");
    EXPECT_EQ(initial->Shows.LevelText, "1/1");
    EXPECT_EQ(initial->Shows.Frame, "Active-Gold");
    const auto* passive = icons[3]->GetComponentInParent<Lair::ClassSkillItem>();
    EXPECT_TRUE(passive->IsPassive);
    // The text is the learned level over the highest one: the passive stands at 1 of 2, while an
    // active skill has a single level and shows 0/1 or 1/1.
    EXPECT_EQ(passive->Shows.LevelText, "1/2");
    EXPECT_EQ(passive->Shows.Frame, "Passive-Silver");
    EXPECT_EQ(icons[2]->GetComponentInParent<Lair::ClassSkillItem>()->Shows.LevelText, "0/1");
    EXPECT_EQ(icons[1]->GetComponent<Lair::ClassSkillDraggable>()->SkillId, 2);
    EXPECT_EQ(Bar(), (std::vector<std::string>{"Skill1", "None", "Locked"}));
    EXPECT_FALSE(slots[2]->GetComponent<Platform::UI::TouchArea>()->Enabled()) << "a locked slot takes no finger";

    // A tap on an icon selects its node, whether or not it drags.
    Platform::UI::TouchDriver::Tap(icons[2]);
    EXPECT_EQ(panel->SelectedNode(), 3);
    EXPECT_TRUE(icons[2]->GetComponentInParent<Lair::ClassSkillItem>()->Shows.Selected);

    struct Row {
        const char* name;
        int icon;
        int slot;
        std::vector<std::string> bar;
    };
    // The bar carries over from row to row, so the order counts. The two refusals leave it as it
    // was, skill 2 then takes the empty place 1, and the last row drops skill 1 from place 0 onto
    // place 1, which swaps the two.
    const Row rows[] = {
        {"a skill not owned does not leave its node", 2, 1, {"Skill1", "None", "Locked"}},
        {"a passive skill has no slot", 3, 1, {"Skill1", "None", "Locked"}},
        {"an owned skill fills the first empty place", 1, 1, {"Skill1", "Skill2", "Locked"}},
        {"an equipped skill changes places with the slot's", 0, 1, {"Skill2", "Skill1", "Locked"}},
    };
    for (const auto& row : rows) {
        Platform::UI::TouchDriver::Drag(icons[row.icon], slots[row.slot]);
        // Gives the dragged copy enough steps to fade out before the icons are counted, since a
        // copy still fading would count as a fifth.
        Step(20);
        EXPECT_EQ(Bar(), row.bar) << row.name;
        EXPECT_EQ(Icons(), 4u) << row.name << ": the dragged copy fades away, the node keeps its icon";
    }
    EXPECT_EQ(LocalPrefsUtils::GetSkillPosition(2, 8), 0);
    EXPECT_EQ(LocalPrefsUtils::GetSkillPosition(1, 8), 1);
}

TEST_F(ClassSkillsLayoutTest, ADragThatEndsAwayFromASlotLeavesTheTreeAsItWasWithAnAnswerInFlight) {
    struct Row {
        const char* name;
        // What happens between the drag's start and the finger's release.
        std::function<void()> meanwhile;
        bool panelGone;
    };
    // The row that closes the screen must be last, because its branch destroys the panel that the
    // other rows still need.
    const Row rows[] = {
        {"released where it began", [] {}, false},
        {"dropped on the locked slot", [this] { Platform::UI::TouchDriver::MoveTo(slots[2]); }, false},
        {"the screen closes under the finger",
         [this] {
             Platform::UI::TouchDriver::MoveTo(slots[1]);
             panel->GetGameObject()->SetActive(false);
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The passive's upgrade is in flight while the finger drags the second skill.
        panel->SelectSkill(1001);
        panel->UnlockSkill();
        ASSERT_TRUE(panel->RequestInFlight());
        // A copy of the list, not a reference, so it still holds the state before the drag when it
        // is compared below.
        const auto equipped = boss->EquippedActiveSkills;
        // Drag is split into press, start and release here so that the row's action can happen
        // while the finger is down.
        Platform::UI::TouchDriver::Press(icons[1]);
        ASSERT_TRUE(Platform::UI::TouchDriver::BeginDrag());
        row.meanwhile();
        Platform::UI::TouchDriver::Release();
        Step(20);
        EXPECT_EQ(boss->EquippedActiveSkills, equipped);
        // Asks the storage for the raw key, so a slot written for skill 2 would be found whatever
        // its value.
        EXPECT_FALSE(Platform::PlayerPrefs::HasKey("SKILL_ID_2_BOSS_ID_8")) << "no slot was written";
        EXPECT_EQ(Icons(), 4u) << "the dragged copy is gone";
        if (row.panelGone) {
            Platform::Object::Destroy(panel->GetGameObject());
            Step();
            // The upgrade had been sent, yet the passive stays at level 1, because the answer
            // takes effect through the panel that is now gone.
            EXPECT_FALSE(server.AnswerLast()) << "the answer reaches no panel";
            EXPECT_EQ(boss->UnlockedPassiveSkills[0].SkillLevel, 1);
        } else {
            ASSERT_TRUE(server.AnswerLast());
            EXPECT_EQ(boss->UnlockedPassiveSkills[0].SkillLevel, 2);
            EXPECT_EQ(boss->EquippedActiveSkills, equipped) << "the answer leaves the bar alone";
            // The answer raised the passive to its highest level, 2. Without going back to 1, the
            // next row's press would find nothing to upgrade and no request would be in flight.
            LearnPassive(1);
        }
    }
}

TEST_F(ClassSkillsLayoutTest, ASlotDraggedOffTheBarEmptiesItsPlaceAndOneMovedWithinItStays) {
    // Stores the slot of skill 1 by hand, because the fixture fills the bar directly and writes no
    // prefs. Without it the key check at the end would prove nothing.
    LocalPrefsUtils::SetSkill(1, 8, 0);
    // Slot 1 is open and empty, yet the skill does not move there: dragging a slot inside the bar
    // neither moves nor swaps, unlike dropping a node's icon.
    Platform::UI::TouchDriver::Drag(slots[0], slots[1]);
    Step(20);
    EXPECT_EQ(Bar(), (std::vector<std::string>{"Skill1", "None", "Locked"})) << "a slot let go inside the bar stays";
    Platform::UI::TouchDriver::Drag(slots[0], floor);
    Step(20);
    EXPECT_EQ(Bar(), (std::vector<std::string>{"None", "None", "Locked"}));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("SKILL_ID_1_BOSS_ID_8"));
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Lair::ClassSkillSlot>().size(), 3u) << "the slot's dragged copy is gone";
}

}  // namespace
}  // namespace LairTests
