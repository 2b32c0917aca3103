#pragma once

#include "core/collections/IIdentifier.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Corvane::Gameplay::Wrappers {

// Equality and hash of identified objects by their Id alone: two objects with the same Id are equal.
// Usable as hash and key-equality functor of unordered containers of T pointers.
template <typename T>
class IdentifierComparer {
    static_assert(std::is_base_of_v<Gameplay::Utils::IIdentifier, T>, "T must carry an IIdentifier");

public:
    static const IdentifierComparer Instance;

    // A missing object equals only another missing object.
    static bool Equals(const T* x, const T* y) {
        if (x == nullptr || y == nullptr) return x == y;
        return x->Id() == y->Id();
    }
    static int32_t GetHashCode(const T* obj) { return obj == nullptr ? 0 : obj->Id(); }

    std::size_t operator()(const T* obj) const {
        return static_cast<std::size_t>(static_cast<uint32_t>(GetHashCode(obj)));
    }
    bool operator()(const T* x, const T* y) const { return Equals(x, y); }
};

template <typename T>
inline const IdentifierComparer<T> IdentifierComparer<T>::Instance{};

} // namespace Corvane::Gameplay::Wrappers
