/*
 * Looks up the active scene's name; asking creates an untitled scene when none is active.
 */
#include "platform/engine/SceneBuildIndex.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Platform {

int SceneBuildIndex::OfActiveScene() { return Of(SceneManager::GetActiveScene().Name()); }

}  // namespace Platform
