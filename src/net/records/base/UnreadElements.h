#pragma once

#include <cstdint>
#include <vector>

#include "net/records/base/WireTypes.h"

namespace Wire {

// The elements of a record's array at positions the record declares no member for, each kept as the
// very bytes that arrived and written back at its own position. A record whose keys the client does
// not know declares one of these and names it as WireUnread, so that it passes through byte for byte
// instead of losing what it carried:
//     Wire::UnreadElements Unread;
//     static constexpr auto WireUnread = &ThisRecord::Unread;
// Nils are not kept: a position without an element is written as nil, as it came.
struct UnreadElements {
    struct Element {
        std::uint32_t Position = 0;
        RawValue Value;
        bool operator==(const Element&) const = default;
    };
    // In ascending position.
    std::vector<Element> Elements;

    // The element at a position, or none.
    const RawValue* At(std::uint32_t position) const {
        for (const Element& e : Elements) {
            if (e.Position == position) return &e.Value;
        }
        return nullptr;
    }
    // The first kept element that is a list, or none.
    const RawValue* FirstList() const {
        for (const Element& e : Elements) {
            if (e.Value.ListLength()) return &e.Value;
        }
        return nullptr;
    }
    // One past the last kept position: the array must reach at least this far to hold them.
    std::uint32_t End() const { return Elements.empty() ? 0 : Elements.back().Position + 1; }
    bool operator==(const UnreadElements&) const = default;
};

}  // namespace Wire
