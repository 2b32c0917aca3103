#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/records/base/FormatterNotRegisteredError.h"
#include "net/records/base/IFormatterResolver.h"
#include "net/records/base/MemberFormatters.h"
#include "platform/msgpack/DecodeError.h"

namespace Wire {

// Whole values to and from bytes through a resolver: the one given, or the default resolver that
// the start-up registers. Reading throws Platform::MsgPack::DecodeError on malformed bytes;
// TryDeserialize catches it and says why. Bytes after the value are left unread.
class MessagePackSerializer {
public:
    static void SetDefaultResolver(const IFormatterResolver& resolver);
    // The registered resolver; before registration (and after Release) the encoder's own
    // resolvers: built-in, attribute and untyped value.
    static const IFormatterResolver& DefaultResolver();
    static void Release();

    template <class T>
    static const IMessagePackFormatter<T>& FormatterOf(const IFormatterResolver& resolver) {
        const IMessagePackFormatter<T>* formatter = resolver.GetFormatter<T>();
        if (formatter == nullptr) {
            throw FormatterNotRegisteredError(TypeOf<T>().Name);
        }
        MemberFormatters<T>::Require(resolver);
        return *formatter;
    }

    template <class T>
    static std::size_t Serialize(Writer& writer, typename FormatterValue<T>::In value,
                                 const IFormatterResolver& resolver = DefaultResolver()) {
        const IFormatterResolver& r = resolver;
        return FormatterOf<T>(r).Serialize(writer, value, r);
    }

    template <class T>
    static std::vector<std::uint8_t> Serialize(typename FormatterValue<T>::In value,
                                               const IFormatterResolver& resolver = DefaultResolver()) {
        ScratchWriter scratch;
        Serialize<T>(scratch.Get(), value, resolver);
        return scratch.Get().TakeBytes();
    }

    template <Record T>
    static std::vector<std::uint8_t> Serialize(const T& value, const IFormatterResolver& resolver = DefaultResolver()) {
        return Serialize<T>(&value, resolver);
    }

    template <Record T>
    static std::vector<std::uint8_t> Serialize(const std::shared_ptr<T>& value,
                                               const IFormatterResolver& resolver = DefaultResolver()) {
        return Serialize<T>(value.get(), resolver);
    }

    template <class T>
    static typename FormatterValue<T>::Out Deserialize(std::span<const std::uint8_t> bytes, std::size_t& readSize,
                                                       const IFormatterResolver& resolver = DefaultResolver()) {
        const IFormatterResolver& r = resolver;
        const IMessagePackFormatter<T>& formatter = FormatterOf<T>(r);
        Reader reader(bytes);
        return formatter.Deserialize(reader, r, readSize);
    }

    template <class T>
    static typename FormatterValue<T>::Out Deserialize(std::span<const std::uint8_t> bytes,
                                                       const IFormatterResolver& resolver = DefaultResolver()) {
        std::size_t readSize = 0;
        return Deserialize<T>(bytes, readSize, resolver);
    }

    // False, with the reason in error when given, for bytes that do not decode; out is then left
    // as it was.
    template <class T>
    static bool TryDeserialize(std::span<const std::uint8_t> bytes, typename FormatterValue<T>::Out& out,
                               std::string* error = nullptr, const IFormatterResolver& resolver = DefaultResolver()) {
        try {
            out = Deserialize<T>(bytes, resolver);
            return true;
        } catch (const Platform::MsgPack::DecodeError& e) {
            if (error != nullptr) {
                *error = e.what();
            }
            return false;
        }
    }

private:
    // The one writer of the thread, lent to one whole-value encode at a time, so that encodes reuse
    // its buffer instead of each growing a fresh one; an encode started inside another gets its own.
    class ScratchWriter {
    public:
        ScratchWriter();
        ~ScratchWriter();
        ScratchWriter(const ScratchWriter&) = delete;
        ScratchWriter& operator=(const ScratchWriter&) = delete;
        Writer& Get() { return *writer_; }

    private:
        std::optional<Writer> own_;
        Writer* writer_ = nullptr;
    };
};

}  // namespace Wire
