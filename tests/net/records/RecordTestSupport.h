/*
 * Test helpers that pass one record through the serializer and build the bytes of a long answer;
 * Write and Read share Resolver, so both directions use the same composite resolver.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "support/Hex.h"

namespace RecordTests {

using Bytes = std::vector<std::uint8_t>;

inline const Wire::IFormatterResolver& Resolver() { return Corvane::Network::RecordResolvers::Composite(); }

template <class T>
Bytes Write(const T& record) {
    return Wire::MessagePackSerializer::Serialize<T>(&record, Resolver());
}

template <class T>
std::shared_ptr<T> Read(std::span<const std::uint8_t> bytes, std::size_t* readSize = nullptr) {
    // Deserialize needs a place for the consumed size, so a local takes it when the caller passes
    // no pointer.
    std::size_t n = 0;
    auto record = Wire::MessagePackSerializer::Deserialize<T>(bytes, n, Resolver());
    if (readSize != nullptr) {
        *readSize = n;
    }
    return record;
}

// An array of 905 elements: the given own elements, nil up to 899, then the envelope bytes.
inline Bytes Answer(const Bytes& own, std::size_t ownCount, const Bytes& envelope) {
    // The header is array16 with 0x0389 = 905 elements. ownCount counts elements, not bytes, and
    // must not exceed 900: 3 own elements give 897 nils, then five from the envelope.
    return TestSupport::Concat(
        {TestSupport::FromHex("dc 03 89"), own, TestSupport::Repeat(0xc0, 900 - ownCount), envelope});
}

inline const Bytes& EmptyEnvelope() {
    // Five one-byte elements: nil, 0, 0, nil, false; they fill indices 900 to 904 of an Answer.
    static const Bytes bytes = TestSupport::FromHex("c0 00 00 c0 c2");
    return bytes;
}

}  // namespace RecordTests
