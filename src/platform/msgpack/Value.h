#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Writer.h"

namespace Platform::MsgPack {

// A value of any MessagePack kind, for members whose type is only known at run time. It is
// written by its kind (integers in their shortest form, a Single as float 32, a Double as
// float 64) and read back into the same kind: an integer is Integer unless only uint64 holds it.
class Value {
public:
    struct ExtensionValue {
        std::int8_t Type = 0;
        std::vector<std::uint8_t> Data;
        bool operator==(const ExtensionValue&) const = default;
        auto operator<=>(const ExtensionValue&) const = default;
    };
    using Array = std::vector<Value>;
    // Entries in wire order; keys of any kind.
    using Map = std::vector<std::pair<Value, Value>>;
    using Binary = std::vector<std::uint8_t>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : data_(v) {}
    Value(std::int64_t v) : data_(v) {}
    Value(int v) : data_(std::int64_t{v}) {}
    Value(std::uint64_t v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(Binary v) : data_(std::move(v)) {}
    Value(Array v) : data_(std::move(v)) {}
    Value(Map v) : data_(std::move(v)) {}
    Value(ExtensionValue v) : data_(std::move(v)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(data_); }
    template <class T>
    bool Is() const { return std::holds_alternative<T>(data_); }
    template <class T>
    const T& As() const { return std::get<T>(data_); }
    template <class T>
    T& As() { return std::get<T>(data_); }

    bool operator==(const Value&) const = default;
    // A total order over kinds, then values (floats in their IEEE total order, so NaN keys too),
    // so that values can key a sorted map.
    friend bool operator<(const Value& a, const Value& b);

    void Write(Writer& writer) const;
    static Value Read(Reader& reader);

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, Binary, Array, Map,
                 ExtensionValue>
        data_;
};

}  // namespace Platform::MsgPack
