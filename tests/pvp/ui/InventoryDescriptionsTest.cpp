// The team screen's description panels: a minion's level, experience and league marks, its merge and
// box previews counting health and attack up, its skill tooltips; a formation's buffs, skulls and cell
// markers; a box's skulls. Each panel is made from a small template here, as the screen makes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/FormationCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/MultiplayerUpgradeBoxAsset.h"
#include "pvp/ui/CellArchetype.h"
#include "pvp/ui/FormationDescription.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/StatUI.h"
#include "pvp/ui/UpgradeDescription.h"
#include "support/EngineFixture.h"
#include "ui/UIDragDropUtils.h"

namespace {

using namespace Corvane;
using Multiplayer::CalculatedMinion;
using Multiplayer::FormationDescription;
using Multiplayer::MinionDescription;
using Multiplayer::UpgradeDescription;
using Platform::GameObject;
namespace Records = POCO::Multiplayer;

// Builds each panel from bare objects, hands it records and reads the outcome back from its
// widgets. The helpers make the object tree, a builder assigns the parts to the panel's fields and
// then calls Setup, which makes the repeated widgets from their templates, so the parts have to be
// in place first. A test then calls a Show method and looks at texts, active flags, colours and
// running animations. Limits and texts reach the panels through two process-wide places, the Alias
// registry and LocalizationUtil::Main, which the base fixture fills before a panel is made and
// empties afterwards.
GameObject* Under(GameObject& parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// The order of the two labels matters: the tests read the shown text from index 1, so the label
// named with "1" has to come second in the list.
Localization::LabelGroup* Pair(GameObject& parent, const std::string& name) {
    GameObject* object = Under(parent, name);
    auto* group = object->AddComponent<Localization::LabelGroup>();
    group->Labels = {Under(*object, name + "0")->AddComponent<Platform::UI::Label>(), Under(*object, name + "1")->AddComponent<Platform::UI::Label>()};
    return group;
}

Platform::UI::Sprite* SpriteUnder(GameObject& parent, const std::string& name) { return Under(parent, name)->AddComponent<Platform::UI::Sprite>(); }

// Opaque red differs from Color::white, the colour expected for a league without a row, so a
// comparison tells the two outcomes apart.
const Platform::Color Rank1(1.0f, 0.0f, 0.0f, 1.0f);

class InventoryDescriptionsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto config = std::make_shared<Multiplayer::MultiplayerConfiguration>();
        // With five steps to a rank, leagues 1 to 5 make the first rank and 6 to 10 the second.
        // One row is given below, so league 7 is within MaxLeague and yet its rank has no row.
        config->MaxSkullsPerLeague = 5;
        config->MaxLeague = 30;
        // Sets how many markers a formation panel's Setup makes, whatever number of cells a shown
        // formation lists; the cell marker test reads markers 0 to 3 on that ground.
        config->FormationCells = 4;
        config->UILeagueConfig.resize(1);
        config->UILeagueConfig[0].SkullColors = Rank1;
        // The level-gain test looks for this blue on the health label to tell that ShowDiff has
        // restyled it.
        config->MergeStat.MainColorTint = Platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
        Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(config);
        auto texts = std::make_shared<Localization::LocalizationManager>();
        // Stored in mixed case, while a capped level is expected to read "MAX": the upper-casing
        // is the panel's work, not the table's.
        texts->Data = {{"GenericMaxKey", "Max"}};
        Localization::LocalizationUtil::Main = texts;
    }
    // Undoes SetUp in reverse: the texts, then the registry, then the engine. Releasing the
    // registry also drops what a test registered itself, such as the archetype and box assets, so
    // none of it reaches the next test.
    void TearDown() override {
        Localization::LocalizationUtil::Main.reset();
        Util::Alias::Release();
        EngineFixture::TearDown();
    }

