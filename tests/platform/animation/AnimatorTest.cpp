#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorJournals.h"
#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/animation/IAnimatorMoveReceiver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

namespace {

using Platform::AnimationClip;
using Platform::Animator;
using Platform::AnimatorCall;

class EventLog : public Platform::Component, public Platform::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const Platform::AnimationEvent& event) override {
        char at[16];
        std::snprintf(at, sizeof at, "@%.2f", static_cast<double>(Platform::Time::time()));
        Events.push_back(event.FunctionName + at);
    }
    std::vector<std::string> Events;
};

class AnimatorTest : public TestSupport::EngineFixture {
protected:
    Animator* MakeAnimator() {
        auto* go = Platform::GameObject::Create("Model");
        auto* animator = go->AddComponent<Animator>();
        log = go->AddComponent<EventLog>();
        animator->AddClip(AnimationClip{"Attack", 1.0f, false, {{"OnStartApply", 0.25f}, {"OnSkillApply", 0.5f}}});
        animator->AddClip(AnimationClip{"Movement", 0.5f, true, {{"OnFootStep", 0.25f}}});
        return animator;
    }
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, ClipEventsFireOnTheScaledGameClockAtTheAnimatorSpeed) {
    Animator* animator = MakeAnimator();
    animator->CrossFadeInFixedTime("Attack", 0.25f);
    Step(6, 0.1f);  // 0.6 s of game time
    EXPECT_EQ(log->Events, (std::vector<std::string>{"OnStartApply@0.30", "OnSkillApply@0.50"}));

    log->Events.clear();
    animator->SetSpeed(2.0f);
    animator->Play("Attack");
    Step(3, 0.1f);  // 0.6 s of clip time at speed 2 inside 0.3 s of game time
    EXPECT_EQ(log->Events, (std::vector<std::string>{"OnStartApply@0.80", "OnSkillApply@0.90"}));

    log->Events.clear();
    Platform::Time::timeScale = 0.0f;
    animator->Play("Attack");
    Step(10, 0.1f);
    Platform::Time::timeScale = 1.0f;
    EXPECT_TRUE(log->Events.empty()) << "a paused clock holds the clip";
}

class MoveLog : public Platform::Component, public Platform::IAnimatorMoveReceiver {
public:
    void OnAnimatorMove(Animator& animator) override { Total = Total + animator.DeltaPosition(); ++Calls; }
    Platform::Vector3 Total;
    int Calls = 0;
};

TEST_F(AnimatorTest, RootMotionFollowsTheStateItsParameterAndTheModelsFacing) {
    auto* go = Platform::GameObject::Create("Model");
    auto* animator = go->AddComponent<Animator>();
    auto* moves = go->AddComponent<MoveLog>();
    animator->AddClip(AnimationClip{"Movement", 1.0f, true, {}});
    animator->AddClip(AnimationClip{"Dash", 1.0f, false, {}});
    animator->AddClip(AnimationClip{"Idle", 1.0f, true, {}});
    animator->SetRootMotion("Movement", {0.0f, 0.0f, 2.0f}, "MoveSpeed");
    animator->SetRootMotion("Dash", {0.0f, 0.0f, 3.0f});
    animator->SetRootMotion("Dash", {0.0f, 0.0f, 10.0f});  // replaces the first

    struct Row {
        const char* state;
        float moveSpeed;
        float speed;
        float yaw;
        Platform::Vector3 perSecond;
    };
    const Row rows[] = {
        {"Idle", 1.0f, 1.0f, 0.0f, {0.0f, 0.0f, 0.0f}},       // no root motion
        {"Movement", 0.0f, 1.0f, 0.0f, {0.0f, 0.0f, 0.0f}},   // blended to rest
        {"Movement", 0.5f, 1.0f, 0.0f, {0.0f, 0.0f, 1.0f}},   // half the walk
        {"Movement", 1.0f, 2.0f, 0.0f, {0.0f, 0.0f, 4.0f}},   // played twice as fast
        {"Movement", 1.0f, 1.0f, 90.0f, {2.0f, 0.0f, 0.0f}},  // turned to face +X
        {"Dash", 0.0f, 1.0f, 0.0f, {0.0f, 0.0f, 10.0f}},      // not scaled by any parameter
    };
    for (const Row& row : rows) {
        animator->Play(row.state);
        animator->SetFloat("MoveSpeed", row.moveSpeed);
        animator->SetSpeed(row.speed);
        go->GetTransform().SetEulerAngles({0.0f, row.yaw, 0.0f});
        moves->Total = Platform::Vector3::zero;
        Step(5, 0.1f);
        const Platform::Vector3 expected = row.perSecond * 0.5f;
        EXPECT_NEAR(moves->Total.x, expected.x, 1e-4f) << row.state << " " << row.yaw;
        EXPECT_NEAR(moves->Total.z, expected.z, 1e-4f) << row.state << " " << row.moveSpeed;
    }
    EXPECT_EQ(moves->Calls, 30) << "one report per frame";

    Platform::Time::timeScale = 0.0f;
    moves->Total = Platform::Vector3::zero;
    Step(3, 0.1f);
    Platform::Time::timeScale = 1.0f;
    EXPECT_EQ(moves->Total, Platform::Vector3::zero) << "a paused clock moves nothing";
}

