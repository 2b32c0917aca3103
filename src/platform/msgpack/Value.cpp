#include "platform/msgpack/Value.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/msgpack/Format.h"

namespace Platform::MsgPack {

namespace {
// A header's count is bounded by the bytes that remain, but one byte of input can stand for a much
// larger element; reserve at most this much up front and let real elements grow the rest.
constexpr std::size_t MaxReserveBytes = std::size_t{1} << 20;
template <class E>
std::size_t ReserveCount(std::uint32_t n) {
    return std::min<std::size_t>(n, MaxReserveBytes / sizeof(E) + 1);
}
}  // namespace

bool operator<(const Value& a, const Value& b) {
    if (a.data_.index() != b.data_.index()) {
        return a.data_.index() < b.data_.index();
    }
    if (const auto* f = std::get_if<float>(&a.data_)) {
        return std::strong_order(*f, std::get<float>(b.data_)) < 0;
    }
    if (const auto* d = std::get_if<double>(&a.data_)) {
        return std::strong_order(*d, std::get<double>(b.data_)) < 0;
    }
    return a.data_ < b.data_;
}

void Value::Write(Writer& writer) const {
    struct Visitor {
        Writer& w;
        void operator()(std::monostate) const { w.WriteNil(); }
        void operator()(bool v) const { w.WriteBoolean(v); }
        void operator()(std::int64_t v) const { w.WriteInteger(v); }
        void operator()(std::uint64_t v) const { w.WriteUnsigned(v); }
        void operator()(float v) const { w.WriteSingle(v); }
        void operator()(double v) const { w.WriteDouble(v); }
        void operator()(const std::string& v) const { w.WriteString(v); }
        void operator()(const Binary& v) const { w.WriteBinary(v); }
        void operator()(const Array& v) const {
            w.WriteArrayHeader(static_cast<std::uint32_t>(v.size()));
            auto scope = w.Nest();
            for (const Value& e : v) {
                e.Write(w);
            }
        }
        void operator()(const Map& v) const {
            w.WriteMapHeader(static_cast<std::uint32_t>(v.size()));
            auto scope = w.Nest();
            for (const auto& [key, value] : v) {
                key.Write(w);
                value.Write(w);
            }
        }
        void operator()(const ExtensionValue& v) const { w.WriteExtension(v.Type, v.Data); }
    };
    std::visit(Visitor{writer}, data_);
}

Value Value::Read(Reader& reader) {
    switch (reader.PeekType()) {
        case ValueType::Nil:
            reader.ReadNil();
            return Value();
        case ValueType::Boolean:
            return Value(reader.ReadBoolean());
        case ValueType::Integer:
            if (reader.PeekByte() == Format::UInt64) {
                const auto v = reader.ReadInteger<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                    return Value(v);
                }
                return Value(static_cast<std::int64_t>(v));
            }
            return Value(reader.ReadInt64());
        case ValueType::Float:
            if (reader.PeekByte() == Format::Float32) {
                return Value(reader.ReadSingle());
            }
            return Value(reader.ReadDouble());
        case ValueType::String:
            return Value(std::string(reader.ReadString()));
        case ValueType::Binary: {
            const auto bytes = reader.ReadBinary();
            return Value(Binary(bytes.begin(), bytes.end()));
        }
        case ValueType::Array: {
            const std::uint32_t n = reader.ReadArrayHeader();
            reader.Charge(n, sizeof(Value));
            auto scope = reader.Nest();
            Array items;
            items.reserve(ReserveCount<Value>(n));
            for (std::uint32_t i = 0; i < n; ++i) {
                items.push_back(Read(reader));
            }
            return Value(std::move(items));
        }
        case ValueType::Map: {
            const std::uint32_t n = reader.ReadMapHeader();
            reader.Charge(n, sizeof(Map::value_type));
            auto scope = reader.Nest();
            Map entries;
            entries.reserve(ReserveCount<Map::value_type>(n));
            for (std::uint32_t i = 0; i < n; ++i) {
                Value key = Read(reader);
                Value value = Read(reader);
                entries.emplace_back(std::move(key), std::move(value));
            }
            return Value(std::move(entries));
        }
        case ValueType::Extension: {
            const Extension ext = reader.ReadExtension();
            return Value(ExtensionValue{ext.Type, std::vector<std::uint8_t>(ext.Data.begin(), ext.Data.end())});
        }
        case ValueType::Invalid:
            break;
    }
    reader.Fail("expected a value, found the unused format byte 0xc1");
}

}  // namespace Platform::MsgPack