    // A minion panel with every widget and a four-statistic info block, set up.
    MinionDescription* MinionPanel() {
        GameObject* root = GameObject::Create("MinionPanel");
        auto* panel = root->AddComponent<MinionDescription>();
        panel->Icon = SpriteUnder(*root, "Icon");
        panel->LevelContainer = Under(*root, "LevelContainer");
        panel->Level = Pair(*panel->LevelContainer.Get(), "Level");
        panel->DiffLevelContainer = Under(*root, "DiffLevelContainer");
        panel->DiffLevel = Pair(*panel->DiffLevelContainer.Get(), "DiffLevel");
        panel->ExperienceContainer = Under(*root, "Experience");
        panel->ExperienceBar = SpriteUnder(*panel->ExperienceContainer.Get(), "Bar");
        panel->DiffExperienceBar = SpriteUnder(*panel->ExperienceContainer.Get(), "DiffBar");
        panel->ExtraExpBar = SpriteUnder(*panel->ExperienceContainer.Get(), "ExtraBar");
        panel->ParticleMaxXp = Under(*root, "Particles");
        panel->RarityContainer = Under(*root, "Marks")->AddComponent<Platform::UI::Grid>();
        // Setup gets this one mark as a pattern and ends with five rarity sprites, the
        // configuration's MaxSkullsPerLeague.
        GameObject* mark = Under(*panel->RarityContainer.Get()->GetGameObject(), "Mark");
        mark->AddComponent<Platform::UI::Sprite>();
        panel->RarityTemplate = mark;
        auto& info = panel->MinionInfoReferences;
        info.MinionName = Pair(*root, "Name");
        info.StatsContainer = Under(*root, "Stats")->AddComponent<Platform::UI::Grid>();
        GameObject* stat = Under(*root, "Stat");
        auto* statUI = stat->AddComponent<Multiplayer::GUI::StatUI>();
        statUI->Icon = SpriteUnder(*stat, "StatIcon");
        statUI->Value = Pair(*stat, "StatValue");
        info.StatPrefab = stat;
        // This order fixes what an index means in the tests: StatUIs[0] is health, 1 attack, 2
        // speed and 3 critical. After a change here StatText would read another statistic and the
        // code would still compile.
        info.Stats = {Records::MinionStat::HEALTH, Records::MinionStat::ATTACK, Records::MinionStat::SPEED, Records::MinionStat::CRITICAL};
        // The tooltip tests leave the offset of their request unset and expect this one on the
        // follower.
        info.TooltipOffset = Platform::Vector3(40.0f, 10.0f, 0.0f);
        // Comes after the last assignment, since Setup makes the marks and the StatUIs from the
        // templates and lists given above, and StatText indexes StatUIs.
        panel->Setup();
        return panel;
    }
    // Returns a copy of the text, so a test can keep what stood there before a preview and compare
    // it afterwards. The index follows the order of the block's Stats list.
    static std::string StatText(MinionDescription& panel, std::size_t stat) {
        return panel.MinionInfoReferences.StatUIs[stat].Get()->Value.Get()->GetLabel(1)->Text();
    }
    // Gives the positions of the active marks in rising order, so one comparison checks both how
    // many show and which side fills: {3, 4} and {0, 1} are each two marks.
    static std::vector<int> ShownMarks(const std::vector<Platform::ObjectRef<Platform::UI::Sprite>>& marks) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i].Get()->GetGameObject()->ActiveSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // Sets just id, league and level. The statistics are whatever the panel works out for such a
    // minion, which is why the tests read them before a preview instead of writing them down as
    // numbers.
    static Records::Minion Minion(int league, int level) {
        Records::Minion minion;
        minion.Id = 3;
        minion.League = league;
        minion.Level = level;
        return minion;
    }
    // Makes one of the three figures that ShowDiff and ShowStatsDiff take, in the order gain,
    // before, result. The gain is the difference of the other two: level 3 - 2 = 1, health 160 -
    // 100 = 60, attack 18 - 10 = 8. Speed and critical keep their defaults and so are equal in all
    // three.
    static CalculatedMinion Calculated(int level, int health, int attack, float speed = 1.0f, float critical = 5.0f) {
        CalculatedMinion c;
        c.League = 1;
        c.Level = level;
        c.Health = health;
        c.Attack = attack;
        c.Speed = speed;
        c.Critical = critical;
        return c;
    }
};

