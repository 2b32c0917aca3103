#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/EngineInternal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Time.h"
#include "platform/tasks/TaskRunner.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
// Outlives every test so components told during tear-down write somewhere valid.
std::vector<std::string> lifecycleJournal;

// Records its callbacks as "<tag>.<callback>" and runs an optional hook inside one of them.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onLateUpdate;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook) {
        lifecycleJournal.push_back(tag_ + "." + what);
        if (hook) hook(*this);
    }
    std::string tag_;
};

class Lifecycle : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        lifecycleJournal.clear();
    }
    std::vector<std::string> Take() { return std::exchange(lifecycleJournal, {}); }
};

using Lines = std::vector<std::string>;
}  // namespace

TEST_F(Lifecycle, CallbacksRunInFrameOrder) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));  // at once on an active object
    TaskRunner::Persistent().StartCoroutine([]() -> Task {
        while (true) {
            lifecycleJournal.push_back("task");
            co_yield nullptr;
        }
    }());
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "task", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"a.Update", "task", "a.LateUpdate"}));
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "task"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesWhenFirstActivated) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c");
    child->GetTransform().SetParent(&parent->GetTransform());
    child->AddComponent<Recorder>("c");
    Step(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.OnDisable", "c.OnEnable"}));  // Awake only once
    Step();
    EXPECT_EQ(Take(), (Lines{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, ActivityPropagatesDownTheHierarchy) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    b->GetTransform().SetParent(&a->GetTransform());
    c->GetTransform().SetParent(&b->GetTransform());
    b->SetActive(false);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_FALSE(c->ActiveInHierarchy());
    EXPECT_TRUE(c->ActiveSelf());

    a->SetActive(false);
    b->SetActive(true);
    EXPECT_FALSE(c->ActiveInHierarchy());  // a still holds it down
    a->SetActive(true);
    EXPECT_TRUE(c->ActiveInHierarchy());

    // Moving under an inactive parent disables, moving out enables.
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* r = c->AddComponent<Recorder>("c");
    Take();
    c->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(r->IsActiveAndEnabled());
    c->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(r->IsActiveAndEnabled());
    EXPECT_EQ(Take(), (Lines{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, StartWaitsForEnableAndComesOnce) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    Take();
    Step(3);
    EXPECT_TRUE(Take().empty());  // never started while disabled
    EXPECT_FALSE(r->HasStarted());
    r->SetEnabled(true);
    Step();
    r->SetEnabled(false);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable",
                             "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentsAddedDuringAFrameStartNextFrame) {
    auto* host = GameObject::Create("host");
    auto* r = host->AddComponent<Recorder>("host");
    r->onUpdate = [](Recorder& self) {
        if (Time::frameCount() != 1) return;
        self.GetGameObject()->AddComponent<Recorder>("late");
        GameObject::Create("other")->AddComponent<Recorder>("other");
    };
    r->onStart = [](Recorder& self) { self.GetGameObject()->AddComponent<Recorder>("fromStart"); };
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"host.Start", "fromStart.Awake", "fromStart.OnEnable", "host.Update", "late.Awake",
                             "late.OnEnable", "other.Awake", "other.OnEnable", "host.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"fromStart.Start", "late.Start", "other.Start", "host.Update", "fromStart.Update",
                             "late.Update", "other.Update", "host.LateUpdate", "fromStart.LateUpdate",
                             "late.LateUpdate", "other.LateUpdate"}));
}

// The start lists trade places every frame: a later frame that starts as many parts as the set-up
// did (a summon entering a battle) must find room in whichever list is taking starts then.
TEST_F(Lifecycle, AFrameStartingAsManyPartsAsTheSetUpGrowsNeitherStartList) {
    const auto& engine = EngineCore::Get();
    // More than either list has held in this process, so the set-up's frame is the one that grows them.
    const std::size_t crowd = std::max(engine.startQueue.capacity(), engine.startWork.capacity()) + 40;
    const auto addCrowd = [crowd] {
        for (std::size_t i = 0; i < crowd; ++i) GameObject::Create("unit")->AddComponent<Recorder>("unit");
    };
    addCrowd();
    Step();
    const std::size_t queueRoom = engine.startQueue.capacity();
    const std::size_t workRoom = engine.startWork.capacity();
    for (int frame = 0; frame < 2; ++frame) {
        addCrowd();
        Step();
        EXPECT_EQ(engine.startQueue.capacity(), queueRoom) << "frame " << frame;
        EXPECT_EQ(engine.startWork.capacity(), workRoom) << "frame " << frame;
    }
    const auto started = std::count(lifecycleJournal.begin(), lifecycleJournal.end(), std::string("unit.Start"));
    EXPECT_EQ(static_cast<std::size_t>(started), 3 * crowd);
}

// A frame pass asks for a component's first lines a few entries ahead of its call: as many as its type
// says its frame step reads, from the line it names, and four from its start for a type that names
// none; a copy keeps its type's lines.
namespace {
class OneLineStep : public Component {
public:
    static constexpr std::uint8_t FrameLeadLines = 1;
    void Update() override { ++steps; }
    int steps = 0;
};

// Steps without reading its class table's line: the pass asks for its second line only.
class SecondLineStep : public Component {
public:
    static constexpr std::uint8_t FrameFirstLine = 1;
    static constexpr std::uint8_t FrameLeadLines = 1;
    void Update() override { ++steps; }
    int steps = 0;
};

// The same lines named, but its step is its own (private): it is called through its class table, which
// is on its first line.
class PrivateStep : public Component {
public:
    static constexpr std::uint8_t FrameFirstLine = 1;
    static constexpr std::uint8_t FrameLeadLines = 1;
    int steps = 0;

private:
    void Update() override { ++steps; }
};

const EngineCore::FrameEntry* FrameEntryOf(const Component* c) {
    for (const auto& e : EngineCore::Get().frameList) {
        if (e.component == c) return &e;
    }
    return nullptr;
}
}  // namespace

TEST_F(Lifecycle, EachFrameEntryAsksForTheLinesItsTypeReads) {
    auto* plain = GameObject::Create("plain")->AddComponent<Recorder>("plain");
    auto* narrow = GameObject::Create("narrow")->AddComponent<OneLineStep>();
    auto* second = GameObject::Create("second")->AddComponent<SecondLineStep>();
    auto* hidden = GameObject::Create("hidden")->AddComponent<PrivateStep>();
    Step();
    struct Case {
        const Component* component;
        int firstLine;
        int leadLines;
    };
    for (const Case& c : {Case{plain, 0, 4}, Case{narrow, 0, 1}, Case{second, 1, 1}, Case{hidden, 0, 1}}) {
        const EngineCore::FrameEntry* e = FrameEntryOf(c.component);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->firstLine, c.firstLine) << c.component->Name();
        EXPECT_EQ(e->leadLines, c.leadLines) << c.component->Name();
    }
    EXPECT_EQ(narrow->steps, 1);
    EXPECT_EQ(second->steps, 1);
    EXPECT_EQ(hidden->steps, 1) << "a private step is called through the class table";
    GameObject* copy = Object::Instantiate(second->GetGameObject());
    auto* copied = copy->GetComponent<SecondLineStep>();
    ASSERT_NE(copied, nullptr);
    Step();
    ASSERT_NE(FrameEntryOf(copied), nullptr);
    EXPECT_EQ(FrameEntryOf(copied)->firstLine, 1);
    EXPECT_EQ(FrameEntryOf(copied)->leadLines, 1);
    EXPECT_EQ(copied->steps, 2) << "the copy steps on from the original's count";
}

