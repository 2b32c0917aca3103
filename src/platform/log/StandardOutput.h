#pragma once

#include <functional>
#include <string_view>

namespace Platform {

// The process's standard output, for the few tools that write there rather than to the engine log;
// a test swaps the writer to read what they wrote.
class StandardOutput {
public:
    using Writer = std::function<void(std::string_view line)>;
    static void WriteLine(std::string_view line);
    // None puts the process's own standard output back.
    static void SetWriter(Writer writer);

private:
    static inline Writer _writer;
};

}  // namespace Platform
