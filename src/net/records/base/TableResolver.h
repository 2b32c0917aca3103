#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "net/records/base/FormatterTable.h"
#include "net/records/base/IFormatterResolver.h"

namespace Wire {

// A resolver that answers from a type table: on the first request for a type it makes the
// formatter of the type's row, or records that there is none, and keeps that answer for the run.
class TableResolver : public IFormatterResolver {
public:
    explicit TableResolver(const FormatterTable& table) : table_(table) {}

    const IFormatter* GetFormatter(const TypeInfo& type) const override;
    using IFormatterResolver::GetFormatter;

    const FormatterTable& Table() const { return table_; }
    // How many times the table was consulted; a type is looked up at most once.
    std::size_t TableLookups() const;

private:
    const FormatterTable& table_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<const TypeInfo*, std::unique_ptr<IFormatter>> cache_;
    mutable std::size_t lookups_ = 0;
};

}  // namespace Wire
