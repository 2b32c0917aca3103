/*
 * Loads a screen's template from the lair folder by name, places an instance under the parent and
 * gives it the template's plain name, so that it can be found by that name.
 */
#include "ui/LairScreenTemplate.h"

#include <string>

#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"

namespace Corvane::UI {

Platform::GameObject* LairScreenTemplate::Place(const char* name, Platform::Transform* parent) {
    auto loaded = Platform::SceneTemplate::Load(Folder, name);
    if (!loaded.Asset) {
        Platform::Debug::LogError("the lair's screen " + std::string(name) + ": " + loaded.Error);
        return nullptr;
    }
    Platform::GameObject* screen = loaded.Asset->Instantiate(parent);
    screen->SetName(name);
    return screen;
}

}  // namespace Corvane::UI