TEST_F(AnimatorTest, OnlyAnAnimatorWithRootMotionReportsMovesAndItReportsEveryFrame) {
    auto* go = Platform::GameObject::Create("Model");
    auto* animator = go->AddComponent<Animator>();
    auto* moves = go->AddComponent<MoveLog>();
    animator->AddClip(AnimationClip{"Idle", 1.0f, true, {}});
    animator->Play("Idle");
    Step(3, 0.1f);
    EXPECT_EQ(moves->Calls, 0) << "nothing to report";
    animator->SetRootMotion("Walk", {0.0f, 0.0f, 1.0f});
    Step(3, 0.1f);
    EXPECT_EQ(moves->Calls, 3) << "told every frame, though the state playing has no motion";
    EXPECT_EQ(moves->Total, Platform::Vector3::zero);
    // A receiver added later is found, one gone is not reached.
    auto* late = go->AddComponent<MoveLog>();
    Platform::Object::DestroyImmediate(moves);
    Step(2, 0.1f);
    EXPECT_EQ(late->Calls, 2);
    animator->SetRootMotion("Walk", Platform::Vector3::zero);
    Step(2, 0.1f);
    EXPECT_EQ(late->Calls, 2) << "nothing to report once the last motion is taken away";
}

TEST_F(AnimatorTest, LoopingClipRepeatsItsEventsAndSwitchedOffEventsStayQuiet) {
    Animator* animator = MakeAnimator();
    animator->Play("Movement");
    animator->Advance(1.3f);  // crosses 0.25, 0.75, 1.25
    EXPECT_EQ(log->Events.size(), 3u);
    EXPECT_NEAR(animator->CurrentStateTime(), 0.3f, 1e-5f);

    log->Events.clear();
    animator->SetFireEvents(false);
    animator->Advance(2.0f);
    EXPECT_TRUE(log->Events.empty());
}

// A state started part-way runs from that share of its clip: the events before it do not fire, the
// later ones do at their clip time, and a looping clip's next round has them all again.
TEST_F(AnimatorTest, AStateStartedPartWayRunsFromThatShareOfItsClip) {
    Animator* animator = MakeAnimator();
    animator->Play("Attack", 0.4f);
    EXPECT_NEAR(animator->CurrentStateTime(), 0.4f, 1e-6f);
    EXPECT_EQ(animator->Journal().back().Value, 0.4f) << "the journal keeps the share";
    animator->Advance(0.2f);
    EXPECT_EQ(log->Events, (std::vector<std::string>{"OnSkillApply@0.00"})) << "0.25 lay before the start";

    log->Events.clear();
    animator->Play("Movement", 0.6f);  // 0.3 s into a 0.5 s loop
    EXPECT_NEAR(animator->CurrentStateTime(), 0.3f, 1e-6f);
    animator->Advance(0.5f);  // to 0.8: the next round's 0.25 only
    EXPECT_EQ(log->Events.size(), 1u);
    animator->Play("Attack", 3.0f);
    EXPECT_NEAR(animator->CurrentStateTime(), 1.0f, 1e-6f) << "a clip that does not loop holds at its end";
}

