/*
 * Follows a boss's rank-up from the model change to the show that celebrates it. BossRankUp::Apply
 * checks the new rank against the experience table, changes the boss and then sends the request.
 * The popup asks first, waits two seconds, applies the rank-up and plays its show on the server's
 * answer. When confirmed in the lair, the question is held by the static RankUpFromLair until the
 * selection state is entered. Server and popups are doubles answered by hand, so each test can
 * destroy an object between any two of these steps.
 */
#include "screens/lair/BossRankUp.h"

#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/DedidezuvuzPopup.h"

#include <gtest/gtest.h>

#include "core/registry/LocalPrefsUtils.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "level/presentation/cameras/CharacterSelectionCamera.h"
#include "platform/camera/Camera.h"
#include "platform/animation/Animator.h"
#include "player/helpers/BossUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/PlayerPrefs.h"
#include "screens/lair/LairFixture.h"
#include "screens/lair/RankUpFromLair.h"
#include "ui/CVUIStateMachine.h"

namespace LairTests {
namespace {

using Lair::BossRankUp;
using Lair::RankUpFromLair;
using Utils::LocalPrefsUtils;

// Supplies an experience table that the ranks fill exactly, and two active skills of which only
// the first is an initial one.
class RankUpTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        // Contiguous ranges of 100 experience per level, four ranks of 60 levels.
        FillExperienceLevels(*config, 240);
        // Rank r starts at entry r × 60, so rank 3 starts at entry 180 and uses up the last 60 of
        // the 240 entries. The cap is therefore the highest rank this table can hold.
        config->RankCap = 3;
        Units::ActiveSkillInfo initial;
        initial.Id = 1;
        initial.IsInitialSkill = true;
        skills->ActiveSkillInfos.push_back(initial);
        Units::ActiveSkillInfo other;
        other.Id = 7;
        // The tests keep pointers to elements of this list, so it must not grow once a boss refers
        // to them.
        skills->ActiveSkillInfos.push_back(other);
    }
};

TEST_F(RankUpTest, RanksUpFromTheModelBeforeTheRequestAndStaysAtTheCap) {
    struct Row {
        int rank;
        int expectedRank;
        bool sent;
    };
    // Rank 2 becomes 3 and starts at level 3 × 60 + 1 = 181; rank 0 becomes 1 and starts at level
    // 61. A boss already at the cap of 3 stays there, yet is reset to level 181 and still sends
    // its request.
    const Row rows[] = {{2, 3, true}, {3, 3, true}, {0, 1, true}};
    for (const auto& row : rows) {
        server.Calls.clear();
        auto boss = Boss(40, "Rex");
        boss->Rank = row.rank;
        boss->SetExperience(55);
        // Starting with no charms makes the refill visible.
        boss->SetLuckyCharm(0);
        boss->UnlockedActiveSkills = {&skills->ActiveSkillInfos[0], &skills->ActiveSkillInfos[1]};
        // The initial skill stands second here and first among the unlocked ones, so it must be
        // kept for its flag and not for its position.
        boss->EquippedActiveSkills = {&skills->ActiveSkillInfos[1], &skills->ActiveSkillInfos[0]};
        boss->UnlockedPassiveSkills.resize(2);
        // Stores a slot for skill 7 of boss 40, the skill that the rank-up takes away.
        LocalPrefsUtils::SetSkill(7, 40, 0);
        ASSERT_TRUE(BossRankUp::Apply(*boss, nullptr)) << "rank " << row.rank;
        EXPECT_EQ(boss->Rank, row.expectedRank) << "rank " << row.rank;
        EXPECT_EQ(boss->ExperienceLevel(), row.expectedRank * 60 + 1) << "rank " << row.rank;
        EXPECT_EQ(boss->Experience(), 0);
        EXPECT_EQ(boss->LuckyCharm(), Players::BossUtil::CalculateMaxLuckyCharm(row.expectedRank * 60 + 1, nullptr))
            << "the charms refilled to the new level's maximum";
        ASSERT_EQ(boss->UnlockedActiveSkills.size(), 1u);
        ASSERT_EQ(boss->EquippedActiveSkills.size(), 1u);
        EXPECT_EQ(boss->UnlockedActiveSkills[0]->Id, 1);
        EXPECT_TRUE(boss->UnlockedPassiveSkills.empty());
        EXPECT_FALSE(LocalPrefsUtils::HasSkill(7, 40)) << "stored slots of the old skills are deleted";
        EXPECT_EQ(server.Count("increase_boss_rank"), 1) << "rank " << row.rank;
    }
}