// Five marks in the league's step within its rank: a minion's fill from the right, a formation's and a
// box's skulls from the left; league 0 shows none, and a rank past the configuration's rows is white.
TEST_F(InventoryDescriptionsTest, LeagueMarksShowTheLeaguesStepFromTheRightForMinionsAndFromTheLeftForFormationsAndBoxes) {
    struct Case {
        int league;
        std::vector<int> minionMarks;
        std::vector<int> skulls;
        Platform::Color colour;
    };
    // League 7 with five steps per rank: (7 - 1) / 5 = 1 is the second rank and (7 - 1) % 5 + 1 =
    // 2 the step, so two marks show. The panels are reused from case to case, so going from league
    // 5 to 7 and on to 0 also checks that marks shown earlier are hidden again.
    const Case cases[] = {
        {1, {4}, {0}, Rank1},
        {3, {2, 3, 4}, {0, 1, 2}, Rank1},
        {5, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, Rank1},
        {7, {3, 4}, {0, 1}, Platform::Color::white},
        {0, {}, {}, Platform::Color::white},
    };
    MinionDescription* minionPanel = MinionPanel();
    GameObject* root = GameObject::Create("FormationPanel");
    auto* formationPanel = root->AddComponent<FormationDescription>();
    formationPanel->SkullsGrid = Under(*root, "Skulls")->AddComponent<Platform::UI::Grid>();
    GameObject* skull = Under(*formationPanel->SkullsGrid.Get()->GetGameObject(), "Skull");
    skull->AddComponent<Platform::UI::Sprite>();
    formationPanel->SkullTemplate = skull;
    formationPanel->Setup();
    GameObject* boxRoot = GameObject::Create("BoxPanel");
    auto* boxPanel = boxRoot->AddComponent<UpgradeDescription>();
    boxPanel->SkullsGrid = Under(*boxRoot, "Skulls")->AddComponent<Platform::UI::Grid>();
    GameObject* boxSkull = Under(*boxPanel->SkullsGrid.Get()->GetGameObject(), "Skull");
    boxSkull->AddComponent<Platform::UI::Sprite>();
    boxPanel->SkullTemplate = boxSkull;
    boxPanel->Setup();
    // The loop reads sprites by fixed index, up to 4 for the minion, so a shorter list has to stop
    // the test here.
    ASSERT_EQ(minionPanel->RaritySprites().size(), 5u);
    ASSERT_EQ(formationPanel->SkullSprites().size(), 5u);
    for (const Case& c : cases) {
        minionPanel->ShowMinion(Minion(c.league, 1));
        EXPECT_EQ(ShownMarks(minionPanel->RaritySprites()), c.minionMarks) << "league " << c.league;
        Records::Formation formation;
        formation.League = c.league;
        formationPanel->ShowFormation(formation);
        EXPECT_EQ(ShownMarks(formationPanel->SkullSprites()), c.skulls) << "league " << c.league;
        Records::UpgradeBox box;
        box.League = c.league;
        boxPanel->ShowUpgradeBox(box);
        EXPECT_EQ(ShownMarks(boxPanel->SkullSprites()), c.skulls) << "league " << c.league;
        // Index 4 is the mark a minion fills first and index 0 the skull a formation or box fills
        // first, so from league 1 up the colour is read from a visible one.
        EXPECT_EQ(minionPanel->RaritySprites()[4].Get()->GetColor(), c.colour) << "league " << c.league;
        EXPECT_EQ(formationPanel->SkullSprites()[0].Get()->GetColor(), c.colour) << "league " << c.league;
        EXPECT_EQ(boxPanel->SkullSprites()[0].Get()->GetColor(), c.colour) << "league " << c.league;
    }
}

TEST_F(InventoryDescriptionsTest, ALevelCappedMinionShowsTheUpperCasedMaxTextAndNoExperience) {
    // In league 1, level 6 counts as capped and level 4 does not. The capped minion comes first
    // and the other follows on the same panel, so the second half shows that ShowMinion switches
    // the experience block back on instead of leaving it as the last minion had it.
    MinionDescription* panel = MinionPanel();
    panel->ShowMinion(Minion(1, 6));
    EXPECT_EQ(panel->Level.Get()->GetLabel(1)->Text(), "MAX");
    EXPECT_FALSE(panel->ExperienceContainer.Get()->ActiveSelf());
    panel->ShowMinion(Minion(1, 4));
    EXPECT_EQ(panel->Level.Get()->GetLabel(1)->Text(), "4");
    EXPECT_TRUE(panel->ExperienceContainer.Get()->ActiveSelf());
    EXPECT_TRUE(panel->LevelContainer.Get()->ActiveSelf());
    EXPECT_FALSE(panel->DiffLevelContainer.Get()->ActiveSelf());
    EXPECT_FALSE(panel->ParticleMaxXp.Get()->ActiveSelf());
}

TEST_F(InventoryDescriptionsTest, AMergeThatGainsNoLevelOnlyChangesTheExperienceBars) {
    MinionDescription* panel = MinionPanel();
    panel->ShowMinion(Minion(1, 2));
    const std::string health = StatText(*panel, 0);
    // The gain has level 0, and before and result are both level 2. ShowDiff then stops at the
    // experience bars, even though the figures would raise health by 50.
    panel->ShowDiff(Calculated(0, 50, 5), Calculated(2, 100, 10), Calculated(2, 150, 15));
    EXPECT_TRUE(panel->ExperienceBar.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->DiffExperienceBar.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->ExtraExpBar.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->LevelContainer.Get()->ActiveSelf()) << "the level stays as shown";
    EXPECT_EQ(StatText(*panel, 0), health) << "the statistics stay as they were shown";
    EXPECT_EQ(panel->RunningAnimations(), 0u);
}

