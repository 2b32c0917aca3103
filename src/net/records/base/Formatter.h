#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <typeinfo>

#include "net/records/base/Codec.h"
#include "net/records/base/TypeInfo.h"

namespace Wire {

class IFormatterResolver;

// Every formatter: stateless, made once per type and resolver, shared by all later uses.
class IFormatter {
public:
    virtual ~IFormatter() = default;
};

// What a formatter of T takes and gives: records by pointer in and shared pointer out (null for
// nil), every other type by value.
template <class T>
struct FormatterValue {
    using In = const T&;
    using Out = T;
};
template <Record T>
struct FormatterValue<T> {
    using In = const T*;
    using Out = std::shared_ptr<T>;
};

// The formatter interface of type T. Serialize appends the value and returns the number of bytes
// written; Deserialize reads one value, sets readSize to the bytes it consumed, and throws
// Platform::MsgPack::DecodeError on malformed input (nothing partial is returned).
template <class T>
class IMessagePackFormatter : public IFormatter {
public:
    using In = typename FormatterValue<T>::In;
    using Out = typename FormatterValue<T>::Out;

    virtual std::size_t Serialize(Writer& writer, In value, const IFormatterResolver& resolver) const = 0;
    virtual Out Deserialize(Reader& reader, const IFormatterResolver& resolver, std::size_t& readSize) const = 0;
};

// The formatter of T made from T's codec: for a record its key table, for an enumeration its
// number, for a collection its element codecs. Member types are resolved at build time, each by
// the codec of its type, which writes exactly what the resolver's formatter of that type writes.
template <Encodable T>
class Formatter final : public IMessagePackFormatter<T> {
public:
    using In = typename IMessagePackFormatter<T>::In;
    using Out = typename IMessagePackFormatter<T>::Out;

    std::size_t Serialize(Writer& writer, In value, const IFormatterResolver&) const override {
        const std::size_t start = writer.Size();
        if constexpr (Record<T>) {
            if (value == nullptr) {
                writer.WriteNil();
            } else {
                RecordCodec<T>::Write(writer, *value);
            }
        } else {
            Codec<T>::Write(writer, value);
        }
        return writer.Size() - start;
    }

    Out Deserialize(Reader& reader, const IFormatterResolver&, std::size_t& readSize) const override {
        const std::size_t start = reader.Position();
        Out out{};
        if constexpr (Record<T>) {
            Codec<std::shared_ptr<T>>::Read(reader, out);
        } else {
            Codec<T>::Read(reader, out);
        }
        readSize = reader.Position() - start;
        return out;
    }
};

namespace Detail {

template <class T>
std::unique_ptr<IFormatter> MakeDeclared() {
    static_assert(std::is_base_of_v<IMessagePackFormatter<T>, typename T::WireFormatter>,
                  "a declared formatter must be a formatter of its own type");
    return std::make_unique<typename T::WireFormatter>();
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.Name = Detail::DemangledName(typeid(T).name());
        if constexpr (requires { typename T::WireFormatter; }) {
            i.Declared = &Detail::MakeDeclared<T>;
        }
        return i;
    }();
    return info;
}

}  // namespace Wire
