/*
 * Registers the avatar element's component type under a fixed name, with one setter for each
 * linked field.
 */
#include "player/model/PlayerTemplateTypes.h"

#include <functional>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/model/AvatarComponent.h"

namespace Corvane::Players {

namespace {

// Turns a pointer to a field into a setter that finds the component on the linked object. C is
// deduced from the field, so the lookup matches the field's declared type.
template <class T, class C>
std::function<void(T&, Platform::Transform&)> Ref(Platform::ObjectRef<C> T::* member) {
    return [member](T& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

}  // namespace

void PlayerTemplateTypes::Register() {
    Platform::ComponentTypeRegistry::Register<AvatarComponent>("AvatarComponent")
        .Link("AvatarTexture", Ref(&AvatarComponent::AvatarTexture))
        .Link("FrameTexture", Ref(&AvatarComponent::FrameTexture))
        .Link("FrameSprite", Ref(&AvatarComponent::FrameSprite));
}

}  // namespace Corvane::Players