// A level gained: the particles, the new level (or the capped text), and health and attack counting up
// in the merge look from before to the result, fast at first (the cube root of the time's share):
// after an eighth of the time the count stands at half the way.
TEST_F(InventoryDescriptionsTest, AMergeThatGainsALevelCountsHealthAndAttackUpToTheResultAndLeavesSpeedAndCritical) {
    MinionDescription* panel = MinionPanel();
    // One second turns elapsed seconds straight into the share of time, so the steps of 0.125
    // below land on eighths.
    panel->DiffDuration = 1.0f;
    panel->ShowMinion(Minion(1, 2));
    // Speed and critical are read between ShowMinion and ShowDiff, because the texts drawn for the
    // minion are the ones that have to survive the count-up.
    const std::string speed = StatText(*panel, 2);
    const std::string critical = StatText(*panel, 3);
    panel->ShowDiff(Calculated(1, 60, 8), Calculated(2, 100, 10), Calculated(3, 160, 18));
    EXPECT_TRUE(panel->ParticleMaxXp.Get()->ActiveSelf());
    EXPECT_FALSE(panel->LevelContainer.Get()->ActiveSelf());
    EXPECT_TRUE(panel->DiffLevelContainer.Get()->ActiveSelf());
    EXPECT_EQ(panel->DiffLevel.Get()->GetLabel(1)->Text(), "3");
    EXPECT_TRUE(panel->ExtraExpBar.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->RunningAnimations(), 2u) << "health and attack";
    EXPECT_EQ(panel->MinionInfoReferences.StatUIs[0].Get()->Value.Get()->GetLabel(1)->GetColor(), Platform::Color(0.0f, 0.0f, 1.0f, 1.0f))
        << "in the merge look";
    std::vector<std::string> health;
    // Twelve steps of 0.125 make 1.5 seconds, half a second past the duration, so the last sample
    // is taken after the count has ended. Each text is kept, and 130 may stand in any of them, so
    // the test does not depend on the frame in which the count starts.
    for (int frame = 0; frame < 12; ++frame) {
        Step(1, 0.125f);
        health.push_back(StatText(*panel, 0));
    }
    EXPECT_NE(std::find(health.begin(), health.end(), "130"), health.end()) << "100 + 60 x 0.5 after an eighth of the second";
    EXPECT_EQ(health.back(), "160");
    EXPECT_EQ(StatText(*panel, 1), "18");
    EXPECT_EQ(StatText(*panel, 2), speed) << "speed is not previewed";
    EXPECT_EQ(StatText(*panel, 3), critical) << "critical is not previewed";

    // Level 6 is again the cap of league 1, this time reached by the preview from level 5. The
    // capped text therefore goes to DiffLevel and not to Level.
    panel->ShowMinion(Minion(1, 5));
    panel->ShowDiff(Calculated(1, 60, 8), Calculated(5, 100, 10), Calculated(6, 160, 18));
    EXPECT_EQ(panel->DiffLevel.Get()->GetLabel(1)->Text(), "MAX") << "a result at the league's cap";
}

// Without the count-up, with no time to count, or with long frames, the label ends on the result.
TEST_F(InventoryDescriptionsTest, ThePreviewedStatisticsEndExactlyOnTheResult) {
    struct Case {
        const char* name;
        bool animate;
        float duration;
        float frame;
    };
    // With long frames the first step already passes the end: 0.7 / 0.3 is about 2.33, and its
    // cube root, about 1.33, would carry the label to 100 + 33 x 1.33, about 144, if the share
    // were not held at 1. A zero duration gives no finite share, so the result cannot come from
    // dividing by it.
    const Case cases[] = {{"no count-up", false, 1.0f, 0.1f}, {"no duration", true, 0.0f, 0.1f}, {"long frames", true, 0.3f, 0.7f}};
    for (const Case& c : cases) {
        // A new panel for each case keeps the count-up and duration settings of one case out of
        // the next.
        MinionDescription* panel = MinionPanel();
        panel->AnimateDiff = c.animate;
        panel->DiffDuration = c.duration;
        panel->ShowMinion(Minion(1, 2));
        // Called directly and not through ShowDiff, because the gain has level 0, for which
        // ShowDiff leaves the statistics alone. The health still has to move from 100 to 133.
        panel->ShowStatsDiff(Calculated(0, 33, 0), Calculated(2, 100, 10), Calculated(2, 133, 10));
        // Checked before any frame runs: without the count-up the result has to be written within
        // the call. In the other cases it may arrive during the steps below.
        if (!c.animate) {
            EXPECT_EQ(StatText(*panel, 0), "133") << c.name << ": at once";
        }
        Step(3, c.frame);
        EXPECT_EQ(StatText(*panel, 0), "133") << c.name;
    }
}

