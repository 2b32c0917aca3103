#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/CompositeFormat.h"
#include "platform/text/FormatArgument.h"

namespace Corvane::Util {

// Composite formatting of authored texts, localised texts and log lines, with the platform's rules
// (Platform::CompositeFormat): "{n}", "{n,width}", "{n:format}", "{{" and "}}". A malformed item or
// an index without an argument throws std::invalid_argument naming the text.
class TextFormat {
public:
    // Text of one argument as the default text conversion of a value reads it ("True", "2.5", "3.9").
    template <class V>
    static std::string ArgumentText(const V& value) {
        return Platform::FormatArgument::Of(value).Text();
    }

    // Arguments keep their type, so "{0:d2}" of 5 gives "05".
    template <class... A>
    static std::string FormatValues(std::string_view format, const A&... args) {
        const std::array<Platform::FormatArgument, sizeof...(A)> list{Platform::FormatArgument::Of(args)...};
        return Platform::CompositeFormat::Format(format, list);
    }

    // Arguments that are texts already: a format string of an item does not change them.
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
    static std::string Format(std::string_view format, std::span<const std::string_view> args);
    // For texts that come from outside the code (a text table): one that does not fit its
    // arguments is logged and shown unformatted instead of failing.
    static std::string FormatOrAsIs(std::string_view format, std::initializer_list<std::string_view> args);
};

}  // namespace Corvane::Util
