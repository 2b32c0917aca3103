/*
 * Hides the obstacle markers, then configures logging and sets up the level manager with the level
 * it already names as current, so CurrentLevel has to be chosen before Start runs.
 */
#include "app/starters/GameInitialization.h"

#include "core/util/LoggingConfiguration.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Renderer.h"

namespace Corvane::App {

void GameInitialization::Start() {
    HideObstacles();
    Corvane::Util::Logging::LoggingConfiguration::ConfigureAllLogging();
    Level::LevelManager::Setup(Level::LevelManager::CurrentLevel);
}

void GameInitialization::HideObstacles() {
    const int walking = Platform::LayerMask::NameToLayer(WalkingObstacleLayer);
    const int projectile = Platform::LayerMask::NameToLayer(ProjectileObstacleLayer);
    for (Platform::GameObject* go : Platform::Object::FindObjectsOfType<Platform::GameObject>()) {
        // A negative index counts as an unknown layer and matches nothing.
        if (walking >= 0 && go->Layer() == walking) {
            go->SetActive(false);
        } else if (projectile >= 0 && go->Layer() == projectile) {
            // An object on this layer without a renderer is left as it is.
            if (auto* renderer = go->GetComponent<Platform::Renderer>()) renderer->SetEnabled(false);
        }
    }
}

}  // namespace Corvane::App
