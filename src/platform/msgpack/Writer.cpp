#include "platform/msgpack/Writer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/msgpack/EncodeError.h"
#include "platform/msgpack/Format.h"

namespace Platform::MsgPack {

namespace {

void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 8);
    at[1] = static_cast<std::uint8_t>(v);
}

void Put32(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

void Put64(std::uint8_t* at, std::uint64_t v) {
    Put32(at, static_cast<std::uint32_t>(v >> 32));
    Put32(at + 4, static_cast<std::uint32_t>(v));
}

std::uint32_t CheckedLength(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("MessagePack value longer than 2^32-1 bytes");
    }
    return static_cast<std::uint32_t>(n);
}

}  // namespace

Writer::Writer(std::span<const std::uint8_t> bytes) { WriteRaw(bytes); }

Writer::Writer(Writer&& other) noexcept
    : buffer_(std::move(other.buffer_)),
      capacity_(std::exchange(other.capacity_, 0)),
      size_(std::exchange(other.size_, 0)),
      depth_(std::exchange(other.depth_, 0)) {}

Writer& Writer::operator=(Writer&& other) noexcept {
    buffer_ = std::move(other.buffer_);
    capacity_ = std::exchange(other.capacity_, 0);
    size_ = std::exchange(other.size_, 0);
    depth_ = std::exchange(other.depth_, 0);
    return *this;
}

void Writer::Expand(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() - size_) {
        throw std::length_error("MessagePack buffer larger than the address space");
    }
    const std::size_t needed = size_ + n;
    const std::size_t doubled = capacity_ > std::numeric_limits<std::size_t>::max() / 2 ? needed : capacity_ * 2;
    const std::size_t capacity = std::max<std::size_t>({needed, doubled, 256});
    // Only the written bytes move; the rest is written before it is read.
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    if (size_ != 0) {
        std::memcpy(grown.get(), buffer_.get(), size_);
    }
    buffer_ = std::move(grown);
    capacity_ = capacity;
}

std::vector<std::uint8_t> Writer::TakeBytes() {
    std::vector<std::uint8_t> bytes(buffer_.get(), buffer_.get() + size_);
    size_ = 0;
    return bytes;
}

void Writer::Shrink() {
    buffer_.reset();
    capacity_ = 0;
    size_ = 0;
}

void Writer::WriteNils(std::size_t count) {
    std::memset(Grow(count), Format::Nil, count);
}

void Writer::WriteInteger(std::int64_t value) {
    if (value >= 0) {
        WriteUnsigned(static_cast<std::uint64_t>(value));
    } else if (value >= -32) {
        *Grow(1) = static_cast<std::uint8_t>(value);
    } else if (value >= std::numeric_limits<std::int8_t>::min()) {
        std::uint8_t* at = Grow(2);
        at[0] = Format::Int8;
        at[1] = static_cast<std::uint8_t>(value);
    } else if (value >= std::numeric_limits<std::int16_t>::min()) {
        std::uint8_t* at = Grow(3);
        at[0] = Format::Int16;
        Put16(at + 1, static_cast<std::uint16_t>(value));
    } else if (value >= std::numeric_limits<std::int32_t>::min()) {
        std::uint8_t* at = Grow(5);
        at[0] = Format::Int32;
        Put32(at + 1, static_cast<std::uint32_t>(value));
    } else {
        std::uint8_t* at = Grow(9);
        at[0] = Format::Int64;
        Put64(at + 1, static_cast<std::uint64_t>(value));
    }
}

void Writer::WriteUnsigned(std::uint64_t value) {
    if (value <= Format::PositiveFixIntMax) {
        *Grow(1) = static_cast<std::uint8_t>(value);
    } else if (value <= 0xff) {
        std::uint8_t* at = Grow(2);
        at[0] = Format::UInt8;
        at[1] = static_cast<std::uint8_t>(value);
    } else if (value <= 0xffff) {
        std::uint8_t* at = Grow(3);
        at[0] = Format::UInt16;
        Put16(at + 1, static_cast<std::uint16_t>(value));
    } else if (value <= 0xffffffffu) {
        std::uint8_t* at = Grow(5);
        at[0] = Format::UInt32;
        Put32(at + 1, static_cast<std::uint32_t>(value));
    } else {
        std::uint8_t* at = Grow(9);
        at[0] = Format::UInt64;
        Put64(at + 1, value);
    }
}

void Writer::WriteSingle(float value) {
    std::uint8_t* at = Grow(5);
    at[0] = Format::Float32;
    Put32(at + 1, std::bit_cast<std::uint32_t>(value));
}

void Writer::WriteDouble(double value) {
    std::uint8_t* at = Grow(9);
    at[0] = Format::Float64;
    Put64(at + 1, std::bit_cast<std::uint64_t>(value));
}

void Writer::WriteString(std::string_view value) {
    const std::uint32_t n = CheckedLength(value.size());
    if (n <= 31) {
        std::uint8_t* at = Grow(1 + n);
        *at++ = static_cast<std::uint8_t>(Format::FixStrMin | n);
        if (n != 0) std::memcpy(at, value.data(), n);
        return;
    }
    WriteSized(reinterpret_cast<const std::uint8_t*>(value.data()), n, Format::Str8, Format::Str16, Format::Str32);
}

