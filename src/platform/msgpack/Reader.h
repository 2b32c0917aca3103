#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/msgpack/Timestamp.h"
#include "platform/msgpack/ValueType.h"

namespace Platform::MsgPack {

// An extension value: its type and a view of its data inside the read buffer.
struct Extension {
    std::int8_t Type = 0;
    std::span<const std::uint8_t> Data;
};

// Reads MessagePack values from a byte buffer without copying: strings, binaries and extension
// data come back as views into the buffer, which must outlive them.
//
// Every failure throws DecodeError with the offset of the value that failed: bytes that end
// early, a value of another type than asked for, an integer that does not fit, a length that
// exceeds the bytes that remain (checked before anything is allocated for it), or nesting deeper
// than the depth limit. A failed read leaves the position unspecified; callers drop the reader.
//
// Acceptance of numbers: an integer target takes every integer form whose width does not exceed
// its own, with the value range-checked (a 32-bit target takes the fixints and the 8, 16 and 32
// bit forms, never the 64-bit ones); float takes float 32 and any integer, never float 64;
// double takes either float and any integer. Booleans are only false and true.
//
// Memory: what a decode builds from the bytes is charged against a budget of a fixed multiple of
// their size (plus a small floor for tiny inputs). A hostile input of many tiny elements (one byte
// each) that would each become a large object is refused as a decode error before it is built.
class Reader {
public:
    static constexpr std::size_t DefaultMaxDepth = 64;
    // The budget is ExpansionFactor times the input's size plus FloorBytes. Honest answers stay far
    // below: a record of nils costs about one byte per member on the wire and rarely more than
    // forty in memory.
    static constexpr std::size_t ExpansionFactor = 64;
    static constexpr std::size_t FloorBytes = std::size_t{64} << 10;

    explicit Reader(std::span<const std::uint8_t> bytes, std::size_t maxDepth = DefaultMaxDepth) noexcept
        : data_(bytes.data()), size_(bytes.size()), maxDepth_(maxDepth), budget_(BudgetFor(bytes.size())) {}

    static constexpr std::size_t BudgetFor(std::size_t inputBytes) noexcept {
        return inputBytes > (std::numeric_limits<std::size_t>::max() - FloorBytes) / ExpansionFactor
                   ? std::numeric_limits<std::size_t>::max()
                   : inputBytes * ExpansionFactor + FloorBytes;
    }
    // What the decode may still build, in bytes.
    std::size_t RemainingBudget() const noexcept { return budget_; }
    // Charges `count` objects of `size` bytes each to the budget; fails once it is spent.
    void Charge(std::size_t count, std::size_t size) {
        if (size != 0 && count > budget_ / size) {
            Fail("the decoded value would take more memory than its size allows");
        }
        budget_ -= count * size;
    }

    std::size_t Position() const noexcept { return pos_; }
    std::size_t Remaining() const noexcept { return size_ - pos_; }
    bool AtEnd() const noexcept { return pos_ >= size_; }
    std::size_t Depth() const noexcept { return depth_; }
    std::size_t MaxDepth() const noexcept { return maxDepth_; }

    std::uint8_t PeekByte() const {
        if (pos_ >= size_) {
            FailTruncated();
        }
        return data_[pos_];
    }
    ValueType PeekType() const;
    bool IsNil() const { return PeekByte() == 0xc0; }
    // Consumes a nil and says so; leaves anything else (and the end of input) unread.
    bool TryReadNil() noexcept {
        if (pos_ < size_ && data_[pos_] == 0xc0) {
            ++pos_;
            return true;
        }
        return false;
    }
    void ReadNil();
    bool ReadBoolean();

    template <std::integral T>
    T ReadInteger() {
        static_assert(!std::is_same_v<T, bool>);
        const std::size_t at = pos_;
        const std::uint8_t b = PeekByte();
        if (b <= 0x7f) {
            ++pos_;
            return CheckRange<T>(std::int64_t{b}, at);
        }
        if (b >= 0xe0) {
            ++pos_;
            return CheckRange<T>(std::int64_t{static_cast<std::int8_t>(b)}, at);
        }
        return ReadIntegerSlow<T>(b, at);
    }
    std::int32_t ReadInt32() { return ReadInteger<std::int32_t>(); }
    std::int64_t ReadInt64() { return ReadInteger<std::int64_t>(); }
    float ReadSingle();
    double ReadDouble();

    std::string_view ReadString();
    // Nil reads as none.
    std::optional<std::string_view> ReadNullableString();
    std::span<const std::uint8_t> ReadBinary();
    // The element count, already checked against the bytes that remain (one byte at least per
    // element, two per map entry).
    std::uint32_t ReadArrayHeader();
    std::uint32_t ReadMapHeader();
    Extension ReadExtension();
    // The timestamp extension in its 32, 64 or 96-bit form.
    Timestamp ReadTimestamp();

