/*
 * Checks when destroyed objects go and what their components are told on the way. Noted components
 * write their callbacks into one shared journal, and a test steps a frame, takes the journal and
 * compares it line by line, so order counts as much as content. ObjectRef shows from outside
 * whether an object still exists, since it turns empty once its object is gone. The later tests
 * make their requests from awkward places: inside OnDestroy, after an end-of-frame wait, in a
 * scene-loaded handler and from the OnDisable of a dying parent.
 */
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
// Kept outside the components, because their last lines are written while they are being
// destroyed.
std::vector<std::string> journal;

// Writes its tag and the callback's name, so one journal can show the order across several
// objects.
class Noted : public Component {
public:
    explicit Noted(std::string tag) : tag_(std::move(tag)) {}
    void Update() override { journal.push_back(tag_ + ".Update"); }
    void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class Destroying : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
    // Hands over the lines and leaves the journal empty, so an expectation covers just what
    // happened since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // root -> (child -> grandchild), with a Noted on each.
    GameObject* MakeTree() {
        auto* root = GameObject::Create("root");
        auto* child = GameObject::Create("child");
        auto* grand = GameObject::Create("grand");
        child->GetTransform().SetParent(&root->GetTransform());
        grand->GetTransform().SetParent(&child->GetTransform());
        root->AddComponent<Noted>("root");
        child->AddComponent<Noted>("child");
        grand->AddComponent<Noted>("grand");
        return root;
    }
};

using Lines = std::vector<std::string>;
}  // namespace

TEST_F(Destroying, TakesEffectAtTheEndOfTheFrameWithChildrenAndComponentsToldFirst) {
    GameObject* root = MakeTree();
    ObjectRef<GameObject> rootRef = root;
    // Which of the three Noted components the search finds does not matter: all of them go with
    // the root.
    ObjectRef<Noted> grandRef = root->GetComponentInChildren<Noted>();
    ASSERT_NE(grandRef.Get(), nullptr);
    // Counted with the whole tree in place, so the drop measured below is the tree alone.
    const std::size_t before = Engine::LiveObjectCount();

    // Marks the object and returns; the removal waits for the end of the frame.
    Object::Destroy(root);
    EXPECT_TRUE(root->IsDestroyPending());
    EXPECT_EQ(rootRef.Get(), root);  // still usable within the frame
    Step();
    // The marked tree still gets its Update. Then OnDisable passes through the whole tree, parents
    // first, before the first OnDestroy.
    EXPECT_EQ(Take(), (Lines{"root.Update", "child.Update", "grand.Update", "root.OnDisable", "child.OnDisable",
                             "grand.OnDisable", "root.OnDestroy", "child.OnDestroy", "grand.OnDestroy"}));
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(grandRef.Get(), nullptr);
    EXPECT_EQ(Engine::LiveObjectCount(), before - 9);  // 3 objects, 3 transforms, 3 components
    EXPECT_EQ(Engine::GameObjectCount(), 0u);
}