TEST_F(RankUpTest, TheRankUpIsReportedByClassOrAsAnAdministrators) {
    struct Row {
        Units::UnitClassNew unitClass;
        bool administrator;
        std::vector<std::string> events;
    };
    // A player's rank-up is reported twice, once for any class and once for the boss's own; an
    // administrator's is reported once and without the class.
    const Row rows[] = {
        {Units::UnitClassNew::Mage, false, {"{\"Any\":\"1\"}", "{\"Mage\":\"1\"}"}},
        {Units::UnitClassNew::Archer, false, {"{\"Any\":\"1\"}", "{\"Archer\":\"1\"}"}},
        {Units::UnitClassNew::Warrior, true, {"{\"AdmRankUp\":\"1\"}"}},
    };
    for (const auto& row : rows) {
        // Releasing the service drops the events of the row before, so each row compares only its
        // own.
        Platform::AnalyticsService::Release();
        player.IsAdministrator = row.administrator;
        auto boss = Boss(40, "Rex", Units::UnitRace::Skeleton, row.unitClass);
        ASSERT_TRUE(BossRankUp::Apply(*boss, nullptr));
        std::vector<std::string> sent;
        for (const auto& event : Platform::AnalyticsService::EngineEvents()) {
            EXPECT_EQ(event.Name, "BossRankUp");
            sent.push_back(event.Parameters);
        }
        EXPECT_EQ(sent, row.events) << static_cast<int>(row.unitClass);
    }
    Platform::AnalyticsService::Release();
}

TEST_F(RankUpTest, ARankStartingPastTheExperienceTableIsRefused) {
    // With the cap out of the way, rank 3 would become 4 and start at entry 4 × 60 = 240, one past
    // the last index, 239.
    config->RankCap = 5;
    auto boss = Boss(40, "Rex");
    boss->Rank = 3;
    boss->UnlockedActiveSkills = {&skills->ActiveSkillInfos[1]};
    EXPECT_FALSE(BossRankUp::Apply(*boss, nullptr));
    // The refusal comes before any change: rank and skills are as they were and no request has
    // left.
    EXPECT_EQ(boss->Rank, 3);
    EXPECT_EQ(boss->UnlockedActiveSkills.size(), 1u);
    EXPECT_TRUE(server.Calls.empty());
}

// The first level of rank 3 is the one holding entry 180's first experience; an empty range there
// leaves that experience in no level.
TEST_F(RankUpTest, ARankWhoseFirstExperienceNoLevelHoldsIsRefused) {
    // Rank 2 would become 3, whose first entry is 3 × 60 = 180. With its upper bound pulled down
    // to its lower one, that entry holds no experience at all.
    config->ExperienceLevels[180].MaxAccumulatedExperience = config->ExperienceLevels[180].MinAccumulatedExperience;
    auto boss = Boss(40, "Rex");
    boss->Rank = 2;
    boss->SetExperience(55);
    boss->UnlockedActiveSkills = {&skills->ActiveSkillInfos[1]};
    // Read before the call, so that the comparison below shows an untouched level and not one
    // computed afresh from a changed rank.
    const int level = boss->ExperienceLevel();
    EXPECT_FALSE(BossRankUp::Apply(*boss, nullptr));
    EXPECT_EQ(boss->Rank, 2);
    EXPECT_EQ(boss->ExperienceLevel(), level);
    EXPECT_EQ(boss->Experience(), 55);
    EXPECT_EQ(boss->UnlockedActiveSkills.size(), 1u);
    EXPECT_TRUE(server.Calls.empty());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "no level holds the first experience of rank 3"));
}

TEST_F(RankUpTest, TheLairConfirmWaitsForTheSelectionStateWithOneHandlerOnly) {
    auto* machine = Platform::GameObject::Create("Machine")->AddComponent<UI::CVUIStateMachine>();
    UI::CVUIStateMachine::SetInstance(machine);
    Step();
    // Begin takes the boss's slot. The second call stands for a repeated confirm and must not add
    // a second handler, which would open two questions on one entry.
    RankUpFromLair::Begin(2);
    RankUpFromLair::Begin(2);
    // State entries are announced by hand, so no real scene change is needed to let the wait go on
    // or end.
    machine->OnEnterStateEnd.Call(UI::CVUIPanelType::LairSceneState);
    EXPECT_TRUE(popups.Open.empty()) << "only the selection state asks";
    machine->OnEnterStateEnd.Call(UI::CVUIPanelType::CharSelection);
    ASSERT_EQ(popups.Open.size(), 1u) << "one handler however often the lair confirmed";
    popups.Answer(false);
    EXPECT_TRUE(popups.Open.empty());
    EXPECT_FALSE(RankUpFromLair::Waiting());
    machine->OnEnterStateEnd.Call(UI::CVUIPanelType::CharSelection);
    EXPECT_TRUE(popups.Open.empty()) << "a refusal asks nothing at later entries";
    EXPECT_FALSE(RankUpFromLair::PlayAnimation);

    // A refusal ends only that wait; a new Begin can ask again, and this time the yes sets the
    // flag for the animation.
    RankUpFromLair::Begin(1);
    machine->OnEnterStateEnd.Call(UI::CVUIPanelType::CharSelection);
    popups.Answer(true);
    EXPECT_TRUE(RankUpFromLair::PlayAnimation);
    EXPECT_FALSE(RankUpFromLair::Waiting());
    // The wait and its flag are static and would otherwise carry over into the next test, as would
    // the machine set as the instance.
    RankUpFromLair::Reset();
    UI::CVUIStateMachine::SetInstance(nullptr);
}

