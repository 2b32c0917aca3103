#pragma once

#include "core/util/TextFormat.h"

#include <initializer_list>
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
        Write(FormatMessage(format, {Util::TextFormat::ArgumentText(args)...}));
    }
    template <class... A>
    void ErrorFormat(std::string_view format, const A&... args) const {
        Write(FormatMessage(format, {Util::TextFormat::ArgumentText(args)...}));
    }

    // A placeholder without a matching argument, or a stray brace, is kept as it stands: a bad
    // format must not cost the message.
    static std::string FormatMessage(std::string_view format, std::initializer_list<std::string> args);

private:
    static void Write(std::string_view message);
};

}  // namespace Corvane::Util::Logging