    // Steps over one whole value, everything nested in it included, within the depth limit.
    void Skip() {
        const std::uint8_t b = PeekByte();
        if (b <= 0x7f || b >= 0xe0 || b == 0xc0 || b == 0xc2 || b == 0xc3) {
            ++pos_;
            return;
        }
        SkipSlow();
    }
    // Steps over the nils that follow, at most `count` of them, and returns how many it stepped
    // over. Records are mostly runs of nils at their unused keys; this walks a run without
    // deciding the kind of each value.
    std::size_t SkipNils(std::size_t count) noexcept {
        const std::size_t end = pos_ + std::min(count, size_ - pos_);
        std::size_t p = pos_;
        while (p < end && data_[p] == 0xc0) {
            ++p;
        }
        const std::size_t skipped = p - pos_;
        pos_ = p;
        return skipped;
    }
    // Reads one whole value and returns the bytes it covers.
    std::span<const std::uint8_t> ReadRaw();

    // Marks one more level of nesting for a container whose elements the caller is about to read;
    // fails beyond the depth limit. The level ends with the scope.
    class NestingScope {
    public:
        explicit NestingScope(Reader& reader) : reader_(reader) { reader_.Enter(); }
        ~NestingScope() { --reader_.depth_; }
        NestingScope(const NestingScope&) = delete;
        NestingScope& operator=(const NestingScope&) = delete;

    private:
        Reader& reader_;
    };
    NestingScope Nest() { return NestingScope(*this); }

    [[noreturn]] void Fail(const char* reason) const;
    [[noreturn]] void FailAt(std::size_t offset, const char* reason) const;
    [[noreturn]] void FailAt(std::size_t offset, const std::string& reason) const;

private:
    friend class NestingScope;

    [[noreturn]] void FailTruncated() const;
    [[noreturn]] void FailType(std::size_t offset, const char* expected) const;
    [[noreturn]] void FailRange(std::size_t offset, const char* target) const;
    void Enter();
    void SkipSlow();
    void Need(std::size_t n) const {
        if (size_ - pos_ < n) {
            FailTruncated();
        }
    }
    std::uint8_t Get8() { return data_[pos_++]; }
    std::uint16_t Get16() {
        const std::uint16_t v = static_cast<std::uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    std::uint32_t Get32() {
        const std::uint32_t v = (std::uint32_t{data_[pos_]} << 24) | (std::uint32_t{data_[pos_ + 1]} << 16) |
                                (std::uint32_t{data_[pos_ + 2]} << 8) | std::uint32_t{data_[pos_ + 3]};
        pos_ += 4;
        return v;
    }
    std::uint64_t Get64() {
        const std::uint64_t hi = Get32();
        return (hi << 32) | Get32();
    }
    // Length of a str, bin or ext body at the current position, checked against what remains.
    std::uint32_t CheckedLength(std::uint32_t n, std::size_t at) const;

    template <std::integral T>
    T CheckRange(std::int64_t v, std::size_t at) const {
        if constexpr (std::is_signed_v<T>) {
            if (v < std::int64_t{std::numeric_limits<T>::min()} || v > std::int64_t{std::numeric_limits<T>::max()}) {
                FailRange(at, TargetName<T>());
            }
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::uint64_t{std::numeric_limits<T>::max()}) {
                FailRange(at, TargetName<T>());
            }
        }
        return static_cast<T>(v);
    }
    template <std::integral T>
    T CheckRangeUnsigned(std::uint64_t v, std::size_t at) const {
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            FailRange(at, TargetName<T>());
        }
        return static_cast<T>(v);
    }
    template <std::integral T>
    static constexpr const char* TargetName() {
        if constexpr (std::is_signed_v<T>) {
            return sizeof(T) == 1 ? "int8" : sizeof(T) == 2 ? "int16" : sizeof(T) == 4 ? "int32" : "int64";
        } else {
            return sizeof(T) == 1 ? "uint8" : sizeof(T) == 2 ? "uint16" : sizeof(T) == 4 ? "uint32" : "uint64";
        }
    }

    template <std::integral T>
    T ReadIntegerSlow(std::uint8_t b, std::size_t at) {
        // Widths above the target's are refused whatever the value.
        unsigned width = 0;
        switch (b) {
            case 0xcc: case 0xd0: width = 1; break;
            case 0xcd: case 0xd1: width = 2; break;
            case 0xce: case 0xd2: width = 4; break;
            case 0xcf: case 0xd3: width = 8; break;
            default: FailType(at, "an integer");
        }
        if (width > sizeof(T)) {
            FailRange(at, TargetName<T>());
        }
        Need(1 + width);
        ++pos_;
        switch (b) {
            case 0xcc: return CheckRangeUnsigned<T>(Get8(), at);
            case 0xcd: return CheckRangeUnsigned<T>(Get16(), at);
            case 0xce: return CheckRangeUnsigned<T>(Get32(), at);
            case 0xcf: return CheckRangeUnsigned<T>(Get64(), at);
            case 0xd0: return CheckRange<T>(static_cast<std::int8_t>(Get8()), at);
            case 0xd1: return CheckRange<T>(static_cast<std::int16_t>(Get16()), at);
            case 0xd2: return CheckRange<T>(static_cast<std::int32_t>(Get32()), at);
            default: return CheckRange<T>(static_cast<std::int64_t>(Get64()), at);
        }
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t depth_ = 0;
    std::size_t maxDepth_;
    std::size_t budget_;
};

}  // namespace Platform::MsgPack