// Adds the popup and the selection panel it reads its boss from. The boss to rank up sits in slot
// 1 behind another one, so code that took the first boss instead of the focused one would fail.
class RankUpPopupTest : public RankUpTest {
protected:
    void SetUp() override {
        RankUpTest::SetUp();
        boss = Boss(40, "Rex");
        boss->Rank = 1;
        player.UnlockedBossSlots = 2;
        player.Bosses = {Boss(39, "Other"), boss};
        player.SetCurrentBoss(boss);
        selection = Platform::GameObject::Create("Selection")->AddComponent<Lair::CharacterSelectionPanel>();
        popup = Platform::GameObject::Create("RankUp")->AddComponent<Lair::DedidezuvuzPopup>();
        Step();
        // Selected after the step, once the panel has started, so that its start cannot move the
        // focus away from slot 1 again.
        selection->SelectBoss(1, false);
    }
    std::shared_ptr<BossInformation> boss;
    Lair::CharacterSelectionPanel* selection = nullptr;
    Lair::DedidezuvuzPopup* popup = nullptr;
};

TEST_F(RankUpPopupTest, InTheSelectionSceneAYesRanksTheFocusedBossUpAfterTwoSeconds) {
    popup->Confirm();
    popup->Confirm();
    ASSERT_EQ(popups.Open.size(), 1u) << "a second press asks nothing more";
    EXPECT_EQ(popups.Top().Text, "PopupMessageAreYouSure");
    popups.Answer(true);
    EXPECT_FLOAT_EQ(popup->ContainerAlpha, 0.0f);
    // The wait is two seconds: nothing is sent after 1.5 s, and two further steps of 0.5 s bring
    // the time to 2.5 s, past the limit.
    Step(1, 1.5f);
    EXPECT_TRUE(server.Calls.empty());
    Step(2, 0.5f);
    ASSERT_EQ(server.Count("increase_boss_rank"), 1);
    EXPECT_EQ(server.Calls[0].BossId, 40);
    EXPECT_EQ(boss->Rank, 2) << "the model changes before the request";
    // The request is still unanswered here. A direct call now must not send another, nor raise the
    // rank a second time.
    popup->UpdateBossRank();
    EXPECT_EQ(server.Count("increase_boss_rank"), 1) << "one rank-up request";
    ASSERT_TRUE(server.AnswerLast());
    EXPECT_TRUE(popup->RankedUp());
}

TEST_F(RankUpPopupTest, APopupGoneDuringTheWaitOrBeforeTheAnswerIsNeverReached) {
    popup->Confirm();
    popups.Answer(true);
    Platform::Object::Destroy(popup->GetGameObject());
    // Three seconds pass, more than the two of the wait, so a wait that had survived its popup
    // would have sent the request by now.
    Step(3, 1.0f);
    EXPECT_TRUE(server.Calls.empty()) << "the wait stopped with the popup";

    auto* second = Platform::GameObject::Create("RankUp2")->AddComponent<Lair::DedidezuvuzPopup>();
    Step();
    // Calling this directly skips the question and the wait, so the popup can be destroyed with
    // its request still under way.
    second->UpdateBossRank();
    ASSERT_EQ(server.Calls.size(), 1u);
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    // AnswerLast reports whether the answer found a receiver; false means that the destroyed popup
    // was not called.
    EXPECT_FALSE(server.AnswerLast());
}

