#include "platform/engine/GameObject.h"

#include "platform/engine/EngineInternal.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Platform {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Added components go first, the Transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    return CreateIn(SceneManager::GetActiveScene(), std::move(name), nullptr, true);
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name, Transform* parent, bool activeSelf) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    std::unique_ptr<Transform> t(new Transform());
    go->transform_ = t.get();
    t->gameObject_ = go;
    t->awake_ = true;
    go->components_.push_back(std::move(t));
    go->activeSelf_ = activeSelf;
    scene.Adopt(std::move(owned));
    if (parent != nullptr) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->activeInHierarchy_ = activeSelf && parent->GetGameObject()->activeInHierarchy_;
    } else {
        scene.roots_.push_back(go->transform_);
        go->activeInHierarchy_ = activeSelf;
    }
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    EngineCore::AddToFrameList(raw);
    if (activeInHierarchy_) EngineCore::QueueAwake(raw);
}

std::size_t GameObject::IndexOf(const Component* c) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == c) return i;
    }
    return components_.size();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Most often under an inactive parent (the parts of a resting effect): nothing else changes.
    const Transform* parent = transform_->parent_;
    if (parent != nullptr && !parent->GetGameObject()->activeInHierarchy_ && !activeInHierarchy_) return;
    RefreshActive();
}

// Kept out of line: SetActive's own checks stay a few instructions for the many calls that change
// nothing else (the parts of a resting effect).
__attribute__((noinline)) void GameObject::RefreshActive() {
    // Unchanged here means unchanged below: nothing to walk (a child set active under an inactive
    // parent, a parent change that keeps the flag).
    const Transform* parent = transform_->parent_;
    const bool want = activeSelf_ && (parent == nullptr || parent->GetGameObject()->activeInHierarchy_);
    if (activeInHierarchy_ == want) return;
    if (transform_->children_.empty()) {
        SettleLeaf(want);
    } else {
        SettleSubtree(want);
    }
}

void GameObject::SettleLeaf(bool active) {
    // There is no subtree to settle before the callbacks.
    activeInHierarchy_ = active;
    const std::size_t awakeBase = EngineCore::BeginAwakeBatch();
    TellComponents();
    EngineCore::EndAwakeBatch(awakeBase);
}

void GameObject::SettleSubtree(bool active) {
    // Children that keep their flag (the resting parts of an effect going back to its pool) leave
    // nothing below to settle: this object alone changes.
    bool below = false;
    for (const Transform* child : transform_->children_) {
        const GameObject* c = child->GetGameObject();
        if ((c->activeSelf_ && active) != c->activeInHierarchy_) {
            below = true;
            break;
        }
    }
    if (!below) {
        SettleLeaf(active);
        return;
    }
    struct Walk {
        // Depth first; the flags of the whole subtree are settled before any callback runs. A child
        // whose flag stays (one switched off by itself) is not entered: nothing below it changes.
        static void Run(GameObject* go, bool want, std::vector<int>& out) {
            go->activeInHierarchy_ = want;
            out.push_back(go->GetInstanceID());
            for (Transform* child : go->transform_->children_) {
                GameObject* c = child->GetGameObject();
                const bool childWants = c->activeSelf_ && want;
                if (childWants == c->activeInHierarchy_) continue;
                if (child->children_.empty()) {
                    // A leaf, the usual child of an effect: no deeper walk.
                    c->activeInHierarchy_ = childWants;
                    out.push_back(c->GetInstanceID());
                } else {
                    Run(c, childWants, out);
                }
            }
        }
    };
    auto& s = EngineCore::Get();
    const std::size_t base = s.scratch.size();
    Walk::Run(this, active, s.scratch);
    const std::size_t end = s.scratch.size();
    const std::size_t awakeBase = EngineCore::BeginAwakeBatch();
    for (std::size_t i = base; i < end; ++i) {
        // The walk listed game objects only, and ids are never reused.
        if (auto* go = static_cast<GameObject*>(EngineCore::Find(s.scratch[i]))) go->TellComponents();
    }
    s.scratch.resize(base);
    EngineCore::EndAwakeBatch(awakeBase);
}

// [0] is the Transform, which neither wakes nor rests.
void GameObject::WakeComponents() {
    for (std::size_t k = 1; k < components_.size(); ++k) EngineCore::QueueAwake(components_[k].get());
}

void GameObject::RestComponents() {
    const int goId = GetInstanceID();
    for (std::size_t k = 1; k < components_.size(); ++k) {
        Component* c = components_[k].get();
        const int id = c->GetInstanceID();
        EngineCore::Deactivate(c);
        if (EngineCore::Find(goId) == nullptr) return;
        // OnDisable may have removed components; carry on after this one.
        if (k >= components_.size() || components_[k]->GetInstanceID() != id) {
            const std::size_t at = IndexOf(EngineCore::FindAs<Component>(id));
            k = at < components_.size() ? at : k - 1;
        }
    }
}

void GameObject::VisitHierarchy(const std::function<bool(Component*)>& visit, bool includeInactive) const {
    // Walked on the call stack rather than a list of its own: a lookup in a steady frame (a speech
    // bubble asking whether its speaker is drawn) allocates nothing, and a hierarchy is a few levels deep.
    struct Walk {
        const std::function<bool(Component*)>& visit;
        bool includeInactive;
        // False once the visit has asked to stop.
        bool Branch(const Transform* t) const {
            const GameObject* go = t->GetGameObject();
            if (!includeInactive && !go->activeInHierarchy_) return true;
            for (const auto& c : go->components_) {
                if (!visit(c.get())) return false;
            }
            for (std::size_t i = 0; i < t->children_.size(); ++i) {
                if (!Branch(t->children_[i])) return false;
            }
            return true;
        }
    };
    Walk{visit, includeInactive}.Branch(transform_);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        Object::VisitActive([&](Object* o) {
            auto* go = static_cast<GameObject*>(o);
            if (go->Name() == name) found = go;
            return found == nullptr;
        }, true);
        return found;
    }
    const bool rootOnly = slash == 0;
    std::string_view path = rootOnly ? name.substr(1) : name;
    const std::size_t cut = path.find('/');
    const std::string_view first = path.substr(0, cut);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    Object::VisitActive([&](Object* o) {
        auto* go = static_cast<GameObject*>(o);
        if (go->Name() != first || (rootOnly && go->transform_->parent_ != nullptr)) return true;
        if (rest.empty()) {
            found = go;
            return false;
        }
        Transform* t = go->transform_->Find(rest);
        if (t != nullptr && t->GetGameObject()->activeInHierarchy_) found = t->GetGameObject();
        return found == nullptr;
    }, true);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Object::VisitActive([&](Object* o) {
        auto* go = static_cast<GameObject*>(o);
        if (go->tag_ == tag) found = go;
        return found == nullptr;
    }, true);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> all;
    Object::VisitActive([&](Object* o) {
        auto* go = static_cast<GameObject*>(o);
        if (go->tag_ == tag) all.push_back(go);
        return true;
    }, true);
    return all;
}

}  // namespace Platform
