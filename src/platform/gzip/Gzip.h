#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Platform {

// Outcome of inflating a gzip stream: the bytes, or a readable reason (never both).
struct GzipResult {
    std::string Data;
    std::string Error;

    explicit operator bool() const { return Error.empty(); }
};

// gzip (RFC 1952) decoding through zlib. Outside input: a stream that is corrupt, truncated, followed
// by junk, or that would inflate past the limit fails with an error instead of giving partial data.
class Gzip {
public:
    // Default bound of the inflated size, so a small hostile file cannot exhaust memory.
    static constexpr std::size_t DefaultMaxOutput = 64u * 1024u * 1024u;

    static GzipResult Inflate(std::span<const std::uint8_t> compressed, std::size_t maxOutput = DefaultMaxOutput);
    static GzipResult Inflate(const std::string& compressed, std::size_t maxOutput = DefaultMaxOutput);

    // The inverse, for tools that write caches and for tests that need a stream.
    static std::string Deflate(const std::string& plain);
};

}  // namespace Platform
