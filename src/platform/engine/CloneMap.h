#pragma once

#include <unordered_map>

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {

// During Instantiate: the originals of the cloned hierarchy and their clones, so that a cloned
// component can point its references at the clone's own parts. References to objects outside the
// hierarchy map to themselves.
class CloneMap {
public:
    template <class T>
    T* Map(T* original) const {
        if (original == nullptr) return nullptr;
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    ObjectRef<T> Map(const ObjectRef<T>& original) const {
        return ObjectRef<T>(Map(original.Get()));
    }

    void Add(const Object* original, Object* clone) { map_[original] = clone; }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace Platform