TEST_F(Destroying, AComponentGoesAloneAndDestroyingTwiceIsHarmless) {
    auto* go = GameObject::Create("a");
    auto* n = go->AddComponent<Noted>("n");
    ObjectRef<Noted> ref = n;
    Object::Destroy(n);
    Object::Destroy(n);
    Object::Destroy(&go->GetTransform());  // refused: the object keeps its place
    Step();
    // Two requests give one OnDisable and one OnDestroy.
    EXPECT_EQ(Take(), (Lines{"n.Update", "n.OnDisable", "n.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Noted>(), nullptr);
    // The one left is the Transform, whose destruction is refused with an error in the log.
    EXPECT_EQ(go->ComponentCount(), 1u);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Transform"));
}

TEST_F(Destroying, DestroyWithDelayWaitsScaledSeconds) {
    auto* go = GameObject::Create("a");
    ObjectRef<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // 29 / 60 = 0.483 s, just short of the delay; two more frames make 0.517 s. Stepping around
    // 0.5 s keeps rounding of the summed deltas from deciding the result.
    Step(29, 1.0f / 60.0f);
    EXPECT_TRUE(ref);
    Step(2, 1.0f / 60.0f);
    EXPECT_FALSE(ref);
}

TEST_F(Destroying, DestroyFromOnDestroyAndCreationDuringDestructionAreHandled) {
    struct Chain : Component {
        ObjectRef<GameObject> next;
        void OnDestroy() override {
            // Asks for another object's destruction while this one is already being taken down.
            Object::Destroy(next.Get());
            // Something attached below a dying object dies with it.
            auto* late = GameObject::Create("late");
            late->GetTransform().SetParent(GetTransform());
        }
    };
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->AddComponent<Chain>()->next = b;
    Object::Destroy(a);
    // One frame has to settle the whole chain: a goes, its callback asks for b and hangs a new
    // object below a, and none of the three is left.
    Step();
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(GameObject::Find("late"), nullptr);
    EXPECT_EQ(Engine::GameObjectCount(), 0u);
}

TEST_F(Destroying, ObjectRefOfDestroyedObjectStaysEmptyAndIdsAreNotReused) {
    auto* go = GameObject::Create("a");
    const int id = go->GetInstanceID();
    ObjectRef<GameObject> ref = go;
    // Works within the call, so the reference is empty without a step.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Object::FindByInstanceID(id), nullptr);
    auto* fresh = GameObject::Create("b");
    // A stored id must not come to mean a newer object, even one that happens to take the same
    // memory.
    EXPECT_NE(fresh->GetInstanceID(), id);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(ObjectRef<GameObject>());
}

TEST_F(Destroying, DestroyAfterTheDestructionStepStillTakesEffectAtTheEndOfThatFrame) {
    // Late requests: from an end-of-frame wait, and from a scene-loaded handler.
    struct Killer : Component {
        ObjectRef<GameObject> victim;
        // Start reads the victim during the first step, so the field has to be filled between
        // AddComponent and that step.
        void Start() override { StartCoroutine(KillAtEndOfFrame(victim)); }
        // Takes the reference by value: the coroutine frame holds its own copy, which stays valid
        // across the wait.
        static Task KillAtEndOfFrame(ObjectRef<GameObject> target) {
            co_yield WaitForEndOfFrame{};
            Object::Destroy(target.Get());
        }
    };
    auto* victim = GameObject::Create("victim");
    victim->AddComponent<Noted>("victim");
    ObjectRef<GameObject> victimRef = victim;
    GameObject::Create("killer")->AddComponent<Killer>()->victim = victim;
    Step();
    // The request comes after the frame's usual destruction, yet the victim is gone by the end of
    // the same Step.
    EXPECT_EQ(Take(), (Lines{"victim.Update", "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_FALSE(victimRef);

    ObjectRef<GameObject> doomed;
    // The builder hands its object out through the captured reference, so the scene-loaded handler
    // can destroy it.
    SceneManager::RegisterSceneBuilder("next", [&doomed](Scene&) {
        auto* go = GameObject::Create("doomed");
        go->AddComponent<Noted>("doomed");
        doomed = go;
    });
    SceneManager::SceneLoaded.Subscribe([&doomed](Scene&) { Object::Destroy(doomed.Get()); });
    struct Loader : Component {
        void Update() override { SceneManager::LoadScene("next"); }
    };
    GameObject::Create("loader")->AddComponent<Loader>();
    Step();
    // No Update line: the object is made and destroyed at the end of one frame, before its first
    // update, and is still told both callbacks.
    EXPECT_EQ(Take(), (Lines{"doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_FALSE(doomed);
}

TEST_F(Destroying, AnObjectHandedBackOutOfTheDyingTreeBeforeItsTurnLivesUntold) {
    // The root's OnDisable gives the grandchild (with its own child) back to an owner outside.
    struct Lender : Component {
        ObjectRef<GameObject> borrowed;
        ObjectRef<GameObject> owner;
        void OnDisable() override {
            // The pending check keeps an ordinary deactivation from giving the object away; the
            // other two skip an empty reference.
            if (IsDestroyPending() && borrowed && owner) borrowed->GetTransform().SetParent(&owner->GetTransform());
        }
    };
    GameObject* root = MakeTree();
    GameObject* child = root->GetTransform().GetChild(0)->GetGameObject();
    GameObject* grand = child->GetTransform().GetChild(0)->GetGameObject();
    auto* below = GameObject::Create("below");
    below->AddComponent<Noted>("below");
    // Hung below the grandchild to show that what is handed back takes its own children along.
    below->GetTransform().SetParent(&grand->GetTransform());
    auto* owner = GameObject::Create("owner");
    auto* lender = root->AddComponent<Lender>();
    lender->borrowed = grand;
    lender->owner = owner;
    ObjectRef<GameObject> grandRef = grand;
    ObjectRef<GameObject> belowRef = below;
    ObjectRef<GameObject> childRef = child;
    // Runs and discards one ordinary frame, so the next journal holds the frame of the destruction
    // alone.
    Step();
    Take();

    Object::Destroy(root);
    Step();
    const Lines told = Take();
    // The root's OnDisable moves the grandchild out before its turn, so it and the object below it
    // get their updates but neither OnDisable nor OnDestroy.
    EXPECT_EQ(told, (Lines{"root.Update", "child.Update", "grand.Update", "below.Update", "root.OnDisable", "child.OnDisable",
                           "root.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(childRef);
    ASSERT_TRUE(grandRef);
    ASSERT_TRUE(belowRef);
    EXPECT_EQ(grandRef->GetTransform().Parent(), &owner->GetTransform());
    // Being pending came with the dying tree and does not stay with an object that has left it.
    EXPECT_FALSE(grandRef->IsDestroyPending());
    // Still a living, running object: it keeps its frame work and can be destroyed again later.
    Step();
    EXPECT_EQ(Take(), (Lines{"grand.Update", "below.Update"}));
    Object::Destroy(grandRef.Get());
    Step();
    // The earlier escape leaves no trace: a new request takes both objects with the usual
    // callbacks.
    EXPECT_EQ(Take(), (Lines{"grand.Update", "below.Update", "grand.OnDisable", "below.OnDisable", "grand.OnDestroy", "below.OnDestroy"}));
    EXPECT_FALSE(belowRef);
}
