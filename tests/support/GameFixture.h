#pragma once

#include "game/CompositionRoot.h"
#include "support/EngineFixture.h"

namespace TestSupport {

// A clean engine with the whole game installed into the framework, as the runner installs it: for
// the tests of the registry, the holder, the pools and anything else that reads what the composition
// root registers.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override {
        Corvane::Game::CompositionRoot::Install();
        EngineFixture::SetUp();
    }
};

}  // namespace TestSupport
