#include "platform/msgpack/Reader.h"

#include <bit>
#include <string>

#include "platform/msgpack/DecodeError.h"
#include "platform/msgpack/Format.h"

namespace Platform::MsgPack {

const char* ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Nil: return "nil";
        case ValueType::Boolean: return "boolean";
        case ValueType::Integer: return "integer";
        case ValueType::Float: return "float";
        case ValueType::String: return "string";
        case ValueType::Binary: return "binary";
        case ValueType::Array: return "array";
        case ValueType::Map: return "map";
        case ValueType::Extension: return "extension";
        case ValueType::Invalid: break;
    }
    return "invalid";
}

namespace {

ValueType TypeOf(std::uint8_t b) {
    if (b <= Format::PositiveFixIntMax || b >= Format::NegativeFixIntMin) return ValueType::Integer;
    if (b <= Format::FixMapMax) return ValueType::Map;
    if (b <= Format::FixArrayMax) return ValueType::Array;
    if (b <= Format::FixStrMax) return ValueType::String;
    switch (b) {
        case Format::Nil: return ValueType::Nil;
        case Format::False: case Format::True: return ValueType::Boolean;
        case Format::Bin8: case Format::Bin16: case Format::Bin32: return ValueType::Binary;
        case Format::Ext8: case Format::Ext16: case Format::Ext32:
        case Format::FixExt1: case Format::FixExt2: case Format::FixExt4: case Format::FixExt8: case Format::FixExt16:
            return ValueType::Extension;
        case Format::Float32: case Format::Float64: return ValueType::Float;
        case Format::UInt8: case Format::UInt16: case Format::UInt32: case Format::UInt64:
        case Format::Int8: case Format::Int16: case Format::Int32: case Format::Int64:
            return ValueType::Integer;
        case Format::Str8: case Format::Str16: case Format::Str32: return ValueType::String;
        case Format::Array16: case Format::Array32: return ValueType::Array;
        case Format::Map16: case Format::Map32: return ValueType::Map;
        default: return ValueType::Invalid;
    }
}

}  // namespace

void Reader::Fail(const char* reason) const { FailAt(pos_, reason); }

void Reader::FailAt(std::size_t offset, const char* reason) const { throw DecodeError(offset, reason); }

void Reader::FailAt(std::size_t offset, const std::string& reason) const { throw DecodeError(offset, reason); }

void Reader::FailTruncated() const { FailAt(pos_, "input ends inside a value"); }

void Reader::FailType(std::size_t offset, const char* expected) const {
    std::string reason = "expected ";
    reason += expected;
    reason += ", found ";
    const std::uint8_t b = data_[offset];
    const ValueType found = TypeOf(b);
    reason += found == ValueType::Invalid ? "the unused format byte 0xc1" : ValueTypeName(found);
    FailAt(offset, reason);
}

void Reader::FailRange(std::size_t offset, const char* target) const {
    FailAt(offset, std::string("integer does not fit ") + target);
}

void Reader::Enter() {
    if (depth_ >= maxDepth_) {
        Fail("nesting deeper than the depth limit");
    }
    ++depth_;
}

ValueType Reader::PeekType() const { return TypeOf(PeekByte()); }

void Reader::ReadNil() {
    if (PeekByte() != Format::Nil) {
        FailType(pos_, "nil");
    }
    ++pos_;
}

bool Reader::ReadBoolean() {
    const std::uint8_t b = PeekByte();
    if (b == Format::False || b == Format::True) {
        ++pos_;
        return b == Format::True;
    }
    FailType(pos_, "a boolean");
}

float Reader::ReadSingle() {
    const std::size_t at = pos_;
    const std::uint8_t b = PeekByte();
    if (b == Format::Float32) {
        Need(5);
        ++pos_;
        return std::bit_cast<float>(Get32());
    }
    if (TypeOf(b) != ValueType::Integer) {
        FailType(at, "a float 32 or an integer");
    }
    if (b == Format::UInt64) {
        return static_cast<float>(ReadInteger<std::uint64_t>());
    }
    return static_cast<float>(ReadInteger<std::int64_t>());
}

double Reader::ReadDouble() {
    const std::size_t at = pos_;
    const std::uint8_t b = PeekByte();
    if (b == Format::Float64) {
        Need(9);
        ++pos_;
        return std::bit_cast<double>(Get64());
    }
    if (b == Format::Float32) {
        Need(5);
        ++pos_;
        return static_cast<double>(std::bit_cast<float>(Get32()));
    }
    if (TypeOf(b) != ValueType::Integer) {
        FailType(at, "a float or an integer");
    }
    if (b == Format::UInt64) {
        return static_cast<double>(ReadInteger<std::uint64_t>());
    }
    return static_cast<double>(ReadInteger<std::int64_t>());
}

std::uint32_t Reader::CheckedLength(std::uint32_t n, std::size_t at) const {
    if (n > size_ - pos_) {
        FailAt(at, "length " + std::to_string(n) + " exceeds the " + std::to_string(size_ - pos_) +
                       " bytes that remain");
    }
    return n;
}

