// Objects kept only at the graphics qualities they name.

#include <gtest/gtest.h>

#include "app/Global.h"
#include "app/device/QualitySwitcher.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using Corvane::Device::QualitySwitcher;
using Corvane::Gameplay::Gfx::GraphicsQuality;

namespace {

// The quality is a global that the test overwrites for every row, so it is put back before the
// engine goes down.
class QualitySwitcherTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        Corvane::Global::GraphicsQuality = saved;
        EngineFixture::TearDown();
    }
    // Initialised when the fixture is constructed, before the test body can change the global.
    GraphicsQuality saved = Corvane::Global::GraphicsQuality;
};

TEST_F(QualitySwitcherTest, AnObjectSurvivesOnlyAtAQualityItNames) {
    struct Row {
        int Quality, Possible;
        // Qualities are bit flags: 1 | 4 is 5, which shares a bit with 1 and 4 but none with 2. At
        // quality 0 the object stays whatever it names, even nothing.
        bool Kept;
    } rows[] = {
        {1, 1 | 4, true}, {1, 2, false}, {4, 1 | 4, true}, {2, 1 | 4, false}, {0, 2, true}, {0, 0, true},
    };
    for (const Row& row : rows) {
        Corvane::Global::GraphicsQuality = static_cast<GraphicsQuality>(row.Quality);
        auto* object = Platform::GameObject::Create("Decoration");
        // The flags are set with the scene, before the component wakes: an inactive object holds it.
        object->SetActive(false);
        auto* switcher = object->AddComponent<QualitySwitcher>();
        switcher->PossibleQualities = static_cast<GraphicsQuality>(row.Possible);
        object->SetActive(true);
        Step();
        EXPECT_EQ(Platform::GameObject::Find("Decoration") != nullptr, row.Kept)
            << "quality " << row.Quality << ", possible " << row.Possible;
        // A kept object would be found by name in the next row and hide a removal there, so it is
        // destroyed and given a frame to go.
        if (auto* left = Platform::GameObject::Find("Decoration")) Platform::Object::Destroy(left);
        Step();
    }
}

}  // namespace