// A step that crosses no event only moves the time; what it must still see is a clip added after its
// state was entered, an event reached exactly, the end of a clip that does not loop, and root motion
// given to or taken from the state while it plays.
TEST_F(AnimatorTest, QuietStepsStillSeeLateClipsEventsReachedExactlyTheClipsEndAndChangedMotions) {
    auto* go = Platform::GameObject::Create("Model");
    auto* animator = go->AddComponent<Animator>();
    log = go->AddComponent<EventLog>();
    animator->Play("Swing");
    animator->Advance(0.25f);
    EXPECT_EQ(animator->CurrentStateTime(), 0.25f) << "a state without its clip keeps its time";

    animator->AddClip(AnimationClip{"Swing", 1.0f, false, {{"Hit", 0.5f}, {"Recover", 0.75f}}});
    animator->Advance(0.125f);
    EXPECT_TRUE(log->Events.empty());
    animator->Advance(0.125f);
    ASSERT_EQ(log->Events.size(), 1u) << "an event at the very end of the step fires";
    EXPECT_EQ(log->Events[0].rfind("Hit", 0), 0u);
    animator->Advance(0.125f);
    EXPECT_EQ(log->Events.size(), 1u);
    animator->Advance(0.5f);
    EXPECT_EQ(log->Events.size(), 2u) << "the next event fires once the time passes it";
    EXPECT_EQ(animator->CurrentStateTime(), 1.0f) << "a clip that does not loop stops at its length";
    animator->Advance(0.25f);
    EXPECT_EQ(animator->CurrentStateTime(), 1.0f);
    EXPECT_EQ(log->Events.size(), 2u);

    animator->SetRootMotion("Swing", {0.0f, 0.0f, 4.0f});
    animator->Advance(0.25f);
    EXPECT_EQ(animator->DeltaPosition(), (Platform::Vector3{0.0f, 0.0f, 1.0f})) << "motion given while the state plays";
    animator->SetRootMotion("Swing", Platform::Vector3::zero);
    animator->Advance(0.25f);
    EXPECT_EQ(animator->DeltaPosition(), Platform::Vector3::zero) << "motion taken away while the state plays";

    animator->Play("Swing");
    animator->Advance(0.5f);
    EXPECT_EQ(log->Events.size(), 3u) << "entering the state again starts its events over";
}

TEST_F(AnimatorTest, JournalRecordsEveryRequestInOrder) {
    Animator* animator = MakeAnimator();
    animator->SetFloat("AttackSpeed", 1.5f);
    animator->CrossFadeInFixedTime("Attack", 0.125f);
    animator->SetTrigger(Animator::StringToHash("Hit"));
    ASSERT_EQ(animator->Journal().size(), 3u);
    EXPECT_EQ(animator->Journal()[0].Op, AnimatorCall::Kind::SetFloat);
    EXPECT_EQ(animator->Journal()[0].Name, "AttackSpeed");
    EXPECT_FLOAT_EQ(animator->Journal()[0].Value, 1.5f);
    EXPECT_EQ(animator->Journal()[1].Op, AnimatorCall::Kind::CrossFade);
    EXPECT_EQ(animator->Journal()[1].Name, "Attack");
    EXPECT_FLOAT_EQ(animator->Journal()[1].Value, 0.125f);
    EXPECT_EQ(animator->Journal()[2].Op, AnimatorCall::Kind::SetTrigger);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0.0f);
    EXPECT_EQ(animator->CurrentState(), "Attack");

    animator->RecordJournal = false;
    animator->Play("Movement");
    EXPECT_EQ(animator->Journal().size(), 3u);
}

// The run's switch silences every animator, made before or after it, while each still animates;
// switched back, each journals again under its own setting.
TEST_F(AnimatorTest, JournalsSwitchedOffForAllKeepNothingWhileAnimatorsStillPlay) {
    // Back on for the tests that follow, whatever this one meets.
    struct KeptAgain {
        ~KeptAgain() { Platform::AnimatorJournals::SetKept(true); }
    } keptAgain;
    Animator* before = MakeAnimator();
    Platform::AnimatorJournals::SetKept(false);
    Animator* after = MakeAnimator();
    for (Animator* animator : {before, after}) {
        animator->SetFloat("AttackSpeed", 2.0f);
        animator->CrossFadeInFixedTime("Attack", 0.125f);
        EXPECT_TRUE(animator->Journal().empty());
        EXPECT_EQ(animator->CurrentState(), "Attack");
        EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 2.0f);
    }
    Platform::AnimatorJournals::SetKept(true);
    before->Play("Movement");
    after->RecordJournal = false;
    after->Play("Movement");
    ASSERT_EQ(before->Journal().size(), 1u);
    EXPECT_EQ(before->Journal()[0].Name, "Movement");
    EXPECT_TRUE(after->Journal().empty());
}

