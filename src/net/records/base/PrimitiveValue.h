#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Value.h"
#include "platform/msgpack/Writer.h"

namespace Wire {

// A value of any kind as the server's primitive-object encoding gives it (the free data of a push
// notification). Unlike Untyped, an integer keeps its width: a one-byte integer on the wire reads
// as an 8-bit integer, and every integer is written in the fixed form of its width, so an 8-bit 5
// is written as cc 05 whatever form it arrived in. Arrays and maps hold such values in turn.
class PrimitiveValue {
public:
    enum class Width : std::uint8_t { Int8, Int16, Int32, Int64, UInt8, UInt16, UInt32, UInt64 };
    // An integer of a width; Bits holds a signed value as its two's-complement bits.
    struct Integer {
        Width Size = Width::Int64;
        std::uint64_t Bits = 0;
        bool operator==(const Integer&) const = default;
        bool IsSigned() const { return Size <= Width::Int64; }
        std::int64_t AsSigned() const { return static_cast<std::int64_t>(Bits); }
    };
    using Array = std::vector<PrimitiveValue>;
    // Entries in wire order.
    using Map = std::vector<std::pair<PrimitiveValue, PrimitiveValue>>;
    using Binary = std::vector<std::uint8_t>;
    using Extension = Platform::MsgPack::Value::ExtensionValue;

    PrimitiveValue() = default;
    PrimitiveValue(bool v) : data_(v) {}
    PrimitiveValue(Integer v) : data_(v) {}
    PrimitiveValue(float v) : data_(v) {}
    PrimitiveValue(double v) : data_(v) {}
    PrimitiveValue(std::string v) : data_(std::move(v)) {}
    PrimitiveValue(Binary v) : data_(std::move(v)) {}
    PrimitiveValue(Array v) : data_(std::move(v)) {}
    PrimitiveValue(Map v) : data_(std::move(v)) {}
    PrimitiveValue(Extension v) : data_(std::move(v)) {}
    static PrimitiveValue Of(std::int8_t v) { return Integer{Width::Int8, static_cast<std::uint64_t>(std::int64_t{v})}; }
    static PrimitiveValue Of(std::int16_t v) { return Integer{Width::Int16, static_cast<std::uint64_t>(std::int64_t{v})}; }
    static PrimitiveValue Of(std::int32_t v) { return Integer{Width::Int32, static_cast<std::uint64_t>(std::int64_t{v})}; }
    static PrimitiveValue Of(std::int64_t v) { return Integer{Width::Int64, static_cast<std::uint64_t>(v)}; }
    static PrimitiveValue Of(std::uint8_t v) { return Integer{Width::UInt8, v}; }
    static PrimitiveValue Of(std::uint16_t v) { return Integer{Width::UInt16, v}; }
    static PrimitiveValue Of(std::uint32_t v) { return Integer{Width::UInt32, v}; }
    static PrimitiveValue Of(std::uint64_t v) { return Integer{Width::UInt64, v}; }

    bool IsNil() const { return std::holds_alternative<std::monostate>(data_); }
    template <class T>
    bool Is() const { return std::holds_alternative<T>(data_); }
    template <class T>
    const T& As() const { return std::get<T>(data_); }

    bool operator==(const PrimitiveValue&) const = default;
    // A total order (kinds, then values; integers by their number, then by width; floats in
    // their IEEE total order), so that values can key a map written in ascending key order.
    friend bool operator<(const PrimitiveValue& a, const PrimitiveValue& b);

    void Write(Platform::MsgPack::Writer& writer) const;
    static PrimitiveValue Read(Platform::MsgPack::Reader& reader);

private:
    std::variant<std::monostate, bool, Integer, float, double, std::string, Binary, Array, Map, Extension> data_;
};

}  // namespace Wire
