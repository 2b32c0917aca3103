#pragma once

namespace Corvane::Network::Service {

// Switches the player service's offline mock on for as long as it lives and puts back the value
// it found when it ends, also when an interface tutorial is destroyed without finishing, so the
// mock is never left on behind the tutorial's back.
class MockScope {
public:
    MockScope();
    ~MockScope();
    MockScope(const MockScope&) = delete;
    MockScope& operator=(const MockScope&) = delete;

    bool NotedValue() const { return noted_; }

private:
    bool noted_ = false;
};

}  // namespace Corvane::Network::Service