TEST_F(AnimatorTest, StringHashIsStableAndDistinguishesNames) {
    // CRC-32 of "OnSkillApply" and of "OnStartAnimation".
    EXPECT_EQ(Animator::StringToHash("OnSkillApply"), Animator::StringToHash(std::string("OnSkillApply")));
    EXPECT_NE(Animator::StringToHash("OnSkillApply"), Animator::StringToHash("OnStartApply"));
    EXPECT_EQ(Animator::StringToHash(""), 0);
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("123456789")), 0xCBF43926u);
}

// A unit's first walk or swing mid-level sets its first parameters: they must cost no allocation.
// More parameters than the animator holds in itself are kept too, and a copy keeps them all.
TEST_F(AnimatorTest, FloatParametersKeepTheirValuesAndTheFirstFewAllocateNothing) {
    Animator* animator = MakeAnimator();
    animator->RecordJournal = false;
    const struct {
        const char* Name;
        float Value;
    } parameters[] = {{"MoveSpeed", 1.5f}, {"AttackSpeed", 0.8f}, {"Blend", -2.0f}, {"Turn", 0.25f},
                      {"A parameter name too long for its text", 7.0f}, {"Sixth", 9.0f}};
    std::size_t allocations = 0;
    {
        TestSupport::AllocationCounter counter;
        for (int i = 0; i < 4; ++i) animator->SetFloat(parameters[i].Name, parameters[i].Value);
        animator->SetFloat("MoveSpeed", 1.5f);
        allocations = counter.Count();
    }
    if (TestSupport::AllocationCounter::Available()) {
        EXPECT_EQ(allocations, 0u) << "the first four parameters";
    }
    for (int i = 4; i < 6; ++i) animator->SetFloat(parameters[i].Name, parameters[i].Value);
    animator->SetFloat("Sixth", 10.0f);
    auto* copyObject = Platform::Object::Instantiate(animator->GetGameObject());
    const Animator* copy = copyObject->GetComponent<Animator>();
    ASSERT_NE(copy, nullptr);
    for (const auto& p : parameters) {
        const float expected = std::string(p.Name) == "Sixth" ? 10.0f : p.Value;
        EXPECT_FLOAT_EQ(animator->GetFloat(p.Name), expected) << p.Name;
        EXPECT_FLOAT_EQ(copy->GetFloat(p.Name), expected) << p.Name << " in the copy";
    }
    EXPECT_FLOAT_EQ(animator->GetFloat("Unset"), 0.0f);
}

// A parameter set by its id is the one of the name the id came from: it reads back by name and by
// id, drives the root motion that names it, and is journaled under its name. An id no name gave
// sets nothing.
TEST_F(AnimatorTest, AParameterSetByItsIdIsTheParameterOfItsName) {
    auto* go = Platform::GameObject::Create("Model");
    auto* animator = go->AddComponent<Animator>();
    auto* moves = go->AddComponent<MoveLog>();
    animator->AddClip(AnimationClip{"Movement", 1.0f, true, {}});
    animator->SetRootMotion("Movement", {0.0f, 0.0f, 2.0f}, "MoveSpeed");
    animator->Play("Movement");
    const int moveSpeed = Animator::StringToHash("MoveSpeed");
    animator->SetFloat(moveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat(moveSpeed), 1.5f);
    ASSERT_FALSE(animator->Journal().empty());
    EXPECT_EQ(animator->Journal().back().Op, AnimatorCall::Kind::SetFloat);
    EXPECT_EQ(animator->Journal().back().Name, "MoveSpeed");
    animator->SetFloat("MoveSpeed", 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(moveSpeed), 0.0f) << "one parameter under both";
    animator->SetFloat(moveSpeed, 0.5f);
    moves->Total = Platform::Vector3::zero;
    Step(5, 0.1f);
    EXPECT_NEAR(moves->Total.z, 0.5f, 1e-4f) << "2 per second at half the walk blend for half a second";

    const std::size_t journaled = animator->Journal().size();
    const int unnamed = static_cast<int>(0x13572468);
    animator->SetFloat(unnamed, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(unnamed), 0.0f);
    EXPECT_EQ(animator->Journal().size(), journaled);

    // Hashed, but declared by another animator only: this one keeps no parameter of that name.
    const int attackSpeed = Animator::StringToHash("AttackSpeed");
    auto* other = Platform::GameObject::Create("Other")->AddComponent<Animator>();
    other->SetFloat("AttackSpeed", 2.0f);
    animator->SetFloat(attackSpeed, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(attackSpeed), 0.0f);
    EXPECT_EQ(animator->Journal().size(), journaled);
    EXPECT_FLOAT_EQ(other->GetFloat(attackSpeed), 2.0f) << "the other keeps its own";
}

