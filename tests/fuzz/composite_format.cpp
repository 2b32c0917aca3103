/*
 * Feeds arbitrary bytes as a format text to CompositeFormat, along with a fixed set of arguments.
 */
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/text/CompositeFormat.h"

// Any text is either formatted or rejected with the format error; nothing else escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Platform::FormatArgument;
    // Built once and reused for later inputs; it mixes types and extremes, such as -1e300 and the
    // largest 64-bit unsigned number.
    static const std::vector<FormatArgument> args{
        FormatArgument::Of(-5),   FormatArgument::Of(2.25f), FormatArgument::Of(-1e300),
        FormatArgument::Of("t"),  FormatArgument::Of(true),  FormatArgument::Of(Platform::DateTime::MaxValue),
        FormatArgument::Of(0.0),  FormatArgument::Of(std::uint64_t{18446744073709551615u}),
    };
    try {
        Platform::CompositeFormat::Format(text, args);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