std::string_view Reader::ReadString() {
    const std::size_t at = pos_;
    const std::uint8_t b = PeekByte();
    std::uint32_t n;
    if (b >= Format::FixStrMin && b <= Format::FixStrMax) {
        ++pos_;
        n = b & 0x1fu;
    } else if (b == Format::Str8) {
        Need(2);
        ++pos_;
        n = Get8();
    } else if (b == Format::Str16) {
        Need(3);
        ++pos_;
        n = Get16();
    } else if (b == Format::Str32) {
        Need(5);
        ++pos_;
        n = Get32();
    } else {
        FailType(at, "a string");
    }
    CheckedLength(n, at);
    const std::string_view result(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return result;
}

std::optional<std::string_view> Reader::ReadNullableString() {
    if (TryReadNil()) {
        return std::nullopt;
    }
    return ReadString();
}

std::span<const std::uint8_t> Reader::ReadBinary() {
    const std::size_t at = pos_;
    const std::uint8_t b = PeekByte();
    std::uint32_t n;
    if (b == Format::Bin8) {
        Need(2);
        ++pos_;
        n = Get8();
    } else if (b == Format::Bin16) {
        Need(3);
        ++pos_;
        n = Get16();
    } else if (b == Format::Bin32) {
        Need(5);
        ++pos_;
        n = Get32();
    } else {
        FailType(at, "a binary");
    }
    CheckedLength(n, at);
    const std::span<const std::uint8_t> result(data_ + pos_, n);
    pos_ += n;
    return result;
}

std::uint32_t Reader::ReadArrayHeader() {
    const std::size_t at = pos_;
    const std::uint8_t b = PeekByte();
    std::uint32_t n;
    if (b >= Format::FixArrayMin && b <= Format::FixArrayMax) {
        ++pos_;
        n = b & 0x0fu;
    } else if (b == Format::Array16) {
        Need(3);
        ++pos_;
        n = Get16();
    } else if (b == Format::Array32) {
        Need(5);
        ++pos_;
        n = Get32();
    } else {
        FailType(at, "an array");
    }
    if (n > size_ - pos_) {
        FailAt(at, "array of " + std::to_string(n) + " elements in the " + std::to_string(size_ - pos_) +
                       " bytes that remain");
    }
    return n;
}

std::uint32_t Reader::ReadMapHeader() {
    const std::size_t at = pos_;
    const std::uint8_t b = PeekByte();
    std::uint32_t n;
    if (b >= Format::FixMapMin && b <= Format::FixMapMax) {
        ++pos_;
        n = b & 0x0fu;
    } else if (b == Format::Map16) {
        Need(3);
        ++pos_;
        n = Get16();
    } else if (b == Format::Map32) {
        Need(5);
        ++pos_;
        n = Get32();
    } else {
        FailType(at, "a map");
    }
    if (std::uint64_t{n} * 2 > size_ - pos_) {
        FailAt(at, "map of " + std::to_string(n) + " entries in the " + std::to_string(size_ - pos_) +
                       " bytes that remain");
    }
    return n;
}

Extension Reader::ReadExtension() {
    const std::size_t at = pos_;
    const std::uint8_t b = PeekByte();
    std::uint32_t n;
    switch (b) {
        case Format::FixExt1: n = 1; Need(2); ++pos_; break;
        case Format::FixExt2: n = 2; Need(2); ++pos_; break;
        case Format::FixExt4: n = 4; Need(2); ++pos_; break;
        case Format::FixExt8: n = 8; Need(2); ++pos_; break;
        case Format::FixExt16: n = 16; Need(2); ++pos_; break;
        case Format::Ext8: Need(3); ++pos_; n = Get8(); break;
        case Format::Ext16: Need(4); ++pos_; n = Get16(); break;
        case Format::Ext32: Need(6); ++pos_; n = Get32(); break;
        default: FailType(at, "an extension");
    }
    const auto type = static_cast<std::int8_t>(Get8());
    CheckedLength(n, at);
    const Extension result{type, std::span<const std::uint8_t>(data_ + pos_, n)};
    pos_ += n;
    return result;
}

Timestamp Reader::ReadTimestamp() {
    const std::size_t at = pos_;
    if (PeekType() != ValueType::Extension) {
        FailType(at, "a timestamp");
    }
    const Extension ext = ReadExtension();
    if (ext.Type != Format::TimestampExtension) {
        FailAt(at, "extension of type " + std::to_string(ext.Type) + " where a timestamp is expected");
    }
    const std::uint8_t* p = ext.Data.data();
    auto be32 = [](const std::uint8_t* q) {
        return (std::uint32_t{q[0]} << 24) | (std::uint32_t{q[1]} << 16) | (std::uint32_t{q[2]} << 8) |
               std::uint32_t{q[3]};
    };
    Timestamp t;
    switch (ext.Data.size()) {
        case 4:
            t.Seconds = be32(p);
            break;
        case 8: {
            const std::uint64_t packed = (std::uint64_t{be32(p)} << 32) | be32(p + 4);
            t.Nanoseconds = static_cast<std::uint32_t>(packed >> 34);
            t.Seconds = static_cast<std::int64_t>(packed & ((std::uint64_t{1} << 34) - 1));
            break;
        }
        case 12:
            t.Nanoseconds = be32(p);
            t.Seconds = static_cast<std::int64_t>((std::uint64_t{be32(p + 4)} << 32) | be32(p + 8));
            break;
        default:
            FailAt(at, "timestamp of " + std::to_string(ext.Data.size()) + " bytes");
    }
    if (t.Nanoseconds >= 1'000'000'000u) {
        FailAt(at, "timestamp nanoseconds beyond one second");
    }
    return t;
}

void Reader::SkipSlow() {
    // Containers are walked without recursion: one count of values still to step over per open
    // level, so the depth limit bounds the memory as well.
    constexpr std::size_t maxLevels = 256;
    std::uint64_t pending[maxLevels];
    const std::size_t levelLimit = std::min(maxLevels, maxDepth_ > depth_ ? maxDepth_ - depth_ : 0);
    std::size_t levels = 0;
    do {
        // A record is mostly runs of nils at its unused keys: a run inside a container is stepped
        // over at once, as the typed decode does, rather than one value at a time.
        if (levels > 0 && pos_ < size_ && data_[pos_] == Format::Nil) {
            std::uint64_t& left = pending[levels - 1];
            left -= SkipNils(static_cast<std::size_t>(std::min<std::uint64_t>(left, size_ - pos_)));
            if (left == 0) {
                --levels;
                while (levels > 0 && --pending[levels - 1] == 0) {
                    --levels;
                }
            }
            continue;
        }
        const std::size_t at = pos_;
        const std::uint8_t b = PeekByte();
        std::uint64_t children = 0;
        bool container = false;
        if (b <= Format::PositiveFixIntMax || b >= Format::NegativeFixIntMin || b == Format::Nil ||
            b == Format::False || b == Format::True) {
            ++pos_;
        } else if (b <= Format::FixMapMax) {
            children = std::uint64_t{ReadMapHeader()} * 2;
            container = true;
        } else if (b <= Format::FixArrayMax) {
            // A short array whose elements fit is counted here; any other goes through the checked
            // read, which fails the way every array read fails.
            const std::uint32_t n = b & 0x0fu;
            if (n < size_ - pos_) {
                ++pos_;
                children = n;
            } else {
                children = ReadArrayHeader();
            }
            container = true;
        } else if (b <= Format::FixStrMax) {
            // Opaque values are mostly short texts: stepped over here, failing as ReadString would.
            ++pos_;
            const std::uint32_t n = b & 0x1fu;
            if (n > size_ - pos_) CheckedLength(n, at);
            pos_ += n;
        } else {
            switch (b) {
                case Format::Array16: case Format::Array32:
                    children = ReadArrayHeader();
                    container = true;
                    break;
                case Format::Map16: case Format::Map32:
                    children = std::uint64_t{ReadMapHeader()} * 2;
                    container = true;
                    break;
                case Format::Float32: Need(5); pos_ += 5; break;
                case Format::Float64: Need(9); pos_ += 9; break;
                case Format::UInt8: case Format::Int8: Need(2); pos_ += 2; break;
                case Format::UInt16: case Format::Int16: Need(3); pos_ += 3; break;
                case Format::UInt32: case Format::Int32: Need(5); pos_ += 5; break;
                case Format::UInt64: case Format::Int64: Need(9); pos_ += 9; break;
                case Format::Bin8: case Format::Bin16: case Format::Bin32: ReadBinary(); break;
                case Format::Str8: case Format::Str16: case Format::Str32: ReadString(); break;
                case Format::FixExt1: case Format::FixExt2: case Format::FixExt4: case Format::FixExt8:
                case Format::FixExt16: {
                    // A timestamp, most often: the marker, the type and 1 to 16 bytes, checked as
                    // ReadExtension checks them.
                    const std::uint32_t n = 1u << (b - Format::FixExt1);
                    Need(2);
                    pos_ += 2;
                    if (n > size_ - pos_) CheckedLength(n, at);
                    pos_ += n;
                    break;
                }
                case Format::Ext8: case Format::Ext16: case Format::Ext32:
                    ReadExtension();
                    break;
                default:
                    FailType(at, "a value");
            }
        }
        if (container) {
            if (levels >= levelLimit) {
                FailAt(at, "nesting deeper than the depth limit");
            }
            if (children != 0) {
                pending[levels++] = children;
                continue;
            }
        }
        while (levels > 0 && --pending[levels - 1] == 0) {
            --levels;
        }
    } while (levels > 0);
}

std::span<const std::uint8_t> Reader::ReadRaw() {
    const std::size_t start = pos_;
    Skip();
    return {data_ + start, pos_ - start};
}

}  // namespace Platform::MsgPack
