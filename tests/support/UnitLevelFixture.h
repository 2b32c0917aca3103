#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/UnitLevel.h"

namespace TestSupport {

// A clean engine with a level's unit rules set up (see UnitLevel); units are destroyed before the
// rules are released.
class UnitLevelFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<UnitLevel>();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<UnitLevel> level;
};

}  // namespace TestSupport
