#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/msgpack/Timestamp.h"

namespace Platform::MsgPack {

// Appends MessagePack values to a growing buffer, always in the shortest form that holds them:
// integers, strings, binaries, array and map headers and extensions. Numbers of single precision
// are always float 32 and of double precision always float 64, integral or not.
//
// Containers are nested at most as deep as the reader takes back (its default depth limit): the
// codecs mark each container they write with Nest(), and a value nested deeper is refused with an
// EncodeError instead of being written for our own reader to refuse (or, for a record that holds
// itself, instead of running out of stack).
//
// The buffer is kept across Clear(), so a writer reused for encode after encode allocates only while
// it grows past its largest value; growing copies what is written and never zero-fills the rest.
class Writer {
public:
    static constexpr std::size_t DefaultMaxDepth = 64;

    Writer() = default;
    // Writes after the given bytes.
    explicit Writer(std::span<const std::uint8_t> bytes);
    Writer(Writer&& other) noexcept;
    Writer& operator=(Writer&& other) noexcept;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // One more level of nesting for a container whose elements the caller is about to write;
    // throws EncodeError beyond the depth limit. The level ends with the scope.
    class NestingScope {
    public:
        explicit NestingScope(Writer& writer) : writer_(writer) { writer_.Enter(); }
        ~NestingScope() { --writer_.depth_; }
        NestingScope(const NestingScope&) = delete;
        NestingScope& operator=(const NestingScope&) = delete;

    private:
        Writer& writer_;
    };
    NestingScope Nest() { return NestingScope(*this); }
    std::size_t Depth() const { return depth_; }

    void WriteNil() { *Grow(1) = 0xc0; }
    void WriteNils(std::size_t count);
    void WriteBoolean(bool value) { *Grow(1) = value ? 0xc3 : 0xc2; }
    void WriteInteger(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    template <std::integral T>
    void Write(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            WriteBoolean(value);
        } else if constexpr (std::is_signed_v<T>) {
            WriteInteger(value);
        } else {
            WriteUnsigned(value);
        }
    }
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);
    void WriteBinary(std::span<const std::uint8_t> value);
    void WriteArrayHeader(std::uint32_t count);
    void WriteMapHeader(std::uint32_t count);
    void WriteExtensionHeader(std::int8_t type, std::uint32_t length);
    void WriteExtension(std::int8_t type, std::span<const std::uint8_t> data);
    // Timestamp 32 when it fits, else timestamp 64, else timestamp 96.
    void WriteTimestamp(const Timestamp& value);
    // Bytes that already are one or more encoded values.
    void WriteRaw(std::span<const std::uint8_t> bytes);

    std::size_t Size() const { return size_; }
    // Bytes the buffer holds before it must grow.
    std::size_t Capacity() const { return capacity_; }
    std::span<const std::uint8_t> Bytes() const { return {buffer_.get(), size_}; }
    // A copy of the bytes written; the writer is left empty, its buffer kept for the next value.
    std::vector<std::uint8_t> TakeBytes();
    // Empties the writer and keeps its buffer.
    void Clear() { size_ = 0; }
    // Empties the writer and gives its buffer back.
    void Shrink();

private:
    // Room for n more bytes; returns where they go and counts them as written.
    std::uint8_t* Grow(std::size_t n) {
        if (capacity_ - size_ < n) {
            Expand(n);
        }
        std::uint8_t* at = buffer_.get() + size_;
        size_ += n;
        return at;
    }
    void Expand(std::size_t n);
    void WriteSized(const std::uint8_t* data, std::uint32_t n, std::uint8_t form8, std::uint8_t form16,
                    std::uint8_t form32);

    void Enter();

    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::size_t depth_ = 0;
};

}  // namespace Platform::MsgPack
