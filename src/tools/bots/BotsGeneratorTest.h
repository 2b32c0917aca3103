#pragma once

#include <cstddef>

#include "platform/engine/Component.h"

namespace Corvane::Tools {

// Placed in a scene by a developer: on its first frame it builds the bots, logs each one and stores
// them all on the server in one request.
class BotsGeneratorTest : public Platform::Component {
public:
    void Start() override;
    // How many bots the last run sent; 0 when it sent nothing.
    std::size_t SentBots() const { return _sent; }

private:
    std::size_t _sent = 0;
};

}  // namespace Corvane::Tools