TEST_F(RankUpPopupTest, AConfirmInTheLairWaitsForTheSelectionSceneOutsideThePopup) {
    auto* machine = Platform::GameObject::Create("Machine")->AddComponent<UI::CVUIStateMachine>();
    UI::CVUIStateMachine::SetInstance(machine);
    auto* lair = Platform::GameObject::Create("LairScene")->AddComponent<UI::CVUIState>();
    lair->Type = UI::CVUIPanelType::LairSceneState;
    // With the lair as the current scene state, the popup's Confirm hands over to RankUpFromLair
    // and opens no question of its own.
    machine->SetCurrentSceneState(lair);
    Step();
    popup->Confirm();
    EXPECT_TRUE(popups.Open.empty());
    EXPECT_TRUE(RankUpFromLair::Waiting());
    // The slot is copied out of the popup at the confirm, since the popup will be gone by the time
    // the question is asked.
    EXPECT_EQ(RankUpFromLair::BossSlot(), 1);
    // The scene change destroys the popup; the wait goes on.
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    machine->OnEnterStateEnd.Call(UI::CVUIPanelType::CharSelection);
    EXPECT_EQ(popups.Open.size(), 1u);
    popups.Answer(false);
    RankUpFromLair::Reset();
    UI::CVUIStateMachine::SetInstance(nullptr);
}

}  // namespace
}  // namespace LairTests

namespace LairTests {
namespace {

// The answer plays the show on the boss's model: a cheer, the effect at the model, the model shrinking
// to its new level's size over 2 s; then the selection panel turns to the boss a second later and pops
// its badge. A model gone during the show leaves the popup waiting, never reached.
TEST_F(RankUpPopupTest, TheAnsweredRankUpCheersShrinksTheModelAndPopsTheBadge) {
    // The creation handler owns the models. They are found by boss slot, so Model0 is only a
    // filler that puts the boss's model at index 1.
    auto* creation = Platform::GameObject::Create("Creation")->AddComponent<Units::Items::CharacterCreationHandler>();
    auto* model = Platform::GameObject::Create("Model1");
    model->GetTransform().SetPosition({4.0f, 0.0f, 2.0f});
    // The model's place and its scale of 1.5 are unlike the defaults, so the effect can match them
    // only by copying them from the model.
    model->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    auto* rig = Platform::GameObject::Create("Rig");
    rig->GetTransform().SetParent(&model->GetTransform(), false);
    // The animator hangs on a child of the model, so the show has to search below the model's root
    // to find it.
    auto* animator = rig->AddComponent<Platform::Animator>();
    auto* effect = Platform::GameObject::Create("RankUpGfx");
    creation->BossModelInstances = {Platform::ObjectRef<Platform::GameObject>(Platform::GameObject::Create("Model0")),
                                    Platform::ObjectRef<Platform::GameObject>(model)};
    creation->DedidezuvuzUp = effect;
    Step();
    popup->UpdateBossRank();
    ASSERT_TRUE(server.AnswerLast());
    ASSERT_FALSE(animator->Journal().empty());
    EXPECT_EQ(animator->Journal().back().Op, Platform::AnimatorCall::Kind::CrossFade);
    EXPECT_EQ(animator->Journal().back().Name, "Cheer");
    EXPECT_FLOAT_EQ(effect->GetTransform().Position().x, 4.0f) << "the effect plays at the model";
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalScale().x, 1.5f);
    // Read after the rank-up has changed the boss, so this is the size for the new level, the one
    // the shrink must end at.
    const float target = boss->Scale();
    Step(1, 1.0f);
    EXPECT_NE(model->GetTransform().LocalScale().x, target) << "the shrink takes 2 s";
    // These steps bring the show to 1.0 + 2 × 0.55 = 2.1 s, just past the shrink but before the
    // badge's extra second. The next two reach 3.2 s, past 3 s, and the badge pops.
    Step(2, 0.55f);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, target);
    EXPECT_EQ(selection->RankBadgePops, 0);
    // Cleared so that only the turn made after the show is compared; it must lead to slot 1, the
    // boss's own.
    camera.Turns.clear();
    Step(2, 0.55f);
    EXPECT_EQ(selection->RankBadgePops, 1) << "the badge pops a second after the show";
    EXPECT_EQ(camera.Turns, std::vector<int>{1});
    EXPECT_EQ(selection->Infos.BadgeSprite, "Prestige-Rank-2");
}

