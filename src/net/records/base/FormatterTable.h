#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "net/records/base/Formatter.h"

namespace Wire {

// The type table of a generated resolver: one row per type, each making the formatter of
// exactly its type. Rows are added in table order by the record groups, then the table is
// sealed, which builds the lookup from type to row, sized to the rows so it never grows.
class FormatterTable {
public:
    using Factory = std::unique_ptr<IFormatter> (*)();

    template <Encodable T>
    void Add() {
        Add(TypeOf<T>(), &Make<T>);
    }
    void Add(const TypeInfo& type, Factory factory);
    // Builds the lookup; a type in two rows is a programming error (std::logic_error).
    void Seal();

    // A new formatter for the type's row, or none when the type has no row.
    std::unique_ptr<IFormatter> Create(const TypeInfo& type) const;
    bool Contains(const TypeInfo& type) const { return lookup_.count(&type) != 0; }
    std::size_t RowCount() const { return rows_.size(); }
    const TypeInfo& RowType(std::size_t row) const { return *rows_.at(row).Type; }
    std::size_t LookupSize() const { return lookup_.size(); }
    std::size_t LookupBucketCount() const { return lookup_.bucket_count(); }

private:
    template <class T>
    static std::unique_ptr<IFormatter> Make() {
        return std::make_unique<Formatter<T>>();
    }

    struct Row {
        const TypeInfo* Type;
        Factory Make;
    };
    std::vector<Row> rows_;
    std::unordered_map<const TypeInfo*, std::size_t> lookup_;
    bool sealed_ = false;
};

}  // namespace Wire
