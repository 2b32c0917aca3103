#pragma once

#include <type_traits>
#include <utility>

namespace Corvane::Util {

template <class>
struct TableMember;
template <class Table, class Value>
struct TableMember<Value Table::*> {
    using TableType = Table;
    using ValueType = Value;
};

// The name of one row of a library's table of seams (the install slots and hooks its code calls
// above it, kept together in one struct that `Table::Held()` gives; the same shape serves a record the program keeps once). A seam's header declares
// `static constexpr Util::TableSlot<&Table::Row> Current{};`, so its callers keep reading and
// assigning `IName::Current` as a pointer slot, while what the library holds for the program lives in
// one place: the table is the one list of what above may install below, and a test or an owner's
// install list saves and restores each row as it did a slot (Util::ScopedSlot binds to the row).
template <auto Member>
class TableSlot {
    using Traits = TableMember<decltype(Member)>;

public:
    using Value = typename Traits::ValueType;

    static Value& Ref() { return Traits::TableType::Held().*Member; }
    Value& Get() const { return Ref(); }

    operator Value&() const { return Ref(); }
    template <class V>
    const TableSlot& operator=(V&& value) const {
        Ref() = std::forward<V>(value);
        return *this;
    }
    explicit operator bool() const
        requires(!std::is_same_v<Value, bool>)
    {
        return static_cast<bool>(Ref());
    }
    // A pointer row reaches what it points at; any other row reaches its value's members.
    auto operator->() const {
        if constexpr (std::is_pointer_v<Value>) {
            return Ref();
        } else {
            return &Ref();
        }
    }
    template <class... A>
    decltype(auto) operator()(A&&... args) const {
        return Ref()(std::forward<A>(args)...);
    }
};

template <class S>
concept TableSlotName = requires { &S::Ref; typename S::Value; };

}  // namespace Corvane::Util
