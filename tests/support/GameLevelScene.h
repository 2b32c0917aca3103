#pragma once

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/ContentBundles.h"

namespace TestSupport {

// The level scene as the game builds it (its display, panels and popups from the content), with the
// boot scene's holder, kept across loads, holding the shipped content.
inline void UseTheGamesLevelScene() {
    using namespace Corvane;
    Game::GameScenes::Register();
    auto* holderObject = Platform::GameObject::Create("Holder");
    Platform::Object::DontDestroyOnLoad(holderObject);
    Util::Alias::Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(holderObject->AddComponent<Utils::ConfigAssetHolder>());
    ASSERT_TRUE(LoadShippedContent(Util::Alias::Holder.Get()));
}

}  // namespace TestSupport