// A parameter declared without a value (a unit's movement declares its speeds so) reads 0, asks
// nothing of the journal, keeps the value it has when declared again, and is set by its id.
TEST_F(AnimatorTest, ADeclaredParameterIsSetByItsIdAndDeclaringItAgainKeepsItsValue) {
    Animator* animator = MakeAnimator();
    const int animSpeed = animator->DeclareFloat("AnimSpeed");
    EXPECT_EQ(animSpeed, Animator::StringToHash("AnimSpeed"));
    EXPECT_FLOAT_EQ(animator->GetFloat("AnimSpeed"), 0.0f);
    EXPECT_TRUE(animator->Journal().empty());
    animator->SetFloat(animSpeed, 1.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AnimSpeed"), 1.25f);
    EXPECT_EQ(animator->DeclareFloat("AnimSpeed"), animSpeed);
    EXPECT_FLOAT_EQ(animator->GetFloat(animSpeed), 1.25f) << "declared again, not reset";
    ASSERT_EQ(animator->Journal().size(), 1u);
    EXPECT_EQ(animator->Journal()[0].Name, "AnimSpeed");
    EXPECT_FLOAT_EQ(animator->Journal()[0].Value, 1.25f);
}

// Skill events and triggers are hashed by name in the middle of a fight, some for the first time
// there: hashing keeps no record, so it costs nothing.
TEST_F(AnimatorTest, HashingANameForTheFirstTimeAllocatesNothing) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "no allocation hooks in this build";
    // Names no other test hashes, long enough that a kept copy would allocate.
    const std::string names[] = {"A skill event first hashed mid-fight", "A trigger first pulled in the last wave",
                                 "OnFirstHashOfThisEvent"};
    int ids[std::size(names)] = {};
    std::size_t allocations = 0;
    {
        TestSupport::AllocationCounter counter;
        for (std::size_t i = 0; i < std::size(names); ++i) ids[i] = Animator::StringToHash(names[i]);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(ids[i], Animator::StringToHash(names[i])) << names[i];
}

// Kinds of component that take no events, more of them than the animator remembers as such.
template <int N>
class Bystander final : public Platform::Component {};

template <int... N>
void AddBystanders(Platform::GameObject* go, std::integer_sequence<int, N...>) {
    (go->AddComponent<Bystander<N>>(), ...);
}

// Components that take no events are passed over, however many kinds of them an object carries and
// however often they were asked before; a receiver added later, of a kind seen before or not, is
// reached from its first event.
TEST_F(AnimatorTest, EventsReachEveryReceiverAmongComponentsThatTakeNone) {
    Animator* animator = MakeAnimator();
    AddBystanders(animator->GetGameObject(), std::make_integer_sequence<int, 20>{});
    animator->Play("Attack");
    Step(6, 0.1f);
    EXPECT_EQ(log->Events, (std::vector<std::string>{"OnStartApply@0.30", "OnSkillApply@0.50"}));

    auto* late = animator->GetGameObject()->AddComponent<EventLog>();
    auto* other = Platform::GameObject::Create("Other");
    auto* otherAnimator = other->AddComponent<Animator>();
    otherAnimator->AddClip(AnimationClip{"Attack", 1.0f, false, {{"OnStartApply", 0.25f}}});
    AddBystanders(other, std::make_integer_sequence<int, 3>{});
    auto* otherLog = other->AddComponent<EventLog>();
    log->Events.clear();
    animator->Play("Attack");
    otherAnimator->Play("Attack");
    Step(3, 0.1f);
    EXPECT_EQ(log->Events, (std::vector<std::string>{"OnStartApply@0.90"}));
    EXPECT_EQ(late->Events, (std::vector<std::string>{"OnStartApply@0.90"})) << "a receiver added after the bystanders were asked";
    EXPECT_EQ(otherLog->Events, (std::vector<std::string>{"OnStartApply@0.90"})) << "another object's receiver";
}

TEST_F(AnimatorTest, ReceiverDestroyedBeforeTheEventIsNotReached) {
    Animator* animator = MakeAnimator();
    animator->Play("Attack");
    Platform::Object::DestroyImmediate(log);
    log = nullptr;
    Step(10, 0.1f);  // would crash under the sanitizer if the receiver were kept
    EXPECT_EQ(animator->CurrentState(), "Attack");
}

// A model instantiated from one that is playing plays its own clips: the original may be gone.
TEST_F(AnimatorTest, CopyPlaysItsOwnClipsAfterTheOriginalIsDestroyed) {
    Animator* original = MakeAnimator();
    original->Play("Attack");
    auto* copyObject = Platform::Object::Instantiate(original->GetGameObject());
    Platform::Object::DestroyImmediate(original->GetGameObject());
    log = nullptr;
    auto* copy = copyObject->GetComponent<Animator>();
    auto* copyLog = copyObject->GetComponent<EventLog>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copyLog, nullptr);
    copy->Advance(0.6f);
    EXPECT_EQ(copyLog->Events.size(), 2u) << "the copy keeps the state and its clip";

    // A clip added while a state plays moves the clip vector; the state keeps its clip and events.
    copy->Play("Movement");
    for (int i = 0; i < 8; ++i) copy->AddClip(AnimationClip{"Extra" + std::to_string(i), 1.0f, false, {}});
    copyLog->Events.clear();
    copy->Advance(0.3f);
    EXPECT_EQ(copyLog->Events.size(), 1u);
}

