#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {

// Gives the touches to one camera: the touch layer of that name is enabled and every other disabled,
// so a popup over the world map or the boss selection takes the touches away from the scene camera.
// Callers pass "GUICamera" while such a popup is up and give the scene's camera back when it goes.
class CameraLayerHandler : public Platform::Component {
public:
    static constexpr std::string_view GuiLayer = "GUICamera";
    static constexpr std::string_view MapLayer = "Map-Camera";
    static constexpr std::string_view CharacterSelectionLayer = "_Char-Selection-Camera";

    static CameraLayerHandler* Instance() { return _instance.Get(); }

    void Awake() override { _instance = Platform::ObjectRef<CameraLayerHandler>(this); }
    void ActivateLayer(std::string_view layerName);

private:
    static inline Platform::ObjectRef<CameraLayerHandler> _instance;
};

}  // namespace Corvane::UI
