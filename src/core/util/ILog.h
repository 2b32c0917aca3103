#pragma once

#include "core/util/TextFormat.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Util::Logging {

// The game's logger: every message goes to the engine log at its normal level and to the on-screen
// debug console. The four levels write alike; the console tags them all "warn".
class ILog {
public:
    void Info(std::string_view message) const;
    void Debug(std::string_view message) const;
    void Warn(std::string_view message) const;
    void Error(std::string_view message) const;

    // `format` holds "{0}", "{1}"... placeholders; "{{" and "}}" stand for braces.
    template <class... A>
    void WarnFormat(std::string_view format, const A&... args) const {
        const std::array<Platform::FormatArgument, sizeof...(A)> list{Platform::FormatArgument::Of(args)...};
        Write(FormatMessage(format, list));
    }
    template <class... A>
    void ErrorFormat(std::string_view format, const A&... args) const {
        const std::array<Platform::FormatArgument, sizeof...(A)> list{Platform::FormatArgument::Of(args)...};
        Write(FormatMessage(format, list));
    }

    // A format that cannot be applied (a placeholder without a matching argument, a stray brace) is
    // written as it stands: a bad format must not cost the message.
    static std::string FormatMessage(std::string_view format, std::initializer_list<std::string> args);
    static std::string FormatMessage(std::string_view format, std::span<const Platform::FormatArgument> args);

private:
    static void Write(std::string_view message);
};

}  // namespace Corvane::Util::Logging
