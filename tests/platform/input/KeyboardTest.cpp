/*
 * Counts in Update how many frames see the space key go down, be held and come up, then checks the
 * totals after a press, a release and a tap.
 */
#include "platform/input/Keyboard.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

struct KeyProbe : Component {
    int downs = 0, helds = 0, ups = 0;
    void Update() override {
        downs += Keyboard::GetKeyDown(KeyCode::Space) ? 1 : 0;
        helds += Keyboard::GetKey(KeyCode::Space) ? 1 : 0;
        ups += Keyboard::GetKeyUp(KeyCode::Space) ? 1 : 0;
    }
};

class KeyboardTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // Key state is static and would otherwise carry over into the next test.
        Keyboard::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(KeyboardTest, PressHoldAndReleaseAcrossFrames) {
    auto* probe = GameObject::Create("probe")->AddComponent<KeyProbe>();
    Step();  // Start runs first
    Keyboard::Press(KeyCode::Space);
    // All three frames count as held, but only one as down.
    Step(3);
    Keyboard::Release(KeyCode::Space);
    Step(2);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->helds, 3);
    EXPECT_EQ(probe->ups, 1);

    Keyboard::Tap(KeyCode::Space);
    Step(3);
    // One tap adds one to each count: down 1 to 2, held 3 to 4, up 1 to 2.
    EXPECT_EQ(probe->downs, 2);
    EXPECT_EQ(probe->helds, 4);
    EXPECT_EQ(probe->ups, 2);
    EXPECT_FALSE(Keyboard::GetKeyDown(KeyCode::UpArrow));
}

}  // namespace