void Writer::WriteBinary(std::span<const std::uint8_t> value) {
    WriteSized(value.data(), CheckedLength(value.size()), Format::Bin8, Format::Bin16, Format::Bin32);
}

// A length-prefixed payload in the shortest of its three header forms.
void Writer::WriteSized(const std::uint8_t* data, std::uint32_t n, std::uint8_t form8, std::uint8_t form16,
                        std::uint8_t form32) {
    std::uint8_t* at;
    if (n <= 0xff) {
        at = Grow(2 + n);
        *at++ = form8;
        *at++ = static_cast<std::uint8_t>(n);
    } else if (n <= 0xffff) {
        at = Grow(3 + n);
        *at++ = form16;
        Put16(at, static_cast<std::uint16_t>(n));
        at += 2;
    } else {
        at = Grow(5 + std::size_t{n});
        *at++ = form32;
        Put32(at, n);
        at += 4;
    }
    if (n != 0) {
        std::memcpy(at, data, n);
    }
}

void Writer::WriteArrayHeader(std::uint32_t count) {
    if (count <= 15) {
        *Grow(1) = static_cast<std::uint8_t>(Format::FixArrayMin | count);
    } else if (count <= 0xffff) {
        std::uint8_t* at = Grow(3);
        at[0] = Format::Array16;
        Put16(at + 1, static_cast<std::uint16_t>(count));
    } else {
        std::uint8_t* at = Grow(5);
        at[0] = Format::Array32;
        Put32(at + 1, count);
    }
}

void Writer::WriteMapHeader(std::uint32_t count) {
    if (count <= 15) {
        *Grow(1) = static_cast<std::uint8_t>(Format::FixMapMin | count);
    } else if (count <= 0xffff) {
        std::uint8_t* at = Grow(3);
        at[0] = Format::Map16;
        Put16(at + 1, static_cast<std::uint16_t>(count));
    } else {
        std::uint8_t* at = Grow(5);
        at[0] = Format::Map32;
        Put32(at + 1, count);
    }
}

void Writer::WriteExtensionHeader(std::int8_t type, std::uint32_t length) {
    const auto typeByte = static_cast<std::uint8_t>(type);
    std::uint8_t* at;
    switch (length) {
        case 1: at = Grow(2); at[0] = Format::FixExt1; at[1] = typeByte; return;
        case 2: at = Grow(2); at[0] = Format::FixExt2; at[1] = typeByte; return;
        case 4: at = Grow(2); at[0] = Format::FixExt4; at[1] = typeByte; return;
        case 8: at = Grow(2); at[0] = Format::FixExt8; at[1] = typeByte; return;
        case 16: at = Grow(2); at[0] = Format::FixExt16; at[1] = typeByte; return;
        default: break;
    }
    if (length <= 0xff) {
        at = Grow(3);
        at[0] = Format::Ext8;
        at[1] = static_cast<std::uint8_t>(length);
        at[2] = typeByte;
    } else if (length <= 0xffff) {
        at = Grow(4);
        at[0] = Format::Ext16;
        Put16(at + 1, static_cast<std::uint16_t>(length));
        at[3] = typeByte;
    } else {
        at = Grow(6);
        at[0] = Format::Ext32;
        Put32(at + 1, length);
        at[5] = typeByte;
    }
}

void Writer::WriteExtension(std::int8_t type, std::span<const std::uint8_t> data) {
    WriteExtensionHeader(type, CheckedLength(data.size()));
    WriteRaw(data);
}

void Writer::WriteTimestamp(const Timestamp& value) {
    constexpr std::int64_t max34 = (std::int64_t{1} << 34) - 1;
    if (value.Nanoseconds == 0 && value.Seconds >= 0 && value.Seconds <= 0xffffffffLL) {
        WriteExtensionHeader(Format::TimestampExtension, 4);
        Put32(Grow(4), static_cast<std::uint32_t>(value.Seconds));
    } else if (value.Seconds >= 0 && value.Seconds <= max34) {
        WriteExtensionHeader(Format::TimestampExtension, 8);
        const std::uint64_t packed =
            (std::uint64_t{value.Nanoseconds} << 34) | static_cast<std::uint64_t>(value.Seconds);
        Put64(Grow(8), packed);
    } else {
        WriteExtensionHeader(Format::TimestampExtension, 12);
        std::uint8_t* at = Grow(12);
        Put32(at, value.Nanoseconds);
        Put64(at + 4, static_cast<std::uint64_t>(value.Seconds));
    }
}

void Writer::WriteRaw(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) {
        std::memcpy(Grow(bytes.size()), bytes.data(), bytes.size());
    }
}

void Writer::Enter() {
    if (depth_ >= DefaultMaxDepth) {
        throw EncodeError("nesting deeper than the depth limit of " + std::to_string(DefaultMaxDepth));
    }
    ++depth_;
}

}  // namespace Platform::MsgPack