// A pass calls each type's own frame methods directly: a derived type's override, not its base's, and
// through the class table a clone that its hook made of another type, copying the original's settings
// (the original's direct call would step it as the type it is not).
namespace {
void NoteStep(const Component& c, const char* what) { lifecycleJournal.push_back(c.GetGameObject()->Name() + "." + what); }
class FrameCallBase : public Component {
public:
    void Update() override { NoteStep(*this, "base"); }
    void LateUpdate() override { NoteStep(*this, "baseLate"); }
};
class FrameCallDerived final : public FrameCallBase {
public:
    void Update() override { NoteStep(*this, "derived"); }
};
class FrameCallOther final : public Component {
public:
    explicit FrameCallOther(const Component& from) : Component(from) {}
    void Update() override { NoteStep(*this, "other"); }
};
class FrameCallMorphing final : public Component {
public:
    void Update() override { NoteStep(*this, "morphing"); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FrameCallOther>(*this); }
};
}  // namespace

TEST_F(Lifecycle, EachTypesOwnFrameMethodsAreCalled) {
    GameObject::Create("base")->AddComponent<FrameCallBase>();
    GameObject::Create("derived")->AddComponent<FrameCallDerived>();
    auto* morphing = GameObject::Create("morphing")->AddComponent<FrameCallMorphing>();
    Step();
    EXPECT_EQ(Take(), (Lines{"base.base", "derived.derived", "morphing.morphing", "base.baseLate", "derived.baseLate"}));
    GameObject* clone = Object::Instantiate(morphing->GetGameObject());
    clone->SetName("clone");
    ASSERT_NE(clone->GetComponent<FrameCallOther>(), nullptr);
    Step();
    EXPECT_EQ(Take(), (Lines{"base.base", "derived.derived", "morphing.morphing", "clone.other", "base.baseLate", "derived.baseLate"}));
}

