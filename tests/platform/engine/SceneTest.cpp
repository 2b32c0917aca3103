/*
 * Checks the order in which a scene load builds, awakes, announces and later starts its objects,
 * and what survives the next load. Markers, the Loader and the SceneLoaded handler all write to
 * one journal, and the tests compare its lines in exact order. SetUp registers the two builders,
 * so a test only has to load Menu or Level by name.
 */
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
std::vector<std::string> sceneJournal;

struct Marker : Component {
    std::string tag;
    explicit Marker(std::string t = "") : tag(std::move(t)) {}
    void Awake() override {
        // A question mark is added if the component cannot find itself on its own object during
        // Awake.
        sceneJournal.push_back(tag + ".Awake" + (GetGameObject()->GetComponent<Marker>() ? "" : "?"));
        // A sibling added later in the same build is already there.
        if (GetGameObject()->GetComponents<Marker>().size() > 1) sceneJournal.push_back(tag + " sees sibling");
    }
    void Start() override { sceneJournal.push_back(tag + ".Start"); }
    void OnDestroy() override { sceneJournal.push_back(tag + ".OnDestroy"); }
};

struct Loader : Component {
    void Update() override {
        if (Time::frameCount() == 2) {
            // The "asked" line goes in after this returns, so its place in the journal shows that
            // the call only queues the load while a frame is running.
            SceneManager::LoadScene("Level");
            sceneJournal.push_back("asked");
        }
    }
    void OnDestroy() override { sceneJournal.push_back("loader.OnDestroy"); }
};

class Scenes : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sceneJournal.clear();
        SceneManager::RegisterSceneBuilder("Menu", [](Scene&) {
            auto* go = GameObject::Create("menu");
            go->AddComponent<Marker>("m1");
            go->AddComponent<Marker>("m2");
            go->AddComponent<Loader>();
        });
        SceneManager::RegisterSceneBuilder("Level", [](Scene&) { GameObject::Create("level")->AddComponent<Marker>("lv"); });
        // The id is kept for the test that unsubscribes.
        loadedId = SceneManager::SceneLoaded.Subscribe([](Scene& s) { sceneJournal.push_back("loaded " + s.Name()); });
    }
    int loadedId = 0;
};

using Lines = std::vector<std::string>;
}  // namespace

TEST_F(Scenes, LoadBuildsThenAwakesThenRaisesTheEventAndStartsNextFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    // Both Awakes see two Markers, so the builder had finished before the first Awake ran. The
    // journal is full on return because a load outside a frame happens at once.
    EXPECT_EQ(sceneJournal, (Lines{"m1.Awake", "m1 sees sibling", "m2.Awake", "m2 sees sibling", "loaded Menu"}));
    sceneJournal.clear();
    Step();
    EXPECT_EQ(sceneJournal, (Lines{"m1.Start", "m2.Start"}));
}

TEST_F(Scenes, LoadAskedDuringAFrameHappensAtItsEndAndKeepsKeptObjects) {
    SceneManager::LoadScene("Menu");
    auto* keeper = GameObject::Create("keeper");
    auto* keptChild = GameObject::Create("keptChild");
    keptChild->GetTransform().SetParent(&keeper->GetTransform());
    keeper->AddComponent<Marker>("keep");
    Object::DontDestroyOnLoad(keeper);
    Object::DontDestroyOnLoad(keptChild);  // not a root: refused with a warning, but kept with its root anyway
    // A reference rather than a pointer, so it can be tested after the load has destroyed the
    // object.
    ObjectRef<GameObject> menu = GameObject::Find("menu");
    ASSERT_TRUE(menu);
    Step();
    sceneJournal.clear();

    Step();  // frame 2: the loader asks
    // The old objects go after Update has returned, in the order their components were added, and
    // before the new scene awakes. No keep.OnDestroy appears, and lv.Start waits for the next
    // frame.
    EXPECT_EQ(sceneJournal, (Lines{"asked", "m1.OnDestroy", "m2.OnDestroy", "loader.OnDestroy", "lv.Awake", "loaded Level"}));
    EXPECT_FALSE(menu);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level");
    ASSERT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper/keptChild"), keptChild);
    EXPECT_EQ(keeper->GetScene()->Name(), "DontDestroyOnLoad");
    EXPECT_EQ(keptChild->GetScene(), keeper->GetScene());
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "only root objects"));
    // Level and the scene of kept objects; Menu is gone.
    EXPECT_EQ(SceneManager::SceneCount(), 2u);
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndUnsubscribedHandlersStayQuiet) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Nowhere"));
    SceneManager::SceneLoaded.Unsubscribe(loadedId);
    SceneManager::LoadScene("Level");
    // Level still loads and awakes, but no "loaded Level" line follows.
    EXPECT_EQ(sceneJournal, (Lines{"lv.Awake"}));
}

TEST_F(Scenes, FindObjectOfTypeSeesActiveObjectsOfLoadedScenesOnly) {
    SceneManager::LoadScene("Level");
    auto* off = GameObject::Create("off");
    off->AddComponent<Marker>("off");
    off->SetActive(false);
    auto* kept = GameObject::Create("kept");
    kept->AddComponent<Marker>("kept");
    Object::DontDestroyOnLoad(kept);

    auto all = Object::FindObjectsOfType<Marker>();
    // Three Markers exist; the one on the inactive object is left out.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->tag, "lv");  // the active scene first
    EXPECT_EQ(all[1]->tag, "kept");
    EXPECT_EQ(Object::FindObjectOfType<Loader>(), nullptr);
    // A lookup by base type returns the Transform, which comes ahead of the Marker on the same
    // object.
    EXPECT_EQ(Object::FindObjectOfType<Component>(), &GameObject::Find("level")->GetTransform());
}

TEST_F(Scenes, SingletonStyleLookupCreatesANamedObjectOnce) {
    // What a singleton base does: search, or create "(singleton) <type>" once.
    auto instance = []() {
        if (auto* found = Object::FindObjectOfType<Marker>()) return found;
        return GameObject::Create("(singleton) Game::Marker")->AddComponent<Marker>("single");
    };
    Marker* first = instance();
    EXPECT_EQ(first->GetGameObject()->Name(), "(singleton) Game::Marker");
    // The first call found nothing and created the object; this one finds it, where a second
    // creation would raise the count below to 2.
    EXPECT_EQ(instance(), first);
    EXPECT_EQ(Engine::GameObjectCount(), 1u);
}
