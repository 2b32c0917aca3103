/*
 * Gives engine objects their identity and carries out destroying, cloning and walking the active
 * scene. Constructors take the next instance id and register the object, so that an id can stand
 * in for a pointer where the object may die meanwhile: in the destroy queues and across the Awake
 * calls of a clone. Cloning builds the whole copy first, noting originals and copies in a
 * CloneMap, then places the root, redirects references through the map and lets Awake run last.
 */
#include "platform/engine/Object.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"

namespace Platform {
namespace {
// Never reset, not even by Engine::Reset: a stale reference from an earlier test reads empty.
int nextInstanceId = 1;

GameObject* OwnerOf(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) return go;
    if (auto* c = dynamic_cast<Component*>(obj)) return c->GetGameObject();
    return nullptr;
}
}  // namespace

Object::Object(std::string name) : instanceId_(nextInstanceId++), name_(std::move(name)) {
    EngineCore::Register(this);
}

// destroyPending_ is left out of the copy and starts false, so a clone of an object already marked
// for destruction is not marked itself.
Object::Object(const Object& other) : instanceId_(nextInstanceId++), name_(other.name_) {
    EngineCore::Register(this);
}

Object::~Object() { EngineCore::Unregister(this); }

void Object::Destroy(Object* obj, float delaySeconds) {
    if (obj == nullptr) return;
    auto& s = EngineCore::Get();
    if (delaySeconds > 0.0f) {
        // Kept by id, as the object may be gone before the time comes. It is not marked pending
        // here: a delay of 2 seconds asked at time 10 just records 12.
        s.delayed.push_back({obj->GetInstanceID(), Time::TimeAsDouble() + delaySeconds});
        return;
    }
    // A repeated request for a marked object stops here, so its id is not queued twice.
    if (obj->destroyPending_) return;
    if (auto* c = dynamic_cast<Component*>(obj); c != nullptr && c->isTransform_) {
        Debug::LogError("Destroy: a Transform cannot be removed from its GameObject; destroy the GameObject");
        return;
    }
    obj->destroyPending_ = true;
    s.destroyQueue.push_back(obj->GetInstanceID());
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr) return;
    if (auto* c = dynamic_cast<Component*>(obj); c != nullptr && c->isTransform_) {
        Debug::LogError("DestroyImmediate: a Transform cannot be removed from its GameObject");
        return;
    }
    EngineCore::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = OwnerOf(obj);
    if (go == nullptr) return;
    if (go->GetTransform().Parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad: only root objects can be kept across loads: " + go->Name());
        return;
    }
    Scene& kept = SceneManager::KeptScene();
    if (go->scene_ == &kept) return;
    Transform::MoveToScene(go, &kept);
}

Object* Object::InstantiateObject(const Object* original, Transform* parent) {
    const GameObject* src = dynamic_cast<const GameObject*>(original);
    if (src == nullptr) {
        if (const auto* c = dynamic_cast<const Component*>(original)) src = c->GetGameObject();
    }
    if (src == nullptr) return nullptr;

    // Holds back Awake and OnEnable of the clones until EndAwakeBatch, so none of them runs while
    // the hierarchy is half built or still refers to the original's parts.
    const std::size_t awakeBase = EngineCore::BeginAwakeBatch();
    CloneMap map;
    std::vector<Component*> clones;
    Scene& scene = parent != nullptr ? *parent->GetGameObject()->GetScene() : SceneManager::GetActiveScene();
    GameObject* root = EngineCore::CloneHierarchy(*src, scene, nullptr, map, clones);
    root->SetName(src->Name() + "(Clone)");
    const Transform& st = src->GetTransform();
    Transform& rt = root->GetTransform();
    if (parent != nullptr) {
        rt.SetParent(parent, false);
    } else {
        // CloneHierarchy copied local values, which for a child original leave out its ancestors.
        // A template at local x 1 under an unrotated, unscaled parent at x 10 must land at 11, so
        // the world values are set; the scale stays local.
        rt.SetPosition(st.Position());
        rt.SetRotation(st.Rotation());
    }
    for (Component* c : clones) {
        // A component that throws a std::exception is logged and the rest are still remapped.
        try {
            c->RemapReferences(map);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("RemapReferences failed on ") + c->Name() + ": " + e.what());
        }
    }
    // The clones' Awake may destroy the original or the clone itself: look them up afresh.
    const bool wantsGameObject = dynamic_cast<const GameObject*>(original) != nullptr;
    Object* result = wantsGameObject ? root : map.Map(const_cast<Object*>(original));
    // Ids start at 1, so 0 stands for no result.
    const int resultId = result != nullptr ? result->GetInstanceID() : 0;
    EngineCore::EndAwakeBatch(awakeBase);
    return EngineCore::Find(resultId);
}

