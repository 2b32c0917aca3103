/*
 * Creates a type's self-declared formatter on first request and caches it for the resolver's
 * lifetime; types without one get null.
 */
#include "net/records/base/AttributeFormatterResolver.h"

namespace Wire {

const AttributeFormatterResolver& AttributeFormatterResolver::Instance() {
    static const AttributeFormatterResolver instance;
    return instance;
}

const IFormatter* AttributeFormatterResolver::GetFormatter(const TypeInfo& type) const {
    if (type.Declared == nullptr) {
        return nullptr;
    }
    // Held across lookup and insert, so concurrent first calls build one formatter.
    std::lock_guard lock(mutex_);
    auto it = cache_.find(&type);
    if (it == cache_.end()) {
        it = cache_.emplace(&type, type.Declared()).first;
    }
    return it->second.get();
}

}  // namespace Wire
