/*
 * Checks the records of the AI scripting and the little that acts on them. A hand-built context of
 * actors, groups and one script is put into a controller, run through a level fill and some
 * frames, and compared field by field with what went in. A second test fixes the numeric values of
 * the action kinds and archetypes and follows a message queue from empty to a call for healing.
 */
#include <gtest/gtest.h>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "units/core/ai/AIBrain.h"
#include "units/core/ai/AIController.h"
#include "units/core/ai/AITemplateTypes.h"
#include "units/core/ai/MessageUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::AI;

// Adds nothing to the engine fixture; it gives the controller test a scene to create objects in
// and Step to run frames.
class AIScriptingTest : public TestSupport::EngineFixture {};

// A context of two actors in two groups, the first actor with a script of one step of each kind.
AIContext FilledContext() {
    // The records refer to each other by ID, not by position or pointer. The values are chosen to
    // be distinct, so that a mixed-up field shows in the comparison.
    AIContext context;
    ActionScript script;
    script.ScriptID = 4;
    script.CurrentActionID = 1;
    // The order lists action IDs, while the actions themselves sit in one list per kind. Here 1 is
    // the search for an actor, 2 the search for a target, 3 the walk and 4 the skill, so each ID
    // leads to a different list.
    script.ActionsOrder = {1, 2, 3, 4};
    FindActorAction find;
    find.ID = 1;
    // The ID of the second actor added below, filled in beforehand as if the search had already
    // succeeded. It has to survive the frames unchanged.
    find.ActorFound = 12;
    find.Conditions.DistanceConditions.push_back(DistanceCondition{1.0f, 6.0f});
    ActorHasMetadataCondition healer;
    healer.MetadataToLook.Archetype = ActorArchetype::Healer;
    healer.HealthPercentage = 0.5f;
    find.Conditions.HasMetadataConditions.push_back(healer);
    script.FindActorActions.push_back(find);
    script.FindTargetAction.push_back(FindTargetAction{2, 1});
    script.GoToActorPosition.push_back(GoToActorPositionAction{3, 1});
    script.CastSkillActions.push_back(CastSkillAction{4, 311});
    // The first actor has ID 11, entity 101 and current script 4, which matches the ScriptID set
    // above. The second has script 0 and no scripts, so the context also covers an actor without
    // any.
    context.AllActors.push_back(Actor{11, 101, 4, {script}});
    context.AllActors.push_back(Actor{12, 102, 0, {}});
    // Groups hold actor IDs: 11 here, not the entity ID 101 or the index 0.
    context.AllGroups.push_back(Group{Teams::HeroesTeam, {11}});
    context.AllGroups.push_back(Group{Teams::PlayerTeam, {12}});
    return context;
}

// The counterpart of FilledContext, so a value changed in one has to be changed in the other. The
// sizes are asserted before the elements are read; a failed assertion ends this helper, not the
// test that called it.
void ExpectTheFilledContext(const AIContext& context) {
    ASSERT_EQ(context.AllActors.size(), 2u);
    ASSERT_EQ(context.AllGroups.size(), 2u);
    const Actor& first = context.AllActors[0];
    EXPECT_EQ(first.ID, 11);
    EXPECT_EQ(first.EntityID, 101);
    EXPECT_EQ(first.CurrentScriptID, 4);
    ASSERT_EQ(first.Scripts.size(), 1u);
    const ActionScript& script = first.Scripts[0];
    EXPECT_EQ(script.CurrentActionID, 1) << "no step ran";
    EXPECT_EQ(script.ActionsOrder, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(script.FindActorActions.size(), 1u);
    EXPECT_EQ(script.FindActorActions[0].ActorFound, 12);
    EXPECT_EQ(script.FindActorActions[0].Conditions.HasMetadataConditions.size(), 1u);
    EXPECT_EQ(script.CastSkillActions[0].SkillID, 311);
    EXPECT_EQ(context.AllGroups[0].Actors, (std::vector<int>{11}));
    EXPECT_EQ(context.AllGroups[1].Team, Teams::PlayerTeam);
}

// The brain's scene object: registered for templates, it wakes with an empty context of its own, and
// its frames (and a level's fill) leave a context of actors, groups and scripts as it was.
TEST_F(AIScriptingTest, TheControllerWakesEmptyAndItsFramesLeaveAFilledContextAsItWas) {
    // Has to come before the lookup, which finds the controller's type by its name.
    AITemplateTypes::Register();
    const auto* type = Platform::ComponentTypeRegistry::Find("AIController");
    ASSERT_NE(type, nullptr);
    auto* go = Platform::GameObject::Create("AI");
    // AddTo hands back a general component, so the cast also checks that the name was registered
    // for an AIController; a different type gives null and stops the test.
    auto* controller = dynamic_cast<AIController*>(type->AddTo(*go));
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->Context().AllActors.empty());
    EXPECT_TRUE(controller->Context().AllGroups.empty());

    // Context gives access to the controller's own context, so this assignment replaces the empty
    // one that the following frames work with.
    controller->Context() = FilledContext();
    controller->FillContextWithLevel();
    Step(5);
    ExpectTheFilledContext(controller->Context());

    const AIContext fresh = AIBrain::CreateContext();
    EXPECT_TRUE(fresh.AllActors.empty() && fresh.AllGroups.empty());
    AIBrain::Update(fresh);
    EXPECT_TRUE(fresh.AllActors.empty() && fresh.AllGroups.empty());
}

// The kinds' numbers as the scripts store them, and the group messages: only a healing call means
// someone needs a heal, and a group is given no queue.
TEST(AIScriptingRecordsTest, ActionKindsArchetypesAndMessages) {
    // Scripts store these kinds as plain numbers, so reordering the enumerators would turn stored
    // steps into steps of another kind.
    EXPECT_EQ(static_cast<int>(FindActorAction::Type), 0);
    EXPECT_EQ(static_cast<int>(FindTargetAction::Type), 1);
    EXPECT_EQ(static_cast<int>(GoToActorPositionAction::Type), 2);
    EXPECT_EQ(static_cast<int>(CastSkillAction::Type), 3);
    EXPECT_EQ(static_cast<int>(ActorArchetype::Tank), 0);
    EXPECT_EQ(static_cast<int>(ActorArchetype::Healer), 1);

    // One queue is used throughout, so the final check runs with a raid message still in it: a
    // raid neither counts as a call for healing nor hides one.
    MessageQueue queue = MessageUtil::CreateMessageQueue();
    EXPECT_TRUE(queue.NeedsHeals.empty());
    EXPECT_TRUE(queue.BeingRaided.empty());
    EXPECT_FALSE(MessageUtil::SomeoneNeedsHeal(queue));
    queue.BeingRaided.push_back(BeingRaidedMessage{});
    EXPECT_FALSE(MessageUtil::SomeoneNeedsHeal(queue)) << "a raid is no call for healing";
    queue.NeedsHeals.push_back(NeedsHealingMessage{});
    EXPECT_TRUE(MessageUtil::SomeoneNeedsHeal(queue));

    Group group{Teams::HeroesTeam, {3, 4}};
    MessageUtil::AddMessageQueue(group);
    EXPECT_EQ(group.Team, Teams::HeroesTeam);
    EXPECT_EQ(group.Actors, (std::vector<int>{3, 4}));
}

}  // namespace
