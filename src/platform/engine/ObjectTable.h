#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Platform {

class Object;

// Live objects by instance id. Ids are handed out in rising order and never reused, so the table is a
// directory of fixed pages indexed by the id itself: a lookup is two loads, with no hashing. A page is
// freed once every id of it has been handed out and destroyed, so the memory follows the live objects.
class ObjectTable {
public:
    static constexpr int PageBits = 10;
    static constexpr int PageSize = 1 << PageBits;

    Object* Find(int id) const {
        if (id <= 0) return nullptr;
        const auto page = static_cast<std::size_t>(id >> PageBits);
        if (page >= pages_.size()) return nullptr;
        const Page* p = pages_[page].get();
        return p != nullptr ? p->slots[static_cast<std::size_t>(id & (PageSize - 1))] : nullptr;
    }
    void Add(int id, Object* obj);
    void Remove(int id);
    std::size_t Size() const { return size_; }

private:
    struct Page {
        std::array<Object*, PageSize> slots{};
        int live = 0;
        int handedOut = 0;  // ids of this page registered so far
    };
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t size_ = 0;
};

}  // namespace Platform
