/*
 * Checks that Utils::AwakeInstances answers a lookup by type just as the engine's own
 * Object::FindObjectOfType does. A sample component adds itself in Awake and removes itself in
 * OnDestroy, and the tests activate, deactivate and destroy its object. The registry is reached
 * through static calls, so the engine is reset after each test to take the components away.
 */
#include "core/registry/AwakeInstances.h"

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Corvane::Tests {

// Nothing here reacts to deactivation, so the component does not remove itself while its object is
// inactive; Find has to leave it out then.
struct AwakeSample : Platform::Component {
    void Awake() override { Utils::AwakeInstances<AwakeSample>::Add(this); }
    void OnDestroy() override { Utils::AwakeInstances<AwakeSample>::Remove(this); }
};

namespace {

using Platform::Engine;
using Platform::GameObject;
using Platform::Object;
using Found = Utils::AwakeInstances<AwakeSample>;

class AwakeInstancesTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }
    static void Frame() { Engine::Step(1.0f / 60.0f); }
    static AwakeSample* Make(const char* name, bool active = true) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(active);
        return object->AddComponent<AwakeSample>();
    }
};

TEST_F(AwakeInstancesTest, WithNoneAwakeTheLookupFindsNone) {
    EXPECT_EQ(Found::Find(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<AwakeSample>(), nullptr);
}

// Whatever the one component's object goes through, the lookup answers as a walk of the loaded
// scenes' active objects does.
TEST_F(AwakeInstancesTest, TheOneAwakeComponentIsFoundWhileItsObjectIsActive) {
    AwakeSample* sample = Make("Sample");
    GameObject* object = sample->GetGameObject();
    struct Step {
        const char* what;
        bool active;
        bool found;
    };
    const Step steps[] = {
        {"awake on an active object", true, true},
        {"its object deactivated", false, false},
        {"its object active again", true, true},
    };
    for (const Step& step : steps) {
        object->SetActive(step.active);
        EXPECT_EQ(Found::Find(), step.found ? sample : nullptr) << step.what;
        EXPECT_EQ(Found::Find(), Object::FindObjectOfType<AwakeSample>()) << step.what;
    }
}

TEST_F(AwakeInstancesTest, AComponentOnAnObjectNeverActiveIsFoundOnceTheObjectWakes) {
    AwakeSample* sample = Make("Asleep", false);
    EXPECT_EQ(Found::Find(), nullptr);
    sample->GetGameObject()->SetActive(true);
    EXPECT_EQ(Found::Find(), sample);
}

TEST_F(AwakeInstancesTest, ADestroyedComponentIsFoundNoMore) {
    AwakeSample* sample = Make("Sample");
    ASSERT_EQ(Found::Find(), sample);
    Object::Destroy(sample->GetGameObject());
    // The lookup is checked only after a frame has run, so nothing is claimed about the moment
    // between Destroy and that frame.
    Frame();
    EXPECT_EQ(Found::Find(), nullptr);
}

// The engine torn down whole takes the component with it: the registry's weak handle reads none,
// never the freed component.
TEST_F(AwakeInstancesTest, AComponentGoneWithTheEngineIsFoundNoMore) {
    ASSERT_NE(Make("Sample"), nullptr);
    Engine::Reset();
    EXPECT_EQ(Found::Find(), nullptr);
    // A component made after the reset must be found, so an entry left from before may not block a
    // new one.
    AwakeSample* next = Make("Next");
    EXPECT_EQ(Found::Find(), next);
}

TEST_F(AwakeInstancesTest, WithSeveralAwakeTheScenesOrderPicksTheFirstAsTheWalkDoes) {
    AwakeSample* first = Make("First");
    AwakeSample* second = Make("Second");
    EXPECT_EQ(Found::Find(), Object::FindObjectOfType<AwakeSample>());
    EXPECT_NE(Found::Find(), nullptr);
    // Which of the two comes first is not fixed here: if First is picked and destroyed, the next
    // answer must be Second, and the other way round.
    AwakeSample* picked = Found::Find();
    AwakeSample* other = picked == first ? second : first;
    Object::Destroy(picked->GetGameObject());
    Frame();
    EXPECT_EQ(Found::Find(), other);
}

}  // namespace
}  // namespace Corvane::Tests