TEST_F(Lifecycle, DestroyAndDisableDuringUpdateAreSafe) {
    auto* a = GameObject::Create("a")->AddComponent<Recorder>("a");
    auto* b = GameObject::Create("b")->AddComponent<Recorder>("b");
    auto* c = GameObject::Create("c")->AddComponent<Recorder>("c");
    ObjectRef<Recorder> bRef = b, cRef = c;
    a->onUpdate = [bRef, cRef](Recorder&) {
        if (auto* bb = bRef.Get()) Object::DestroyImmediate(bb->GetGameObject());
        if (auto* cc = cRef.Get()) cc->SetEnabled(false);
    };
    Step();
    EXPECT_FALSE(bRef);
    const Lines got = Take();
    EXPECT_EQ(got, (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Start",
                          "b.Start", "c.Start", "a.Update", "b.OnDisable", "b.OnDestroy", "c.OnDisable",
                          "a.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedInAwakeIsReadyWhenAddComponentReturns) {
    struct Adder : Component {
        void Awake() override {
            Recorder* added = GetGameObject()->AddComponent<Recorder>("inner");
            lifecycleJournal.push_back(added->IsActiveAndEnabled() ? "inner ready" : "inner not ready");
        }
    };
    GameObject::Create("a")->AddComponent<Adder>();
    EXPECT_EQ(Take(), (Lines{"inner.Awake", "inner.OnEnable", "inner ready"}));
}

TEST_F(Lifecycle, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    auto* a = GameObject::Create("bad")->AddComponent<Recorder>("bad");
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    GameObject::Create("good")->AddComponent<Recorder>("good");
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"bad.Start", "good.Start", "bad.Update", "good.Update", "bad.LateUpdate",
                             "good.LateUpdate"}));
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "boom"));
}

// A part that fails while it rests is logged by name, and the parts beside it rest all the same.
TEST_F(Lifecycle, AThrowingOnDisableIsLoggedAndItsNeighboursStillRest) {
    struct Failing : Component {
        bool standard = true;
        void OnDisable() override {
            if (standard) throw std::runtime_error("rest failed");
            throw 7;
        }
    };
    for (bool standard : {true, false}) {
        SCOPED_TRACE(standard ? "a standard exception" : "anything else");
        LogSink::Clear();
        GameObject* go = GameObject::Create(standard ? "std" : "other");
        go->AddComponent<Failing>()->standard = standard;
        auto* after = go->AddComponent<Recorder>("after");
        Step();
        Take();
        go->SetActive(false);
        EXPECT_EQ(Take(), (Lines{"after.OnDisable"}));
        EXPECT_FALSE(after->IsActiveAndEnabled());
        EXPECT_TRUE(LogSink::Contains(LogLevel::Error, std::string("OnDisable of a component on '") + go->Name() + "' failed"));
        EXPECT_EQ(LogSink::Contains(LogLevel::Error, "rest failed"), standard);
    }
}

TEST_F(Lifecycle, ResetTellsComponentsAndLeavesNothingAlive) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    Step();
    Take();
    Engine::Reset();
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(Engine::LiveObjectCount(), 0u);
    EXPECT_EQ(Time::frameCount(), 0);
}

namespace {
// Each replaces one frame method only, or inherits its one from a base in between.
class OnlyLate : public Component {
public:
    void LateUpdate() override { lifecycleJournal.push_back("late"); }
};
class OnlyQuit : public Component {
public:
    void OnApplicationQuit() override { lifecycleJournal.push_back("quit"); }
};
class FromBase : public Recorder {
public:
    FromBase() : Recorder("base") {}
};
// Reacts only: no frame work at all, yet it still starts.
class Inert : public Component {
public:
    void Start() override { lifecycleJournal.push_back("inert.Start"); }
};
}  // namespace

