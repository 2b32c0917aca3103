#include "core/util/TextFormat.h"

#include <cctype>

namespace Corvane::Util {

std::string TextFormat::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    return Format(format, std::span<const std::string_view>(args.begin(), args.size()));
}

std::string TextFormat::Format(std::string_view format, std::span<const std::string_view> list) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            i += 2;
            continue;
        }
        if (c == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) && index < 1000) {
                index = index * 10 + static_cast<std::size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            // "{n:format}" and "{n,width}" name the argument too; the arguments arrive as text already.
            std::size_t close = j;
            if (digits && close < format.size() && (format[close] == ':' || format[close] == ',')) {
                close = format.find('}', close);
            }
            if (digits && close < format.size() && format[close] == '}' && index < list.size()) {
                out.append(list[index]);
                i = close + 1;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace Corvane::Util
