#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

class GameObject;
class Scene;

// Place of a GameObject in space and in the hierarchy. Every GameObject has exactly one; it cannot
// be removed or disabled. World values are computed through the parents on each read.
class Transform final : public Component {
public:
    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = Quaternion::Normalize(q); }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 LocalEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // World scale as the product of the scales up the chain (rotations ignored).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(Rotation()) * world; }
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }

    Transform* Parent() const { return parent_; }
    Transform* Root();
    // Appends to the new parent's children (or the scene's roots for nullptr). With
    // worldPositionStays the world position, rotation and scale are kept. Refused when the new
    // parent is this transform or lies below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    std::size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // Child by name, or a path "a/b/c" through children; inactive children count. nullptr if absent.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Object;
    friend class EngineCore;
    Transform();

    // Moves the object and everything below it into another scene's ownership (root stays root).
    static void MoveToScene(GameObject* go, Scene* scene);

    std::vector<Transform*>& SiblingList();

    // A position or rotation read asks for the parent and the local pose: they share the slot's
    // second line (the component's own fields fill its first), so that a query over a crowd's
    // positions reads one line of each unit's transform. The children come after, read far less.
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    std::vector<Transform*> children_;
};

}  // namespace Platform
