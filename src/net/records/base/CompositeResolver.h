#pragma once

#include <initializer_list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "net/records/base/IFormatterResolver.h"

namespace Wire {

// Asks its resolvers in order and keeps, once per type, the first formatter that one of them
// gives (or that none does).
class CompositeResolver final : public IFormatterResolver {
public:
    CompositeResolver(std::initializer_list<const IFormatterResolver*> resolvers) : resolvers_(resolvers) {}

    const IFormatter* GetFormatter(const TypeInfo& type) const override;
    using IFormatterResolver::GetFormatter;

private:
    std::vector<const IFormatterResolver*> resolvers_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<const TypeInfo*, const IFormatter*> cache_;
};

}  // namespace Wire
