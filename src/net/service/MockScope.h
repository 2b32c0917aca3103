#pragma once

namespace Corvane::Network::Service {

// Switches the player service's offline mock on for as long as it lives and, when the last scope
// still open ends, puts back the value the first one found, also when an interface tutorial is
// destroyed without finishing, so the mock is never left on behind the tutorial's back. Scopes may
// end in any order: the mock stays on while any of them is open.
class MockScope {
public:
    MockScope();
    ~MockScope();
    MockScope(const MockScope&) = delete;
    MockScope& operator=(const MockScope&) = delete;

    // The switch as this scope found it.
    bool NotedValue() const { return noted_; }
    // How many scopes are open now.
    static int OpenScopes() { return open_; }

private:
    bool noted_ = false;
    static inline int open_ = 0;
    // What the first of the open scopes found, put back when the last one ends.
    static inline bool before_ = false;
};

}  // namespace Corvane::Network::Service
