#include "platform/msgpack/Json.h"

#include <charconv>
#include <cmath>

#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Value.h"

namespace Platform::MsgPack {

namespace {

void AppendString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += hex[u >> 4];
                    out += hex[u & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendBase64(std::string& out, std::span<const std::uint8_t> data) {
    static constexpr char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out += '"';
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    if (data.size() - i == 1) {
        const std::uint32_t v = std::uint32_t{data[i]} << 16;
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += "==";
    } else if (data.size() - i == 2) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += '=';
    }
    out += '"';
}

template <class F>
void AppendNumber(std::string& out, F v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
    out.append(buffer, result.ptr);
}

void Append(std::string& out, const Value& v) {
    if (v.IsNil()) {
        out += "null";
    } else if (v.Is<bool>()) {
        out += v.As<bool>() ? "true" : "false";
    } else if (v.Is<std::int64_t>()) {
        out += std::to_string(v.As<std::int64_t>());
    } else if (v.Is<std::uint64_t>()) {
        out += std::to_string(v.As<std::uint64_t>());
    } else if (v.Is<float>()) {
        AppendNumber(out, v.As<float>());
    } else if (v.Is<double>()) {
        AppendNumber(out, v.As<double>());
    } else if (v.Is<std::string>()) {
        AppendString(out, v.As<std::string>());
    } else if (v.Is<Value::Binary>()) {
        AppendBase64(out, v.As<Value::Binary>());
    } else if (v.Is<Value::Array>()) {
        out += '[';
        bool first = true;
        for (const Value& e : v.As<Value::Array>()) {
            if (!first) out += ',';
            first = false;
            Append(out, e);
        }
        out += ']';
    } else if (v.Is<Value::Map>()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : v.As<Value::Map>()) {
            if (!first) out += ',';
            first = false;
            if (key.Is<std::string>()) {
                AppendString(out, key.As<std::string>());
            } else if (key.Is<Value::Binary>()) {
                AppendBase64(out, key.As<Value::Binary>());
            } else {
                std::string inner;
                Append(inner, key);
                AppendString(out, inner);
            }
            out += ':';
            Append(out, value);
        }
        out += '}';
    } else {
        const auto& ext = v.As<Value::ExtensionValue>();
        out += '[';
        out += std::to_string(ext.Type);
        out += ',';
        AppendBase64(out, ext.Data);
        out += ']';
    }
}

}  // namespace

std::string ToJson(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    const Value value = Value::Read(reader);
    std::string out;
    Append(out, value);
    return out;
}

}  // namespace Platform::MsgPack