// A one-object template whose animator has the given fields (the text inside its "fields" braces).
Platform::AssetResult<Platform::SceneTemplate> ParseAnimatorFields(const std::string& fields) {
    return Platform::SceneTemplate::Parse(
        nlohmann::json::parse(std::string(R"({"objects": [{"name": "M", "components": [{"type": "Animator", "fields": {)") + fields + "}}]}]}"),
        "Model");
}

TEST_F(AnimatorTest, TemplatesDescribeClipsAndRefuseMalformedOnes) {
    Platform::AnimatorTemplateType::Register();
    auto good = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [{"name": "Model", "components": [
        {"type": "Animator", "fields": {"Speed": 1.5, "FireEvents": false,
            "Clips": [{"name": "Attack", "length": 0.8, "events": [{"function": "OnSkillApply", "time": 0.3},
                {"function": "NewEvent", "time": 0.5, "intParameter": 103}]}]}}]}]})"), "Model");
    ASSERT_TRUE(good) << good.Error;
    auto* animator = good.Asset->Instantiate()->GetComponent<Animator>();
    ASSERT_NE(animator->FindClip("Attack"), nullptr);
    EXPECT_FLOAT_EQ(animator->FindClip("Attack")->Events[0].Time, 0.3f);
    EXPECT_EQ(animator->FindClip("Attack")->Events[0].IntParameter, 0) << "an event that names no number passes 0";
    EXPECT_EQ(animator->FindClip("Attack")->Events[1].IntParameter, 103);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
    EXPECT_FALSE(animator->FireEvents());
    for (const char* clips : {R"("Clips": [{"length": 1}])", R"("Clips": [{"name": "A", "length": "long"}])",
                              R"("Clips": [{"name": "A", "length": 1, "events": [{"function": "F"}]}])", R"("Clips": 3)",
                              R"("Clips": [{"name": "A", "length": 1, "events": [{"function": "F", "time": 0, "intParameter": 1.5}]}])"}) {
        auto bad = ParseAnimatorFields(clips);
        EXPECT_FALSE(bad) << clips;
        EXPECT_NE(bad.Error.find("Animator.Clips"), std::string::npos) << bad.Error;
    }
    Platform::ComponentTypeRegistry::Release();
}