TEST_F(Lifecycle, EachComponentGetsTheFrameMethodsItsTypeReplacesClonesToo) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Inert>();
    go->AddComponent<OnlyLate>();
    go->AddComponent<OnlyQuit>();
    go->AddComponent<FromBase>();
    GameObject* clone = Object::Instantiate(go);
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"inert.Start", "base.Start", "inert.Start", "base.Start", "base.Update",
                             "base.Update", "late", "base.LateUpdate", "late", "base.LateUpdate"}));
    Engine::Shutdown();
    const Lines quit = Take();
    EXPECT_EQ(std::count(quit.begin(), quit.end(), "quit"), 2);
    (void)clone;
}

namespace {
// Replaces no lifecycle method: the engine wakes and rests it without calling anything.
class Part : public Component {};
}  // namespace

// A part that only reacts is awake, live and started at once, rests with its object, and the tasks it
// hosts stop then, among components that are told in their order on a leaf and inside a hierarchy.
TEST_F(Lifecycle, PartsThatOnlyReactWakeRestAndStopTheirTasksLikeTheOthers) {
    for (const bool leaf : {true, false}) {
        SCOPED_TRACE(leaf ? "leaf" : "with a child");
        auto* go = GameObject::Create("p");
        if (!leaf) GameObject::Create("child")->GetTransform().SetParent(&go->GetTransform());
        go->SetActive(false);
        go->AddComponent<Recorder>("first");
        auto* part = go->AddComponent<Part>();
        go->AddComponent<Recorder>("last");
        EXPECT_FALSE(part->IsActiveAndEnabled());
        go->SetActive(true);
        EXPECT_TRUE(part->IsActiveAndEnabled());
        EXPECT_TRUE(part->HasStarted());
        part->StartCoroutine([]() -> Task {
            while (true) {
                lifecycleJournal.push_back("part.task");
                co_yield nullptr;
            }
        }());
        Step();
        go->SetActive(false);
        EXPECT_FALSE(part->IsActiveAndEnabled());
        Step();
        EXPECT_EQ(Take(), (Lines{"first.Awake", "first.OnEnable", "last.Awake", "last.OnEnable", "part.task",
                                 "first.Start", "last.Start", "first.Update", "last.Update", "part.task",
                                 "first.LateUpdate", "last.LateUpdate", "first.OnDisable", "last.OnDisable"}));
        Object::DestroyImmediate(go);
        Take();
    }
}

// A leaf whose first component destroys the object while it is told to rest: the rest are told once,
// by the destruction, and the walk reaches nothing of the object after that.
TEST_F(Lifecycle, ALeafDestroyedByItsOwnOnDisableIsLeftAtOnce) {
    struct Destroyer : Component {
        void OnDisable() override { Object::DestroyImmediate(GetGameObject()); }
    };
    auto* go = GameObject::Create("leaf");
    go->AddComponent<Destroyer>();
    go->AddComponent<Recorder>("first");
    go->AddComponent<Part>();
    go->AddComponent<Recorder>("last");
    ObjectRef<GameObject> ref = go;
    Take();
    go->SetActive(false);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Take(), (Lines{"first.OnDisable", "last.OnDisable", "first.OnDestroy", "last.OnDestroy"}));
}

namespace {
// Notes "<tag>.<pass>" in the one pass its kind replaces.
class Tagged : public Component {
public:
    explicit Tagged(std::string tag) : tag_(std::move(tag)) {}

protected:
    void Note(const char* pass) { lifecycleJournal.push_back(tag_ + "." + pass); }

private:
    std::string tag_;
};
class OnlyUpdate final : public Tagged {
public:
    using Tagged::Tagged;
    void Update() override { Note("Update"); }
};
class TaggedLate final : public Tagged {
public:
    using Tagged::Tagged;
    void LateUpdate() override { Note("LateUpdate"); }
};
}  // namespace

// The frame list closes its holes after mass destruction: each survivor keeps the passes of its own
// type, not those of the entry it moved over.
TEST_F(Lifecycle, SurvivorsOfACompactedFrameListKeepTheirOwnPasses) {
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 6; ++i) {
        GameObject* go = GameObject::Create("doomed");
        if (i % 2 == 0) {
            go->AddComponent<OnlyUpdate>("doomed");
        } else {
            go->AddComponent<TaggedLate>("doomed");
        }
        doomed.push_back(go);
    }
    GameObject::Create("late")->AddComponent<TaggedLate>("late");
    GameObject::Create("update")->AddComponent<OnlyUpdate>("update");
    Step();
    Take();
    for (GameObject* go : doomed) Object::Destroy(go);
    Step();
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"update.Update", "late.LateUpdate"}));
    GameObject::Create("new")->AddComponent<OnlyUpdate>("new");
    Step();
    EXPECT_EQ(Take(), (Lines{"update.Update", "new.Update", "late.LateUpdate"}));
}

