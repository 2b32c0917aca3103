#pragma once

#include <cstdint>

namespace Assets::_Scripts::Util {

// A second run-wide counter; the first number handed out is 1.
class UniqueNumberGenerator {
public:
    static int32_t GetNumber();

    // For tests only.
    static void Release();

private:
    static int32_t _number;
};

} // namespace Assets::_Scripts::Util
