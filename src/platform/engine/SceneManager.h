#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/EngineEvent.h"

namespace Platform {

class Scene;

// Scenes by name. A scene's content comes from a registered builder that creates its objects;
// their Awake/OnEnable run once the whole builder has returned, then SceneLoaded is raised and
// their Start comes with the next frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterSceneBuilder(std::string name, Builder builder);
    static bool HasSceneBuilder(std::string_view name);

    // Replaces the active scene: destroys its objects (except those kept with DontDestroyOnLoad)
    // and builds the named one. Asked during a frame, the load happens at the end of that frame,
    // after the destruction of destroyed objects; asked between frames it happens at once.
    // False, with an error logged, for a name without a builder.
    static bool LoadScene(std::string_view name);
    static bool IsLoadPending();
    // True while a load (or a reset) tears the last scene down and builds the next: what is destroyed
    // then goes with its scene, whatever order its objects go in.
    static bool IsChangingScene();

    static Scene& GetActiveScene();
    // Loaded scenes: the active one, and the scene of kept objects once something is kept.
    static std::size_t SceneCount();
    static Scene* GetSceneAt(std::size_t index);

    static inline EngineEvent<Scene&> SceneLoaded;
    static inline EngineEvent<Scene&> SceneUnloaded;

private:
    friend class Engine;
    friend class Object;
    friend class GameObject;

    static Scene& KeptScene();
    static void ProcessPendingLoad();
    static void Reset();
};

}  // namespace Platform
