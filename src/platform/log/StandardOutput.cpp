/*
 * Hands each line to the installed writer if there is one, otherwise to stdout.
 */
#include "platform/log/StandardOutput.h"

#include <cstdio>
#include <utility>

namespace Platform {

void StandardOutput::WriteLine(std::string_view line) {
    if (_writer) {
        _writer(line);
        return;
    }
    // The length is passed along, so the line needs no terminating null; only this path adds a
    // newline, a writer gets the bare line.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

void StandardOutput::SetWriter(Writer writer) { _writer = std::move(writer); }

}  // namespace Platform