// A template gives its states' root motion (a walk scaled by its blend, a charge unscaled), the state
// the animator starts in, and whether it keeps a journal; a malformed motion is refused naming it.
TEST_F(AnimatorTest, TemplatesGiveRootMotionTheStartingStateAndTheJournal) {
    Platform::AnimatorTemplateType::Register();
    auto good = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [{"name": "Model", "components": [
        {"type": "Animator", "fields": {"State": "Movement", "RecordJournal": false,
            "Clips": [{"name": "Movement", "length": 1, "loop": true}, {"name": "Charge", "length": 1}],
            "RootMotion": [{"state": "Movement", "perSecond": [0, 0, 3], "parameter": "MoveSpeed"},
                           {"state": "Charge", "perSecond": [0, 0, 10]}]}}]}]})"), "Model");
    ASSERT_TRUE(good) << good.Error;
    Platform::GameObject* model = good.Asset->Instantiate();
    auto* animator = model->GetComponent<Animator>();
    auto* moves = model->AddComponent<MoveLog>();
    EXPECT_EQ(animator->CurrentState(), "Movement");
    EXPECT_FALSE(animator->RecordJournal);
    animator->SetFloat("MoveSpeed", 0.5f);
    Step(5, 0.1f);
    EXPECT_NEAR(moves->Total.z, 0.75f, 1e-4f) << "3 units a second at half the blend, for half a second";
    EXPECT_TRUE(animator->Journal().empty());
    animator->Play("Charge");
    moves->Total = Platform::Vector3::zero;
    Step(5, 0.1f);
    EXPECT_NEAR(moves->Total.z, 5.0f, 1e-4f) << "the charge is not scaled by the walk's blend";

    const struct {
        const char* Fields;
        const char* Named;
    } malformed[] = {
        {R"("RootMotion": 3)", "Animator.RootMotion"},
        {R"("RootMotion": [{"perSecond": [0, 0, 1]}])", "Animator.RootMotion"},
        {R"("RootMotion": [{"state": "A", "perSecond": [0, 1]}])", "Animator.RootMotion"},
        {R"("RootMotion": [{"state": "A", "perSecond": [0, 0, 1], "parameter": 2}])", "Animator.RootMotion"},
        {R"("State": 1)", "Animator.State"},
        {R"("RecordJournal": "no")", "Animator.RecordJournal"},
    };
    for (const auto& m : malformed) {
        auto bad = ParseAnimatorFields(m.Fields);
        EXPECT_FALSE(bad) << m.Fields;
        EXPECT_NE(bad.Error.find(m.Named), std::string::npos) << bad.Error;
    }
    Platform::ComponentTypeRegistry::Release();
}

}  // namespace

namespace {

// An animator that sleeps through its quiet steps, beside one that steps every frame (root motion
// for a state it never plays keeps it awake): the same clip, the same requests, the same log.
struct SleeperAndWatch {
    Animator* sleeper = nullptr;
    Animator* watch = nullptr;
    EventLog* sleeperLog = nullptr;
    EventLog* watchLog = nullptr;

    static Animator* Make(const char* name, EventLog*& log) {
        auto* go = Platform::GameObject::Create(name);
        auto* animator = go->AddComponent<Animator>();
        log = go->AddComponent<EventLog>();
        animator->AddClip(AnimationClip{"Swing", 2.0f, true, {{"Hit", 0.7f}, {"Recover", 1.3f}}});
        animator->AddClip(AnimationClip{"Strike", 0.9f, false, {{"Land", 0.4f}}});
        return animator;
    }
    SleeperAndWatch() {
        sleeper = Make("Sleeper", sleeperLog);
        watch = Make("Watch", watchLog);
        watch->SetRootMotion("NeverPlayed", {0.0f, 0.0f, 1.0f});
        Both([](Animator& a) { a.Play("Swing"); });
    }
    template <class F>
    void Both(F&& f) {
        f(*sleeper);
        f(*watch);
    }
    // Bit for bit: the time and the fade the sleeper takes up equal those stepped every frame.
    void ExpectSame(const char* when) const {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(sleeper->CurrentStateTime()), std::bit_cast<std::uint32_t>(watch->CurrentStateTime())) << when;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(sleeper->TransitionLeft()), std::bit_cast<std::uint32_t>(watch->TransitionLeft())) << when;
        EXPECT_EQ(sleeperLog->Events, watchLog->Events) << when;
    }
};

}  // namespace

// Most of a crowd's steps only move an animator's time on: it sleeps through them and takes them up
// when it wakes or is asked, at the deltas and speeds they had, so its time and its events are those
// of a step every frame.
TEST_F(AnimatorTest, ASleepingAnimatorKeepsTheTimeAndEventsOfAStepEveryFrameBitForBit) {
    SleeperAndWatch pair;
    Step(30, 1.0f / 60.0f);
    EXPECT_TRUE(pair.sleeper->Asleep()) << "between events it sleeps";
    EXPECT_FALSE(pair.watch->Asleep()) << "one with root motion reports every step";
    pair.ExpectSame("at half a second");
    Step(140, 1.0f / 60.0f);
    pair.ExpectSame("across both events and the loop");
    EXPECT_EQ(pair.sleeperLog->Events.size(), 3u) << "0.7 and 1.3 s, and 0.7 s into the second loop";

    Step(37, 1.0f / 30.0f);
    pair.ExpectSame("after a change of delta");
    Platform::Time::timeScale = 0.0f;
    Step(20, 1.0f / 60.0f);
    Platform::Time::timeScale = 1.0f;
    pair.ExpectSame("across a paused clock");
    Step(11, 1.0f / 60.0f);
    pair.Both([](Animator& a) { a.SetSpeed(1.7f); });
    Step(45, 1.0f / 60.0f);
    pair.ExpectSame("after a change of speed");
    pair.Both([](Animator& a) { a.CrossFadeInFixedTime("Strike", 0.3f); });
    Step(13, 1.0f / 60.0f);
    pair.ExpectSame("in a cross-fade");
    Step(60, 1.0f / 60.0f);
    pair.ExpectSame("at the end of a clip that does not loop");
    pair.Both([](Animator& a) { a.Play("NoSuchClip"); });
    Step(300, 1.0f / 60.0f);
    pair.ExpectSame("in a state without a clip");
    EXPECT_FALSE(pair.sleeperLog->Events.empty());
}

