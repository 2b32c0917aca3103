/*
 * Lets random engine calls loose from inside component callbacks and coroutines, then checks that
 * the scene graph still holds together. Chaos callbacks draw a target from the shared pool and
 * create, destroy, reparent, toggle or clone objects; Wander does the same from the task pass by
 * going back through ActOn. The choices come from one generator seeded per run, so a failure is
 * reported with its seed.
 */
#include <random>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/TaskRunner.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
std::mt19937 rng;
std::vector<ObjectRef<GameObject>> pool;

int Roll(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

// Gives null when the pool is empty and also when the drawn entry's object is gone; there is no
// second draw, so callers check.
GameObject* AnyLive() {
    if (pool.empty()) return nullptr;
    return pool[static_cast<std::size_t>(Roll(static_cast<int>(pool.size())))].Get();
}

std::vector<TaskHandle> handles;
// Declared ahead because Wander needs Chaos, and Chaos::Act starts Wander.
void ActOn(GameObject* go);

// Moves its target and now and then acts on the world from inside the task pass.
Task Wander(ObjectRef<GameObject> target) {
    while (true) {
        // Looked up afresh after every resume, since the target may die while the task sleeps;
        // with a dead or null target the loop just keeps yielding.
        if (GameObject* go = target.Get()) {
            go->GetTransform().Translate({0.1f, 0, 0});
            // This has to be the last use of go in a pass, because ActOn may destroy it.
            if (Roll(8) == 0) ActOn(go);
        }
        co_yield Roll(2) == 0 ? TaskYield{} : TaskYield{WaitForSeconds{0.05f}};
    }
}

// Does something random to the world from inside whichever callback it is in.
struct Chaos : Component {
    void Act() {
        // Tested again on each nested entry, which stops recursion through Awake from growing the
        // pool without end.
        if (pool.size() > 400) return;
        GameObject* self = GetGameObject();
        GameObject* other = AnyLive();
        switch (Roll(13)) {
            // The arrow yields a plain pointer before AddComponent runs, so an Awake that
            // re-enters Act and makes pool reallocate does not disturb this call.
            case 0: pool.emplace_back(GameObject::Create("spawn"))->AddComponent<Chaos>(); break;
            case 1: if (other) Object::Destroy(other); break;
            case 2:
                // Immediate only on an unrelated hierarchy: never on what is running now.
                if (other && other->GetTransform().Root() != self->GetTransform().Root()) Object::DestroyImmediate(other);
                break;
            case 3: if (other) other->SetActive(!other->ActiveSelf()); break;
            // Only the direct self case is ruled out; other may still be an ancestor of self, so
            // requests that would form a cycle do reach SetParent.
            case 4: if (other && other != self) other->GetTransform().SetParent(&self->GetTransform()); break;
            case 5: if (other) other->GetTransform().SetParent(nullptr); break;
            case 6: if (other) pool.emplace_back(Object::Instantiate(other)); break;
            case 7: if (auto* c = other ? other->GetComponent<Chaos>() : nullptr) c->SetEnabled(!c->Enabled()); break;
            case 8: handles.push_back(StartCoroutine(Wander(other))); break;
            case 9:
                if (Roll(2) == 0) {
                    handles.push_back(TaskRunner::Persistent().StartCoroutine(Wander(other)));
                } else if (!handles.empty()) {
                    // The list mixes tasks started on components and on the persistent runner and
                    // keeps stopped ones, so a stop may be asked for any of these.
                    TaskRunner::Persistent().StopCoroutine(handles[static_cast<std::size_t>(Roll(static_cast<int>(handles.size())))]);
                }
                break;
            case 10: if (other) Object::Destroy(other->GetComponent<Chaos>()); break;
            case 11: if (other) other->AddComponent<Chaos>(); break;
            case 12: if (other) Object::DontDestroyOnLoad(other); break;
        }
    }
    void Awake() override { if (Roll(4) == 0) Act(); }
    void OnEnable() override { if (Roll(4) == 0) Act(); }
    void Start() override { Act(); }
    void Update() override { Act(); }
    void LateUpdate() override { if (Roll(3) == 0) Act(); }
    void OnDisable() override { if (Roll(4) == 0) Act(); }
    void OnDestroy() override { if (Roll(6) == 0) Act(); }
};

void ActOn(GameObject* go) {
    if (auto* c = go->GetComponent<Chaos>()) c->Act();
}

class Reentrancy : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        pool.clear();
        handles.clear();
    }
};
}  // namespace

// Every seed must run without a sanitizer report and leave the world consistent.
TEST_F(Reentrancy, RandomWorkFromInsideCallbacksIsSafe) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Engine::Reset();
        SceneManager::RegisterSceneBuilder("Next", [](Scene&) { pool.emplace_back(GameObject::Create("n"))->AddComponent<Chaos>(); });
        pool.clear();
        handles.clear();
        // Seeded after Reset, so rolls made by callbacks during the reset cannot shift the
        // sequence.
        rng.seed(seed);
        for (int i = 0; i < 8; ++i) pool.emplace_back(GameObject::Create("root"))->AddComponent<Chaos>();
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            // Without dead entries the cap of 400 counts live objects; with 3 left, the loop below
            // adds until there are at least 12.
            std::erase_if(pool, [](const ObjectRef<GameObject>& r) { return !r; });
            while (pool.size() < 12) pool.emplace_back(GameObject::Create("fresh"))->AddComponent<Chaos>();
            if (frame % 60 == 59) SceneManager::LoadScene("Next");
        }
        // Every live object is reachable from its scene's roots and points back at that scene.
        std::size_t reachable = 0;
        for (std::size_t si = 0; si < SceneManager::SceneCount(); ++si) {
            Scene* scene = SceneManager::GetSceneAt(si);
            std::vector<Transform*> stack;
            for (GameObject* g : scene->GetRootGameObjects()) stack.push_back(&g->GetTransform());
            while (!stack.empty()) {
                Transform* t = stack.back();
                stack.pop_back();
                ++reachable;
                ASSERT_EQ(t->GetGameObject()->GetScene(), scene) << "seed " << seed;
                for (std::size_t c = 0; c < t->ChildCount(); ++c) {
                    ASSERT_EQ(t->GetChild(c)->Parent(), t);
                    stack.push_back(t->GetChild(c));
                }
            }
        }
        // Fewer means an object that no root leads to; more means one was reached twice.
        EXPECT_EQ(reachable, Engine::GameObjectCount()) << "seed " << seed;
    }
}
