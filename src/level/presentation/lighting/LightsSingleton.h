#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Lighting {

class FakeLight;

// The registry of fake lights with the positions they registered at, and the scene's ambient colour.
// Made on first use and kept for the run.
class LightsSingleton {
public:
    std::vector<Platform::ObjectRef<FakeLight>> FakeLights;
    std::vector<Platform::Vector3> FakeLightsPos;
    Platform::Color AmbientLight;

    static LightsSingleton& Instance();

    void RegisterFakeLight(FakeLight* fakeLight);
    void UnregisterFakeLight(FakeLight* fakeLight);
    void RegisterAmbientLight(Platform::Color32 color);
    // Empties the registry (tests, and a run that starts over).
    void Clear();
};

}  // namespace Corvane::Gameplay::Lighting
