#pragma once

#include "platform/engine/Object.h"

namespace Platform {

// A weak handle to an engine object, safe to keep across frames: Get() reads nullptr once the
// object has been destroyed.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* obj) : id_(obj != nullptr ? obj->GetInstanceID() : 0) {}  // NOLINT: implicit on purpose

    T* Get() const {
        if (id_ == 0) return nullptr;
        return static_cast<T*>(Object::FindByInstanceID(id_));
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    int InstanceID() const { return id_; }
    void Reset() { id_ = 0; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

private:
    int id_ = 0;
};

}  // namespace Platform
