#include "platform/render/MeshRendererTemplateType.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/render/MeshRenderer.h"

namespace Platform {

void MeshRendererTemplateType::Register() { ComponentTypeRegistry::Register<MeshRenderer>("MeshRenderer"); }

}  // namespace Platform
