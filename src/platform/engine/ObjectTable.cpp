/*
 * Splits an id into a page number (the upper bits) and a slot (the low 10 bits): id 2050 is slot 2
 * of page 2. Add creates pages on demand, and Remove frees a page once its ids are spent and its
 * objects gone.
 */
#include "platform/engine/ObjectTable.h"

namespace Platform {

void ObjectTable::Add(int id, Object* obj) {
    if (id <= 0 || obj == nullptr) return;
    const auto page = static_cast<std::size_t>(id >> PageBits);
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    Page& p = *pages_[page];
    Object*& slot = p.slots[static_cast<std::size_t>(id & (PageSize - 1))];
    // Replacing the object of an occupied slot leaves the counts alone, so size_ and live count
    // filled slots.
    if (slot == nullptr) {
        ++p.live;
        ++p.handedOut;
        ++size_;
    }
    slot = obj;
}

void ObjectTable::Remove(int id) {
    if (id <= 0) return;
    const auto page = static_cast<std::size_t>(id >> PageBits);
    if (page >= pages_.size() || !pages_[page]) return;
    Page& p = *pages_[page];
    Object*& slot = p.slots[static_cast<std::size_t>(id & (PageSize - 1))];
    if (slot == nullptr) return;
    slot = nullptr;
    --p.live;
    --size_;
    // Page 0 has no id 0; every other page is used up after PageSize ids.
    const int capacity = page == 0 ? PageSize - 1 : PageSize;
    if (p.live == 0 && p.handedOut == capacity) pages_[page].reset();
}

}  // namespace Platform