TEST_F(InventoryDescriptionsTest, HidingAPreviewShowsTheMinionAsBeforeWithItsRequestAndBeforeAnyShowDoesNothing) {
    MinionDescription* panel = MinionPanel();
    panel->HideDiff();
    EXPECT_FALSE(panel->CurrentMinion().has_value()) << "nothing shown, nothing to go back to";

    // HideDiff takes no arguments, so the panel has to keep this request along with the minion to
    // draw both again. The formation is compared as a shared pointer at the end, so the same
    // object has to come back and not an equal one.
    Multiplayer::ShowMinionRequest buffed;
    buffed.ShowBuffedValues = true;
    buffed.Formation = std::make_shared<Records::Formation>();
    panel->ShowMinion(Minion(1, 2), buffed);
    const std::string health = StatText(*panel, 0);
    panel->ShowDiff(Calculated(1, 60, 8), Calculated(2, 100, 10), Calculated(3, 160, 18));
    panel->HideDiff();
    // No frame runs after HideDiff, so the text comparison below speaks for this moment alone. The
    // count of 0 covers later frames, in which a count-up still running would write over the
    // restored health.
    EXPECT_EQ(panel->RunningAnimations(), 0u) << "the count-ups stop";
    EXPECT_TRUE(panel->LevelContainer.Get()->ActiveSelf());
    EXPECT_FALSE(panel->DiffLevelContainer.Get()->ActiveSelf());
    EXPECT_EQ(StatText(*panel, 0), health);
    EXPECT_TRUE(panel->CurrentRequest().ShowBuffedValues) << "shown with its buffed values again";
    EXPECT_EQ(panel->CurrentRequest().Formation, buffed.Formation);
}

class InventoryDescriptionTooltipTest : public InventoryDescriptionsTest {
protected:
    // The base SetUp comes first, as the panels of these tests need its configuration too. The
    // template is a pattern for the tooltips: it is kept inactive and does not enter the live
    // count, which goes by the handler's own list.
    void SetUp() override {
        InventoryDescriptionsTest::SetUp();
        handler = GameObject::Create("Tooltips")->AddComponent<Followers::Tooltip::TooltipHandler>();
        GameObject* templ = GameObject::Create("SkillTooltip");
        templ->AddComponent<Followers::Tooltip::LocalizeTooltipFollower>();
        templ->SetActive(false);
        handler->MultiplayerSkillTooltipTemplate = templ;
        // The icon stands outside the panel's object tree, so it is still there after a panel is
        // destroyed with its skill pressed.
        target = GameObject::Create("SkillIcon");
    }
    Followers::Tooltip::TooltipShowRequest Request() const {
        Followers::Tooltip::TooltipShowRequest request;
        request.Target = target;
        request.NameKey = "SkillNameKey";
        return request;
    }
    // Counts the followers whose object still exists. The handler's list holds object references
    // that can read null once a follower is gone, so its size alone could be too high.
    std::size_t Live() const {
        std::size_t live = 0;
        for (const auto& follower : handler->LiveFollowers()) live += follower.Get() != nullptr ? 1 : 0;
        return live;
    }
    Followers::Tooltip::TooltipHandler* handler = nullptr;
    GameObject* target = nullptr;
};

TEST_F(InventoryDescriptionTooltipTest, ALongPressShowsTheSkillsTooltipAtTheBlocksOffsetAndItsEndHidesIt) {
    MinionDescription* panel = MinionPanel();
    panel->Handle_SkillLongClickStart(Request());
    ASSERT_NE(panel->Tooltip(), nullptr);
    EXPECT_EQ(Live(), 1u);
    EXPECT_EQ(panel->Tooltip()->TargetOffset, Platform::Vector3(40.0f, 10.0f, 0.0f)) << "the block's offset, not the request's";
    // The end of the press clears the panel's reference at once, while the follower itself is
    // given 30 frames to go; the live count is therefore read after stepping.
    panel->Handle_SkillLongClickEnd(Request());
    EXPECT_EQ(panel->Tooltip(), nullptr);
    Step(30);
    EXPECT_EQ(Live(), 0u);
    panel->Handle_SkillLongClickEnd(Request());  // an end without a tooltip does nothing
    EXPECT_EQ(panel->Tooltip(), nullptr);
}

