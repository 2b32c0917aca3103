#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "net/records/base/IFormatterResolver.h"

namespace Wire {

// Answers for a type that names its own formatter with `using WireFormatter = F;`.
class AttributeFormatterResolver final : public IFormatterResolver {
public:
    static const AttributeFormatterResolver& Instance();

    const IFormatter* GetFormatter(const TypeInfo& type) const override;
    using IFormatterResolver::GetFormatter;

private:
    AttributeFormatterResolver() = default;

    mutable std::mutex mutex_;
    mutable std::unordered_map<const TypeInfo*, std::unique_ptr<IFormatter>> cache_;
};

}  // namespace Wire
