#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/log/LogSink.h"

namespace TestSupport {

// A clean engine for each test. TearDown's Reset tells the remaining components (OnDisable,
// OnDestroy), so whatever they touch must outlive the test body: keep it in the fixture, not in
// the body's locals. The keyboard's keys are stamped with the frame they fall in, and each test counts
// its frames from the start again: a key an earlier test tapped last would fall in this test's frame
// of that number, so every test starts and ends with none.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float DefaultDt = 1.0f / 60.0f;

    void SetUp() override {
        Platform::Engine::Reset();
        Platform::Keyboard::Reset();
        Platform::LogSink::Clear();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        Platform::Keyboard::Reset();
    }

    static void Step(int frames = 1, float dt = DefaultDt) {
        for (int i = 0; i < frames; ++i) Platform::Engine::Step(dt);
    }
};

}  // namespace TestSupport