// Each pass stops after the last component with its method: wherever the last one of a kind lies in
// the list, as it is made, after a compaction has moved it down, and once the ones behind it are gone,
// it still gets its frame, and a kind made after a compaction is reached too. Each row: what is made
// ('u' a component with only a frame, 'l' one with only a late frame), which of them are destroyed
// (compacting the list), what is made after that, and the frame that follows.
TEST_F(Lifecycle, EachPassReachesTheLastComponentWithItsMethodWhereverItLies) {
    struct Case {
        const char* name;
        std::string made;
        std::vector<int> destroyed;
        std::string madeAfter;
        Lines frame;
    };
    const Case cases[] = {
        {"a late one behind many with only a frame", "uuuul", {}, "", {"u0.Update", "u1.Update", "u2.Update", "u3.Update", "l4.LateUpdate"}},
        {"a frame one behind many with only a late frame", "llllu", {}, "", {"u4.Update", "l0.LateUpdate", "l1.LateUpdate", "l2.LateUpdate", "l3.LateUpdate"}},
        {"the last late one moved down by a compaction", "uuuuul", {0, 1, 2, 3}, "", {"u4.Update", "l5.LateUpdate"}},
        {"the late ones behind the last frame one gone", "ullll", {1, 2, 3}, "u", {"u0.Update", "u5.Update", "l4.LateUpdate"}},
        {"every late one gone, a new one made after", "ulllu", {1, 2, 3}, "l", {"u0.Update", "u4.Update", "l5.LateUpdate"}},
        {"every frame one gone, a new one made after", "uuull", {0, 1, 2}, "u", {"u5.Update", "l3.LateUpdate", "l4.LateUpdate"}},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> made;
        const auto make = [&made](char kind) {
            const std::string tag = std::string(1, kind) + std::to_string(made.size());
            GameObject* go = GameObject::Create(tag);
            if (kind == 'u') {
                go->AddComponent<OnlyUpdate>(tag);
            } else {
                go->AddComponent<TaggedLate>(tag);
            }
            made.push_back(go);
        };
        for (char kind : c.made) make(kind);
        Step();
        for (int i : c.destroyed) Object::Destroy(made[static_cast<std::size_t>(i)]);
        Step();
        for (char kind : c.madeAfter) make(kind);
        Step();
        Take();
        Step();
        EXPECT_EQ(Take(), c.frame) << c.name;
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (std::find(c.destroyed.begin(), c.destroyed.end(), static_cast<int>(i)) == c.destroyed.end()) Object::Destroy(made[i]);
        }
        Step();
        Take();
    }
}

namespace {
// Replaces its callbacks where no caller of the type can name them.
class Hidden : public Component {
private:
    void OnEnable() override { lifecycleJournal.push_back("hidden.OnEnable"); }
    void Update() override { lifecycleJournal.push_back("hidden.Update"); }
    void OnDisable() override { lifecycleJournal.push_back("hidden.OnDisable"); }
};
// Inherits OnDisable from a base in between.
class Middle : public Component {
public:
    void OnDisable() override { lifecycleJournal.push_back("middle.OnDisable"); }
};
class Leaf final : public Middle {};
// Two interfaces that both name Awake: naming it through the type is ambiguous.
struct AwakeA {
    virtual ~AwakeA() = default;
    virtual void Awake() {}
};
class Twice : public Component, public AwakeA {};
// Its clone hook makes a component of another type, one with frame work of its own.
class Ticker : public Component {
public:
    Ticker() = default;
    // Copies the settings of the component it is made from, as a clone does.
    explicit Ticker(const Component& from) : Component(from) {}
    void Update() override { lifecycleJournal.push_back("ticker.Update"); }
};
class Seed : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Ticker>(*this); }
};
}  // namespace

