#pragma once

#include <cstdint>
#include <vector>

namespace Corvane::Gameplay::Collections {

// The non-generic operations of the integer-keyed table. The walking operations that take a callback
// are templates on the table itself, so that a callback costs no allocation.
template <typename T>
class ICVCollection {
public:
    virtual ~ICVCollection() = default;
    virtual void Add(int32_t key, const T& value) = 0;
    virtual void Remove(int32_t key) = 0;
    virtual void StartIterator() = 0;
    virtual void ResetIterator() = 0;
    virtual bool Next() = 0;
    virtual const T& Current() const = 0;
    virtual bool Contains(int32_t id) const = 0;
    virtual T Item(int32_t key) const = 0;
    virtual void SetItem(int32_t key, const T& value) = 0;
    virtual const std::vector<int32_t>& Ids() const = 0;
    virtual const std::vector<T>& UnderlayingArray() const = 0;
    virtual int32_t Count() const = 0;
};

} // namespace Corvane::Gameplay::Collections