namespace {

// Reads both animators' times in its update, before or after theirs in the frame's pass.
class TimeProbe final : public Platform::Component {
public:
    SleeperAndWatch* pair = nullptr;
    int every = 7;
    int mismatches = 0;
    int reads = 0;
    void Update() override {
        if (pair == nullptr || Platform::Time::frameCount() % every != 0) return;
        ++reads;
        if (std::bit_cast<std::uint32_t>(pair->sleeper->CurrentStateTime()) != std::bit_cast<std::uint32_t>(pair->watch->CurrentStateTime())) {
            ++mismatches;
        }
    }
};

}  // namespace

// Asked in the middle of a frame, a sleeping animator answers with this frame's step taken once its
// turn in the pass has come, and without it before.
TEST_F(AnimatorTest, ASleepingAnimatorAskedMidFrameAnswersAsIfSteppedInItsTurn) {
    auto* before = Platform::GameObject::Create("Before")->AddComponent<TimeProbe>();
    SleeperAndWatch pair;
    auto* after = Platform::GameObject::Create("After")->AddComponent<TimeProbe>();
    before->pair = after->pair = &pair;
    Step(200, 1.0f / 60.0f);
    EXPECT_GT(before->reads, 20);
    EXPECT_EQ(before->mismatches, 0) << "before its turn";
    EXPECT_EQ(after->reads, before->reads);
    EXPECT_EQ(after->mismatches, 0) << "after its turn";
    pair.ExpectSame("at the end");
}

// Frames in which it does not run are not taken up; a copy starts from the time it has now; a
// sleeper destroyed in its sleep is never reached again.
TEST_F(AnimatorTest, ASleepingAnimatorStoppedCopiedOrDestroyedKeepsTheTimeItHas) {
    SleeperAndWatch pair;
    Step(20, 1.0f / 60.0f);
    ASSERT_TRUE(pair.sleeper->Asleep());
    pair.Both([](Animator& a) { a.GetGameObject()->SetActive(false); });
    Step(25, 1.0f / 60.0f);
    pair.Both([](Animator& a) { a.GetGameObject()->SetActive(true); });
    Step(10, 1.0f / 60.0f);
    pair.ExpectSame("after a pause of both");

    Step(1, 1.0f / 60.0f);  // asked, it woke; it sleeps again at its next update
    ASSERT_TRUE(pair.sleeper->Asleep());
    auto* sleeperCopy = Platform::Object::Instantiate(pair.sleeper->GetGameObject())->GetComponent<Animator>();
    auto* watchCopy = Platform::Object::Instantiate(pair.watch->GetGameObject())->GetComponent<Animator>();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(sleeperCopy->CurrentStateTime()), std::bit_cast<std::uint32_t>(watchCopy->CurrentStateTime()));
    Step(50, 1.0f / 60.0f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(sleeperCopy->CurrentStateTime()), std::bit_cast<std::uint32_t>(watchCopy->CurrentStateTime()))
        << "the copy steps on from there";

    ASSERT_TRUE(pair.sleeper->Asleep());
    const std::size_t live = Platform::Engine::LiveObjectCount();
    Platform::Object::DestroyImmediate(pair.sleeper->GetGameObject());
    Step(300, 1.0f / 60.0f);  // under the sanitizer: a pass reaching the freed animator would be caught
    EXPECT_LT(Platform::Engine::LiveObjectCount(), live);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(sleeperCopy->CurrentStateTime()), std::bit_cast<std::uint32_t>(watchCopy->CurrentStateTime()))
        << "the others play on";
}
