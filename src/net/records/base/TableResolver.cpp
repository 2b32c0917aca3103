/*
 * Answers formatter requests from a mutex-guarded cache that is filled from the table on first
 * use.
 */
#include "net/records/base/TableResolver.h"

namespace Wire {

const IFormatter* TableResolver::GetFormatter(const TypeInfo& type) const {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(&type);
    if (it == cache_.end()) {
        ++lookups_;
        // Create runs under the lock and must not re-enter this resolver: std::mutex is not
        // recursive.
        it = cache_.emplace(&type, table_.Create(type)).first;
    }
    return it->second.get();
}

std::size_t TableResolver::TableLookups() const {
    std::lock_guard lock(mutex_);
    return lookups_;
}

}  // namespace Wire
