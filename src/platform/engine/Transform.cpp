/*
 * Stores only local poses: world getters walk up the parents, and world setters convert into the
 * parent's space first. Each transform also stands in one sibling list, its parent's children_ or
 * its scene's roots_, and reparenting keeps that list, parent_ and the owning scene in step.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/LogSink.h"

namespace Platform {
namespace {
// A scale of 0 flattens its axis and cannot be undone; the result is 0 there instead of infinity
// or NaN.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

Transform::Transform() { isTransform_ = true; }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = local;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // Scale, then rotate, then move, from the innermost level outwards. With scale 2, no
        // rotation and position (10, 0, 0), the point (1, 0, 0) becomes (12, 0, 0).
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The recursion undoes the outermost parent first, then each level in the reverse order of
    // TransformPoint: x = 12 gives (12 - 10) / 2 = 1.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {SafeDiv(unrotated.x, localScale_.x), SafeDiv(unrotated.y, localScale_.y), SafeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::Position() const {
    // localPosition_ is already in the parent's space, so this transform's own rotation and scale
    // play no part.
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::Rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = Quaternion::Normalize(parent_ != nullptr ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
    return s;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

// The answer depends on parent_ and the object's scene_, so a caller that changes either must
// fetch the list again.
std::vector<Transform*>& Transform::SiblingList() {
    return parent_ != nullptr ? parent_->children_ : gameObject_->scene_->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses parent == this. A cycle would
    // make every walk up the parents endless.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: '" + Name() + "' cannot become a child of itself or of its own child");
        return;
    }
    // World values must be read before parent_ changes, as they are computed through it.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();

    // The first call finds the old list, the second the new one, because parent_ changes in
    // between.
    std::erase(SiblingList(), this);
    parent_ = parent;
    SiblingList().push_back(this);
    // parent_ is already set, so MoveToScene leaves the root lists alone and only moves ownership.
    if (parent != nullptr && parent->gameObject_->scene_ != gameObject_->scene_) {
        MoveToScene(gameObject_, parent->gameObject_->scene_);
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3.
        const Vector3 ps = parent != nullptr ? parent->LossyScale() : Vector3::one;
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    gameObject_->RefreshActive();
}

void Transform::MoveToScene(GameObject* go, Scene* scene) {
    Scene* from = go->scene_;
    if (from == scene) return;
    Transform* t = go->transform_;
    if (t->parent_ == nullptr) {
        std::erase(from->roots_, t);
        scene->roots_.push_back(t);
    }
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Release uses the object's current scene, and Adopt then sets the new one. Ownership
        // passes straight across, so g stays valid for the visit to its children.
        scene->Adopt(g->scene_->Release(g));
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject_);
    }
}

// Takes the first child matching each part and never goes back to try a later one of the same
// name. An empty path gives nullptr, since the walk never leaves this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_) {
            if (c->Name() == part) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    std::erase(list, this);
    // Clamped after the removal, so index is the final place: among 3 siblings, 5 becomes 2, the
    // last.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    auto& list = SiblingList();
    std::erase(list, this);
    list.push_back(this);
}

}  // namespace Platform