namespace {

// The walk's stacks keep their capacity from one lookup to the next, so that a lookup in a frame
// allocates nothing; one per nesting level, since a visitor may look objects up itself.
class VisitStacks {
public:
    // Borrows the stack of the current nesting level for one walk. Depths 0 to 3 take kept_[0] to
    // kept_[3]; a fifth nested walk falls back to own_. Leases must end in reverse order of their
    // start, which holding them as locals ensures.
    class Lease {
    public:
        explicit Lease(VisitStacks& owner) : owner_(owner), depth_(owner.depth_++) {
            if (depth_ < Kept) {
                stack_ = &owner.kept_[depth_];
                // A walk stopped early by its visitor leaves entries behind.
                stack_->clear();
            } else {
                stack_ = &own_;
            }
        }
        ~Lease() { --owner_.depth_; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<Transform*>& Stack() { return *stack_; }

    private:
        VisitStacks& owner_;
        std::size_t depth_;
        std::vector<Transform*> own_;
        std::vector<Transform*>* stack_ = nullptr;
    };

    static VisitStacks& Shared() {
        static VisitStacks stacks;
        return stacks;
    }

private:
    static constexpr std::size_t Kept = 4;
    std::array<std::vector<Transform*>, Kept> kept_;
    std::size_t depth_ = 0;
};

}  // namespace

void Object::VisitActive(const std::function<bool(Object*)>& visit, bool gameObjects) {
    // Walk with an explicit stack so deep hierarchies cannot overflow.
    VisitStacks::Lease lease(VisitStacks::Shared());
    std::vector<Transform*>& stack = lease.Stack();
    for (std::size_t si = 0; si < SceneManager::SceneCount(); ++si) {
        Scene* scene = SceneManager::GetSceneAt(si);
        // Pushed last to first so that the first root is popped first. With roots A and B, and C
        // under A, the visit order is A, C, B.
        for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* go = t->GetGameObject();
            // Leaves out the whole subtree, since children are pushed only further down.
            if (!go->ActiveInHierarchy()) continue;
            if (gameObjects) {
                if (!visit(go)) return;
            } else {
                for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
                    if (!visit(go->GetComponentAt(i))) return;
                }
            }
            for (std::size_t i = t->ChildCount(); i-- > 0;) stack.push_back(t->GetChild(i));
        }
    }
}

GameObject* EngineCore::CloneHierarchy(const GameObject& src, Scene& scene, Transform* parent, CloneMap& map,
                           std::vector<Component*>& clones) {
    GameObject* go = GameObject::CreateIn(scene, src.Name(), parent, src.ActiveSelf());
    go->SetTag(src.Tag());
    go->SetLayer(src.Layer());
    const Transform& st = src.GetTransform();
    Transform& t = go->GetTransform();
    t.SetLocalPosition(st.LocalPosition());
    t.SetLocalRotation(st.LocalRotation());
    t.SetLocalScale(st.LocalScale());
    map.Add(&src, go);
    map.Add(&st, &t);
    for (std::size_t i = 0; i < src.ComponentCount(); ++i) {
        const Component* c = src.GetComponentAt(i);
        if (c == &st) continue;
        std::unique_ptr<Component> copy = c->Clone();
        // A component whose Clone gives null is left out of the copy and gets no map entry.
        if (!copy) continue;
        Component* raw = copy.get();
        // A clone hook that made another type copied the original's lifecycle bits, not its own.
        if (typeid(*raw) != typeid(*c)) {
            // Falls back to values that do not depend on the type: all lifecycle calls, and
            // frameCalls_ 0, which AddComponent too pairs with a first line of 0.
            raw->lifecycle_ = LifecycleAll;
            raw->frameLeadLines_ = Component::DefaultFrameLeadLines;
            raw->frameFirstLine_ = 0;
            raw->frameCalls_ = 0;
        }
        go->Attach(std::move(copy));
        map.Add(c, raw);
        clones.push_back(raw);
    }
    for (std::size_t i = 0; i < st.ChildCount(); ++i) {
        CloneHierarchy(*st.GetChild(i)->GetGameObject(), scene, &t, map, clones);
    }
    return go;
}

}  // namespace Platform