TEST_F(InventoryDescriptionTooltipTest, ASecondLongPressReplacesTheShownTooltipRatherThanLeavingItBehind) {
    MinionDescription* panel = MinionPanel();
    panel->Handle_SkillLongClickStart(Request());
    // Held as an object reference and not as a raw pointer, since the first tooltip may be
    // destroyed while the test still names it.
    const Platform::ObjectRef<Followers::Tooltip::LocalizeTooltipFollower> first(panel->Tooltip());
    // The panel exposes one tooltip at a time, so the first has to be dismissed as the second
    // takes its place. Otherwise the end of the press would reach the second alone, and one
    // follower would stay alive to the last line.
    panel->Handle_SkillLongClickStart(Request());
    ASSERT_NE(panel->Tooltip(), nullptr);
    EXPECT_NE(panel->Tooltip(), first.Get());
    Step(30);
    EXPECT_EQ(Live(), 1u) << "only the second tooltip follows the icon";
    panel->Handle_SkillLongClickEnd(Request());
    Step(30);
    EXPECT_EQ(Live(), 0u);
}

TEST_F(InventoryDescriptionTooltipTest, ALongPressWhileACardIsDraggedShowsNoTooltip) {
    auto* drags = GameObject::Create("DragDropUtils")->AddComponent<UI::UIDragDropUtils>();
    auto* clone = GameObject::Create("The Clone")->AddComponent<Platform::UI::DragDropItem>();
    // A set DraggedClone makes a drag count as running; the panel is not handed the component and
    // finds it by itself. The handler and its template are in place as in the other tooltip tests,
    // so the drag alone accounts for there being no tooltip.
    drags->DraggedClone = clone;
    MinionDescription* panel = MinionPanel();
    panel->Handle_SkillLongClickStart(Request());
    EXPECT_EQ(panel->Tooltip(), nullptr);
    EXPECT_EQ(Live(), 0u);
    // Clears the clone so that no drag is marked as running when the fixture is torn down.
    drags->DraggedClone = Platform::ObjectRef<Platform::UI::DragDropItem>();
}

TEST_F(InventoryDescriptionTooltipTest, APanelGoneWhileASkillIsPressedLeavesNoTooltipFollowingIt) {
    MinionDescription* panel = MinionPanel();
    panel->Handle_SkillLongClickStart(Request());
    ASSERT_EQ(Live(), 1u);
    // No end of the press follows, so the panel's own going has to dismiss the tooltip. The icon
    // still exists, so the follower cannot leave merely because its target went.
    Platform::Object::Destroy(panel->GetGameObject());
    Step(30);
    EXPECT_EQ(Live(), 0u);
}

