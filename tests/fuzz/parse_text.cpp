// Invariant number and round-trip date parsing must never crash or throw on any text, and what
// parses must format and parse back to the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/Format.h"
#include "platform/text/Parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Platform::Format;
    using Platform::Parse;
    Parse::TryParseInt(text);
    Parse::TryParseLong(text);
    if (const auto d = Parse::TryParseDouble(text); d && std::isfinite(*d)) {
        if (Parse::TryParseDouble(Format::Shortest(*d)) != d) std::abort();
        Format::General(*d);
        Format::Fixed(*d, 2);
    }
    if (const auto f = Parse::TryParseFloat(text); f && std::isfinite(*f)) {
        if (Parse::TryParseFloat(Format::Shortest(*f)) != f) std::abort();
        Format::General(*f);
        Format::Number(*f, 1);
    }
    if (const auto date = Parse::TryParseRoundTripDate(text)) {
        const auto back = Parse::TryParseRoundTripDate(Format::RoundTrip(*date));
        if (!back || back->Ticks() != date->Ticks() || back->Kind() != date->Kind()) std::abort();
    }
    return 0;
}