// The engine calls what a type replaces however it is declared, on clones as on originals; only a
// method no class from the type up declares is skipped.
TEST_F(Lifecycle, TheMethodsATypeReplacesAreReadFromTheTypeItself) {
    struct Row {
        const char* name;
        std::function<Component*(GameObject*)> add;
        std::uint8_t bits;
    };
    const Row rows[] = {
        {"Part", [](GameObject* go) -> Component* { return go->AddComponent<Part>(); }, 0},
        {"Inert", [](GameObject* go) -> Component* { return go->AddComponent<Inert>(); }, LifecycleStart},
        {"OnlyLate", [](GameObject* go) -> Component* { return go->AddComponent<OnlyLate>(); }, LifecycleLateUpdate},
        {"OnlyQuit", [](GameObject* go) -> Component* { return go->AddComponent<OnlyQuit>(); },
         LifecycleOnApplicationQuit},
        {"FromBase", [](GameObject* go) -> Component* { return go->AddComponent<FromBase>(); },
         LifecycleAll & ~LifecycleOnApplicationQuit},
        {"Hidden", [](GameObject* go) -> Component* { return go->AddComponent<Hidden>(); },
         LifecycleOnEnable | LifecycleUpdate | LifecycleOnDisable},
        {"Leaf", [](GameObject* go) -> Component* { return go->AddComponent<Leaf>(); }, LifecycleOnDisable},
        {"Twice", [](GameObject* go) -> Component* { return go->AddComponent<Twice>(); }, LifecycleAwake},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* go = GameObject::Create(row.name);
        go->SetActive(false);
        const Component* original = row.add(go);
        EXPECT_EQ(original->Lifecycle(), row.bits);
        GameObject* clone = Object::Instantiate(go);
        EXPECT_EQ(clone->GetComponentAt(1)->Lifecycle(), row.bits);
        Object::DestroyImmediate(clone);
        Object::DestroyImmediate(go);
    }
}

TEST_F(Lifecycle, CallbacksDeclaredPrivatelyOrInABaseInBetweenAreCalled) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Hidden>();
    go->AddComponent<Leaf>();
    Step();
    go->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"hidden.OnEnable", "hidden.Update", "hidden.OnDisable", "middle.OnDisable"}));
}

// A clone of another type has that type's frame work, not the bits of the component it was made from.
TEST_F(Lifecycle, AComponentThatClonesIntoAnotherTypeGetsTheCloneTypesCallbacks) {
    GameObject* go = GameObject::Create("seed");
    go->AddComponent<Seed>();
    GameObject* clone = Object::Instantiate(go);
    EXPECT_EQ(clone->GetComponentAt(1)->Lifecycle(), LifecycleAll);
    Step();
    EXPECT_EQ(Take(), (Lines{"ticker.Update"}));
}

// The frame passes tell a resting part from a running one by its entry in the frame list: a part put
// to rest (its object deactivated, or itself disabled) is passed over, and woken again it runs in its
// old place, whether its wake goes through OnEnable or, with neither Awake nor OnEnable, straight back
// to running (the pooled parts' common wake).
TEST_F(Lifecycle, APartPutToRestIsPassedOverAndRunsInItsPlaceWhenWoken) {
    struct Bare : Component {
        explicit Bare(std::string tag) : tag(std::move(tag)) {}
        void Update() override { lifecycleJournal.push_back(tag + ".Update"); }
        std::string tag;
    };
    enum class Rest { ObjectInactive, Disabled };
    for (const bool bare : {false, true}) {
        for (const Rest rest : {Rest::ObjectInactive, Rest::Disabled}) {
            SCOPED_TRACE(std::string(bare ? "bare" : "recorder") + (rest == Rest::Disabled ? ", disabled" : ", object inactive"));
            GameObject::Create("a")->AddComponent<Bare>("a");
            GameObject* middle = GameObject::Create("b");
            Component* b = bare ? static_cast<Component*>(middle->AddComponent<Bare>("b")) : middle->AddComponent<Recorder>("b");
            GameObject::Create("c")->AddComponent<Bare>("c");
            Step();
            Take();
            const auto setResting = [&](bool resting) {
                if (rest == Rest::Disabled) {
                    b->SetEnabled(!resting);
                } else {
                    middle->SetActive(!resting);
                }
            };
            setResting(true);
            Step();
            Lines got = Take();
            std::erase_if(got, [](const std::string& line) { return line.ends_with("LateUpdate") || line.ends_with("OnDisable"); });
            EXPECT_EQ(got, (Lines{"a.Update", "c.Update"}));
            setResting(false);
            Step();
            got = Take();
            std::erase_if(got, [](const std::string& line) { return line.ends_with("LateUpdate") || line.ends_with("OnEnable"); });
            EXPECT_EQ(got, (Lines{"a.Update", "b.Update", "c.Update"}));
            Engine::Reset();
        }
    }
}