class FormationDescriptionTest : public InventoryDescriptionsTest {
protected:
    // The number of nodes in the picture is independent of the number of markers, which comes from
    // the configuration. A test can so have fewer places than markers, as the baking test does
    // with 2.
    FormationDescription* Panel(int cellNodes) {
        GameObject* root = GameObject::Create("FormationPanel");
        auto* panel = root->AddComponent<FormationDescription>();
        panel->Name = Pair(*root, "Name");
        panel->Icon = SpriteUnder(*root, "Icon");
        panel->BuffSpritesGrid = Under(*root, "BuffSprites")->AddComponent<Platform::UI::Grid>();
        panel->BuffSpriteTemplate = Under(*panel->BuffSpritesGrid.Get()->GetGameObject(), "BuffSprite");
        panel->BuffValuesGrid = Under(*root, "BuffValues")->AddComponent<Platform::UI::Grid>();
        GameObject* value = Under(*panel->BuffValuesGrid.Get()->GetGameObject(), "BuffValue");
        auto* statUI = value->AddComponent<Multiplayer::GUI::StatUI>();
        statUI->Icon = SpriteUnder(*value, "Icon");
        statUI->Value = Pair(*value, "Value");
        panel->BuffValueTemplate = value;
        panel->CellsContainer = Under(*root, "Cells");
        for (int i = 0; i < cellNodes; ++i) {
            GameObject* node = Under(*panel->CellsContainer.Get(), "Cell" + std::to_string(i));
            // Nodes stand 10 units apart along x, node 2 at 20, so a marker's position tells which
            // node it was put on.
            node->GetTransform().SetLocalPosition(Platform::Vector3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
        }
        // Baking reads the children of the Cells container, and the markers hang under an object
        // of their own, so a later bake does not take a marker for a cell.
        panel->BakeCells();
        GameObject* markers = Under(*root, "Markers");
        GameObject* marker = Under(*markers, "Marker");
        marker->AddComponent<Multiplayer::GUI::CellArchetype>()->Icon = marker->AddComponent<Platform::UI::Sprite>();
        panel->CellArchetypeTemplate = marker;
        panel->Setup();
        return panel;
    }
    static Records::Formation WithBuffs(int buffs) {
        Records::Formation formation;
        formation.League = 1;
        // Buffs is optional. Making the list even for 0 means the zero case tests a list without
        // entries, not a formation without a list.
        formation.Buffs.emplace();
        for (int i = 0; i < buffs; ++i) {
            auto buff = std::make_shared<Records::FormationBuff>();
            buff->AttributeId = Records::MinionStat::HEALTH;
            formation.Buffs->push_back(buff);
        }
        return formation;
    }
    static int Shown(const std::vector<Platform::ObjectRef<GameObject>>& objects) {
        int shown = 0;
        for (const auto& o : objects) shown += o.Get()->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Widgets reach their active flag through their game object. A list of GameObject references
    // fits the plain overload above exactly, and C++ prefers that one to a template, so the two do
    // not compete.
    template <class C>
    static int Shown(const std::vector<Platform::ObjectRef<C>>& widgets) {
        int shown = 0;
        for (const auto& w : widgets) shown += w.Get()->GetGameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

// Two buff icons at most, one even without a buff; a value widget for each of the first four buffs,
// half the buffs (rounded up) per line.
TEST_F(FormationDescriptionTest, BuffIconsAndValuesFollowTheFormationsBuffsUpToTheirWidgets) {
    struct Case {
        int buffs;
        int sprites;
        int values;
        int perLine;
    };
    // Six buffs show how the limits part: icons stop at 2 and values at 4, but the line length
    // comes from the whole count, (6 + 1) / 2 = 3, and not from the four shown, which would give
    // 2. Three buffs show the rounding up, (3 + 1) / 2 = 2.
    const Case cases[] = {{0, 1, 0, 0}, {1, 1, 1, 1}, {3, 2, 3, 2}, {4, 2, 4, 2}, {6, 2, 4, 3}};
    FormationDescription* panel = Panel(4);
    ASSERT_EQ(panel->BuffSpriteObjects().size(), 2u);
    ASSERT_EQ(panel->BuffValueWidgets().size(), 4u);
    for (const Case& c : cases) {
        panel->ShowFormation(WithBuffs(c.buffs));
        EXPECT_EQ(Shown(panel->BuffSpriteObjects()), c.sprites) << c.buffs << " buffs";
        EXPECT_EQ(Shown(panel->BuffValueWidgets()), c.values) << c.buffs << " buffs";
        EXPECT_EQ(panel->BuffValuesGrid.Get()->MaxPerLine, c.perLine) << c.buffs << " buffs";
    }
    panel->ShowFormation(WithBuffs(1));
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means the text begins with "+".
    EXPECT_EQ(panel->BuffValueWidgets()[0].Get()->Value.Get()->GetLabel(1)->Text().rfind("+", 0), 0u) << "a value reads \"+\" and the number";
}

TEST_F(FormationDescriptionTest, CellMarkersStandOnTheirCellsNodesWithTheArchetypeAskedForAndNoneBeyondTheCells) {
    FormationDescription* panel = Panel(4);
    ASSERT_EQ(panel->CellMarkers().size(), 4u) << "one marker per configured formation cell";
    Records::Formation formation;
    formation.League = 1;
    formation.Cells.emplace();
    // Two numbers are at work: an entry's place in the list picks the marker, its Cell number
    // picks the node. Marker 0 so goes to node 2 and marker 1 to node 0, and listing 2 before 0
    // would expose a mix-up. The nodes are numbered 0 to 3, which leaves 9 without one.
    const std::pair<int, Records::MinionArchetype> cells[] = {{2, Records::MinionArchetype::TANK}, {0, Records::MinionArchetype::ARCHER},
                                                              {9, Records::MinionArchetype::MAGE}};
    for (const auto& [number, archetype] : cells) {
        auto cell = std::make_shared<Records::FormationCell>();
        cell->Cell = number;
        cell->Archetype = archetype;
        formation.Cells->push_back(cell);
    }
    panel->ShowFormation(formation);
    const auto& markers = panel->CellMarkers();
    EXPECT_TRUE(markers[0].Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(markers[0].Get()->GetTransform()->Position(), panel->Cells[2].Get()->Position());
    EXPECT_EQ(markers[0].Get()->Icon.Get()->SpriteName, "Icon-Tank");
    EXPECT_EQ(markers[1].Get()->GetTransform()->Position(), panel->Cells[0].Get()->Position());
    EXPECT_EQ(markers[1].Get()->Icon.Get()->SpriteName, "Icon-Archer");
    EXPECT_FALSE(markers[2].Get()->GetGameObject()->ActiveSelf()) << "a cell numbered past the picture's nodes has nowhere to stand";
    EXPECT_FALSE(markers[3].Get()->GetGameObject()->ActiveSelf()) << "no marker beyond the formation's cells";
}

TEST_F(FormationDescriptionTest, BakingTheCellsTakesThePicturesChildrenInOrderLeavingOutEmptySlots) {
    FormationDescription* panel = Panel(2);
    // Made in the same way as Cell2 but under another name. If it were taken, Cell2 would land at
    // index 3, and cell numbers after the gap would point to the wrong node.
    Under(*panel->CellsContainer.Get(), "SlotEmpty");
    Under(*panel->CellsContainer.Get(), "Cell2");
    // Panel has already baked Cell0 and Cell1, so this second bake has to start the list afresh;
    // adding to it would give 5 entries instead of 3.
    panel->BakeCells();
    ASSERT_EQ(panel->Cells.size(), 3u);
    EXPECT_EQ(panel->Cells[2].Get()->GetGameObject()->Name(), "Cell2");
}

// A box's texts name its archetype and statistic through the main table; a box naming no configuration
// keeps the panel's picture and texts, and still shows its league.
TEST_F(InventoryDescriptionsTest, ABoxsDescriptionNamesItsArchetypeAndStatisticAndABoxWithoutConfigurationKeepsThePanelsTexts) {
    auto archetypes = std::make_shared<Multiplayer::ArchetypeCollectionAsset>();
    Multiplayer::ArchetypeInfo tank;
    tank.Id = 2;
    tank.NameKey = "TankNameKey";
    archetypes->Archetypes.push_back(tank);
    Util::Alias::Set<Multiplayer::ArchetypeCollectionAsset>(archetypes);
    auto boxes = std::make_shared<Multiplayer::MultiplayerUpgradeBoxAsset>();
    Records::UpgradeBoxConfig config;
    config.UpgradeBoxConfigId = 4;
    config.Archetype = Records::ArchetypeIds::Tank;
    config.MinionStat = Records::MinionStat::HEALTH;
    config.ShowDescriptionIconPath = std::string("Box-Tank-Health");
    boxes->upgradeBoxesConfig.push_back(config);
    Util::Alias::Set<Multiplayer::MultiplayerUpgradeBoxAsset>(boxes);
    // Replaces the whole table from SetUp, so GenericMaxKey is gone for this test. The name comes
    // together in steps: configuration 4 gives archetype and statistic, their keys give "Tank" and
    // "health", and these fill {0} and {1}.
    Localization::LocalizationUtil::Main->Data = {{"GenericUpgradeBoxNameKey", "{0} box of {1}"}, {"TankNameKey", "Tank"}, {"CharacterStatsHealth", "health"}};

    GameObject* root = GameObject::Create("BoxPanel");
    auto* panel = root->AddComponent<UpgradeDescription>();
    panel->Name = Pair(*root, "Name");
    panel->UpgradeSprite = SpriteUnder(*root, "Picture");
    // No skull grid or template was assigned, so Setup and ShowUpgradeBox also have to work on a
    // panel without those widgets.
    panel->Setup();
    Records::UpgradeBox box;
    box.UpgradeBoxConfigId = 4;
    box.League = 1;
    panel->ShowUpgradeBox(box);
    EXPECT_EQ(panel->Name.Get()->GetLabel(1)->Text(), "Tank box of health");
    EXPECT_EQ(panel->UpgradeSprite.Get()->SpriteName, "Box-Tank-Health");

    // Just the id changes, to one that no configuration carries. ShownConfigId still moves to 99,
    // so the panel does take in the new box while name and picture remain those of box 4.
    box.UpgradeBoxConfigId = 99;
    panel->ShowUpgradeBox(box);
    EXPECT_EQ(panel->Name.Get()->GetLabel(1)->Text(), "Tank box of health") << "nothing blanked by a box without configuration";
    EXPECT_EQ(panel->UpgradeSprite.Get()->SpriteName, "Box-Tank-Health");
    EXPECT_EQ(panel->ShownConfigId(), 99);
}

}  // namespace
