#include "net/records/base/PrimitiveValue.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <limits>

#include "platform/msgpack/ValueType.h"

namespace Wire {

namespace {

using Platform::MsgPack::Reader;
using Platform::MsgPack::Writer;

// A number's place in the order of integers: negative ones first, each side by its value.
std::strong_ordering CompareIntegers(const PrimitiveValue::Integer& a, const PrimitiveValue::Integer& b) {
    const bool aNegative = a.IsSigned() && a.AsSigned() < 0;
    const bool bNegative = b.IsSigned() && b.AsSigned() < 0;
    if (aNegative != bNegative) {
        return aNegative ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    if (const auto byValue = aNegative ? a.AsSigned() <=> b.AsSigned() : a.Bits <=> b.Bits; byValue != 0) {
        return byValue;
    }
    return a.Size <=> b.Size;
}

void WriteFixed(Writer& w, std::uint8_t form, std::uint64_t bits, std::size_t bytes) {
    std::array<std::uint8_t, 9> out{};
    out[0] = form;
    for (std::size_t i = 0; i < bytes; ++i) {
        out[1 + i] = static_cast<std::uint8_t>(bits >> (8 * (bytes - 1 - i)));
    }
    w.WriteRaw(std::span<const std::uint8_t>(out.data(), 1 + bytes));
}

constexpr std::size_t MaxReserve = std::size_t{1} << 16;

}  // namespace

bool operator<(const PrimitiveValue& a, const PrimitiveValue& b) {
    if (a.data_.index() != b.data_.index()) {
        return a.data_.index() < b.data_.index();
    }
    if (const auto* i = std::get_if<PrimitiveValue::Integer>(&a.data_)) {
        return CompareIntegers(*i, std::get<PrimitiveValue::Integer>(b.data_)) < 0;
    }
    if (const auto* f = std::get_if<float>(&a.data_)) {
        return std::strong_order(*f, std::get<float>(b.data_)) < 0;
    }
    if (const auto* d = std::get_if<double>(&a.data_)) {
        return std::strong_order(*d, std::get<double>(b.data_)) < 0;
    }
    if (const auto* s = std::get_if<std::string>(&a.data_)) {
        return *s < std::get<std::string>(b.data_);
    }
    if (const auto* v = std::get_if<PrimitiveValue::Binary>(&a.data_)) {
        return *v < std::get<PrimitiveValue::Binary>(b.data_);
    }
    if (const auto* e = std::get_if<PrimitiveValue::Extension>(&a.data_)) {
        return *e < std::get<PrimitiveValue::Extension>(b.data_);
    }
    if (const auto* v = std::get_if<PrimitiveValue::Array>(&a.data_)) {
        return std::lexicographical_compare(v->begin(), v->end(), std::get<PrimitiveValue::Array>(b.data_).begin(),
                                            std::get<PrimitiveValue::Array>(b.data_).end());
    }
    if (const auto* m = std::get_if<PrimitiveValue::Map>(&a.data_)) {
        return std::lexicographical_compare(m->begin(), m->end(), std::get<PrimitiveValue::Map>(b.data_).begin(),
                                            std::get<PrimitiveValue::Map>(b.data_).end());
    }
    if (const auto* f = std::get_if<bool>(&a.data_)) {
        return *f < std::get<bool>(b.data_);
    }
    return false;
}

void PrimitiveValue::Write(Writer& writer) const {
    struct Visitor {
        Writer& w;
        void operator()(std::monostate) const { w.WriteNil(); }
        void operator()(bool v) const { w.WriteBoolean(v); }
        void operator()(const Integer& v) const {
            switch (v.Size) {
                case Width::Int8: WriteFixed(w, 0xd0, v.Bits, 1); break;
                case Width::Int16: WriteFixed(w, 0xd1, v.Bits, 2); break;
                case Width::Int32: WriteFixed(w, 0xd2, v.Bits, 4); break;
                case Width::Int64: WriteFixed(w, 0xd3, v.Bits, 8); break;
                case Width::UInt8: WriteFixed(w, 0xcc, v.Bits, 1); break;
                case Width::UInt16: WriteFixed(w, 0xcd, v.Bits, 2); break;
                case Width::UInt32: WriteFixed(w, 0xce, v.Bits, 4); break;
                case Width::UInt64: WriteFixed(w, 0xcf, v.Bits, 8); break;
            }
        }
        void operator()(float v) const { w.WriteSingle(v); }
        void operator()(double v) const { w.WriteDouble(v); }
        void operator()(const std::string& v) const { w.WriteString(v); }
        void operator()(const Binary& v) const { w.WriteBinary(v); }
        void operator()(const Array& v) const {
            w.WriteArrayHeader(static_cast<std::uint32_t>(v.size()));
            auto scope = w.Nest();
            for (const PrimitiveValue& e : v) {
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
        void operator()(const Extension& v) const { w.WriteExtension(v.Type, v.Data); }
    };
    std::visit(Visitor{writer}, data_);
}

PrimitiveValue PrimitiveValue::Read(Reader& reader) {
    const std::uint8_t b = reader.PeekByte();
    if (b <= 0x7f || b == 0xcc) {
        return Of(reader.ReadInteger<std::uint8_t>());
    }
    if (b >= 0xe0 || b == 0xd0) {
        return Of(reader.ReadInteger<std::int8_t>());
    }
    switch (b) {
        case 0xcd: return Of(reader.ReadInteger<std::uint16_t>());
        case 0xce: return Of(reader.ReadInteger<std::uint32_t>());
        case 0xcf: return Of(reader.ReadInteger<std::uint64_t>());
        case 0xd1: return Of(reader.ReadInteger<std::int16_t>());
        case 0xd2: return Of(reader.ReadInteger<std::int32_t>());
        case 0xd3: return Of(reader.ReadInteger<std::int64_t>());
        default: break;
    }
    switch (reader.PeekType()) {
        case Platform::MsgPack::ValueType::Array: {
            const std::uint32_t n = reader.ReadArrayHeader();
            reader.Charge(n, sizeof(PrimitiveValue));
            auto scope = reader.Nest();
            Array items;
            items.reserve(std::min<std::size_t>(n, MaxReserve));
            for (std::uint32_t i = 0; i < n; ++i) {
                items.push_back(Read(reader));
            }
            return items;
        }
        case Platform::MsgPack::ValueType::Map: {
            const std::uint32_t n = reader.ReadMapHeader();
            reader.Charge(n, sizeof(Map::value_type));
            auto scope = reader.Nest();
            Map entries;
            entries.reserve(std::min<std::size_t>(n, MaxReserve));
            for (std::uint32_t i = 0; i < n; ++i) {
                PrimitiveValue key = Read(reader);
                PrimitiveValue value = Read(reader);
                entries.emplace_back(std::move(key), std::move(value));
            }
            return entries;
        }
        default:
            break;
    }
    // Every other kind reads as the untyped value does.
    const Platform::MsgPack::Value v = Platform::MsgPack::Value::Read(reader);
    if (v.IsNil()) {
        return PrimitiveValue();
    }
    if (v.Is<bool>()) {
        return v.As<bool>();
    }
    if (v.Is<float>()) {
        return v.As<float>();
    }
    if (v.Is<double>()) {
        return v.As<double>();
    }
    if (v.Is<std::string>()) {
        return v.As<std::string>();
    }
    if (v.Is<Platform::MsgPack::Value::Binary>()) {
        return v.As<Platform::MsgPack::Value::Binary>();
    }
    return v.As<Extension>();
}

}  // namespace Wire
