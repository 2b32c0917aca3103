#pragma once

#include <memory>
#include <string>

#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace TestSupport {

// The mode's shop as the game ships it: part of the mode lair's interface, which a test makes whole
// (the shop lies over the lair's states, inactive until the lair's shop button opens it). Keeps the
// template alive for as long as the test holds it; none when the template does not load.
struct ShippedModeShop {
    std::shared_ptr<Platform::SceneTemplate> Template;
    Platform::GameObject* Interface = nullptr;
    Platform::GameObject* Shop = nullptr;
    std::string Error;

    static ShippedModeShop Make() {
        ShippedModeShop made;
        auto loaded = Platform::SceneTemplate::Load("scenes/multiplayerlair", "UIStateHolder");
        if (!loaded) {
            made.Error = loaded.Error;
            return made;
        }
        made.Template = loaded.Asset;
        made.Interface = made.Template->Instantiate();
        Platform::Transform* shop = made.Interface->GetTransform().Find("MultiplayerShopPanel");
        made.Shop = shop != nullptr ? shop->GetGameObject() : nullptr;
        if (made.Shop == nullptr) made.Error = "the mode lair's interface holds no shop";
        return made;
    }
};

}  // namespace TestSupport
