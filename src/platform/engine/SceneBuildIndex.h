#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform {

// The build index of the scenes built into the application, by name; a scene loaded from content or
// a bundle has none (-1). The game lists its built-in scenes at start-up; this headless game builds
// every scene from its content, so it lists none.
class SceneBuildIndex {
public:
    static void Set(std::string sceneName, int index) { Indices()[std::move(sceneName)] = index; }
    static int Of(std::string_view sceneName) {
        const auto it = Indices().find(std::string(sceneName));
        return it != Indices().end() ? it->second : -1;
    }
    // The active scene's index.
    static int OfActiveScene();
    static void Clear() { Indices().clear(); }

private:
    static std::unordered_map<std::string, int>& Indices() {
        static std::unordered_map<std::string, int> indices;
        return indices;
    }
};

}  // namespace Platform
