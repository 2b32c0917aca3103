/*
 * Enables the touch layers whose name matches exactly; an unknown name leaves every layer
 * disabled.
 */
#include "ui/CameraLayerHandler.h"

#include "platform/input/TouchLayer.h"

namespace Corvane::UI {

void CameraLayerHandler::ActivateLayer(std::string_view layerName) {
    for (Platform::TouchLayer* layer : Platform::TouchLayer::Layers()) layer->Enabled = layer->Name == layerName;
}

}  // namespace Corvane::UI