TEST_F(RankUpPopupTest, AModelGoneDuringTheShowReachesNothing) {
    auto* creation = Platform::GameObject::Create("Creation")->AddComponent<Units::Items::CharacterCreationHandler>();
    auto* model = Platform::GameObject::Create("Model1");
    creation->BossModelInstances = {Platform::ObjectRef<Platform::GameObject>(Platform::GameObject::Create("Model0")),
                                    Platform::ObjectRef<Platform::GameObject>(model)};
    Step();
    popup->UpdateBossRank();
    ASSERT_TRUE(server.AnswerLast());
    // Destroyed straight after the answer, when the show has begun but no frame of the shrink has
    // run. The three seconds that follow would be enough for the badge if the show went on.
    Platform::Object::Destroy(model);
    Step(3, 1.0f);
    EXPECT_EQ(selection->RankBadgePops, 0);
    // The popup is still waiting at this point; ending it and stepping on must simply go through
    // with no model to return to.
    Platform::Object::Destroy(popup->GetGameObject());
    Step(2, 1.0f);
}

TEST_F(RankUpPopupTest, APopupGoneDuringTheShowLeavesTheModelShrinkingAndReachesNothing) {
    auto* creation = Platform::GameObject::Create("Creation")->AddComponent<Units::Items::CharacterCreationHandler>();
    auto* model = Platform::GameObject::Create("Model1");
    model->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    creation->BossModelInstances = {Platform::ObjectRef<Platform::GameObject>(Platform::GameObject::Create("Model0")),
                                    Platform::ObjectRef<Platform::GameObject>(model)};
    Step();
    popup->UpdateBossRank();
    ASSERT_TRUE(server.AnswerLast());
    // The shrink does not belong to the popup and runs to its end without it, while the badge pop,
    // which the popup starts, never comes. Five seconds cover both the 2 s and the second after.
    Platform::Object::Destroy(popup->GetGameObject());
    Step(5, 1.0f);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, boss->Scale());
    EXPECT_EQ(selection->RankBadgePops, 0);
}

// The model is drawn above the interface by the popup's "3DUI" camera: on the answer that camera takes
// the selection camera's place and direction in the world, so the model shows where it stood.
TEST_F(RankUpPopupTest, TheAnswerPutsThe3DCameraWhereTheSelectionCameraLooksFrom) {
    // The selection camera's lens sits below its turned holder, 1 right and 2 up of it, tilted 15 degrees.
    auto* holder = Platform::GameObject::Create("CameraHolder");
    // Holder and lens each carry a part of the pose, so copying the lens's local values alone
    // would give a wrong place and direction.
    holder->GetTransform().SetPosition({0.0f, 5.0f, -10.0f});
    holder->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    auto* lens = Platform::GameObject::Create("Lens");
    lens->GetTransform().SetParent(&holder->GetTransform(), false);
    lens->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    lens->GetTransform().SetLocalEulerAngles({15.0f, 0.0f, 0.0f});
    auto* ring = Platform::GameObject::Create("SelectionCamera")->AddComponent<Gameplay::Cameras::CharacterSelectionCamera>();
    // The selection camera's own object stays at the origin; the pose has to come from the camera
    // it refers to.
    ring->Camera = lens->AddComponent<Platform::Camera>();
    auto* camera3D = Platform::GameObject::Create("Camera3DUI")->AddComponent<Platform::Camera>();
    popup->Camera3DUI = camera3D;
    Step();
    const Platform::Transform& placed = camera3D->GetGameObject()->GetTransform();
    popup->UpdateBossRank();
    EXPECT_FLOAT_EQ(placed.Position().y, 0.0f) << "placed only on the answer";
    ASSERT_TRUE(server.AnswerLast());
    // 30 degrees about the vertical turn the lens's offset (1, 2, 0) to (cos 30, 2, -sin 30).
    EXPECT_NEAR(placed.Position().x, 0.8660254f, 1e-4f);
    EXPECT_NEAR(placed.Position().y, 7.0f, 1e-4f);
    // The holder's (0, 5, -10) plus the turned offset (0.866, 2, -0.5) gives (0.866, 7, -10.5).
    EXPECT_NEAR(placed.Position().z, -10.5f, 1e-4f);
    const Platform::Vector3 angles = placed.EulerAngles();
    EXPECT_NEAR(angles.x, 15.0f, 1e-3f);
    // The lens's tilt of 15 and the holder's turn of 30 appear side by side as world angles, with
    // no roll.
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);

    // Once the 3D camera is gone the answer places nothing and reaches nothing gone.
    Platform::Object::Destroy(camera3D->GetGameObject());
    Step();
    // A fresh popup is needed because the first has already made its one request. It is given the
    // same camera field, whose camera no longer exists.
    auto* again = Platform::GameObject::Create("RankUp2")->AddComponent<Lair::DedidezuvuzPopup>();
    again->Camera3DUI = popup->Camera3DUI;
    Step();
    again->UpdateBossRank();
    EXPECT_TRUE(server.AnswerLast());
}

}  // namespace
}  // namespace LairTests
