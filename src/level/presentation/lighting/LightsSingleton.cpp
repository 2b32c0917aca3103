/*
 * Keeps two parallel vectors, where entry i of FakeLightsPos is the position light i had when it
 * registered. Registering and unregistering change both together, so an index found in one holds
 * in the other.
 */
#include "level/presentation/lighting/LightsSingleton.h"

#include <algorithm>

#include "level/presentation/lighting/FakeLight.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Lighting {

LightsSingleton& LightsSingleton::Instance() {
    static LightsSingleton instance;
    return instance;
}

void LightsSingleton::RegisterFakeLight(FakeLight* fakeLight) {
    if (fakeLight == nullptr) return;
    FakeLights.emplace_back(fakeLight);
    FakeLightsPos.push_back(fakeLight->GetTransform()->Position());
}

void LightsSingleton::UnregisterFakeLight(FakeLight* fakeLight) {
    auto it = std::find(FakeLights.begin(), FakeLights.end(), Platform::ObjectRef<FakeLight>(fakeLight));
    if (it == FakeLights.end()) return;
    // The position goes first, because its index is computed from it, which erasing from
    // FakeLights would invalidate.
    FakeLightsPos.erase(FakeLightsPos.begin() + (it - FakeLights.begin()));
    FakeLights.erase(it);
}

void LightsSingleton::RegisterAmbientLight(Platform::Color32 color) { AmbientLight = color; }

void LightsSingleton::Clear() {
    FakeLights.clear();
    FakeLightsPos.clear();
    AmbientLight = Platform::Color();
}

}  // namespace Corvane::Gameplay::Lighting
