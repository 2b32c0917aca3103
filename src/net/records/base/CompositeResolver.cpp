/*
 * Asks its resolvers in order and returns the first formatter found, cached by type.
 */
#include "net/records/base/CompositeResolver.h"

namespace Wire {

const IFormatter* CompositeResolver::GetFormatter(const TypeInfo& type) const {
    std::lock_guard lock(mutex_);
    if (const auto it = cache_.find(&type); it != cache_.end()) {
        return it->second;
    }
    const IFormatter* found = nullptr;
    for (const IFormatterResolver* resolver : resolvers_) {
        found = resolver->GetFormatter(type);
        if (found != nullptr) {
            break;
        }
    }
    // A miss is stored as null too, so the resolvers are asked once per type.
    cache_.emplace(&type, found);
    return found;
}

}  // namespace Wire
