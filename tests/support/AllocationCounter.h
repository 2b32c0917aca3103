#pragma once

#include <cstddef>

namespace TestSupport {

// Counts heap allocations made while a scope is open, through the sanitizer's allocation hooks.
// Available only in sanitizer builds (the default for `make test`); tests skip themselves otherwise.
class AllocationCounter {
public:
    static bool Available();

    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;

private:
    std::size_t _start;
};

}  // namespace TestSupport
