/*
 * Keeps the builders, the active and kept scenes and at most one pending load in a single static
 * state. LoadScene only notes the name; ProcessPendingLoad does the work, tearing the old scene
 * down before it builds the next. The loading flag keeps a load from starting inside another.
 */
#include "platform/engine/SceneManager.h"

#include <map>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/LogSink.h"

namespace Platform {
namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept;
    std::optional<std::string> pending;
    bool loading = false;
    int nextHandle = 1;
};

SceneState& S() {
    static SceneState state;
    return state;
}
}  // namespace

// Destroys a scene's objects with their callbacks; whatever callbacks keep creating there is
// deleted without them after a few rounds.
static void Unload(Scene& scene, std::vector<Transform*>& roots) {
    // Destroying one root can take others with it or change roots, so each round works from a copy
    // of the ids and looks every object up again; one already gone is skipped.
    for (int round = 0; round < 8 && !roots.empty(); ++round) {
        std::vector<int> ids;
        ids.reserve(roots.size());
        for (Transform* t : roots) ids.push_back(t->GetGameObject()->GetInstanceID());
        for (int id : ids) {
            if (auto* go = EngineCore::FindAs<GameObject>(id)) EngineCore::DestroyNow(go);
        }
    }
    while (!roots.empty()) EngineCore::DeleteSilently(roots.back()->GetGameObject());
    (void)scene;
}

void SceneManager::RegisterSceneBuilder(std::string name, Builder builder) {
    S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasSceneBuilder(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

bool SceneManager::LoadScene(std::string_view name) {
    auto& s = S();
    if (s.builders.find(name) == s.builders.end()) {
        Debug::LogError("LoadScene: no scene named '" + std::string(name) + "'");
        return false;
    }
    // A later request overwrites an earlier one that has not started, so only the last name asked
    // for is loaded.
    s.pending = std::string(name);
    if (!Engine::InFrame()) ProcessPendingLoad();
    return true;
}

bool SceneManager::IsLoadPending() { return S().pending.has_value(); }

bool SceneManager::IsChangingScene() { return S().loading; }

void SceneManager::ProcessPendingLoad() {
    auto& s = S();
    if (s.loading) return;  // the running load picks it up when it is done
    while (s.pending) {
        // Moving the string out leaves the optional engaged, so it is reset as well. A name found
        // in pending after this was asked for during the load, and the loop takes it next.
        const std::string name = std::move(*s.pending);
        s.pending.reset();
        auto it = s.builders.find(name);
        if (it == s.builders.end()) continue;
        const Builder builder = it->second;  // a callback may replace the registration
        s.loading = true;

        if (s.active) {
            Scene& old = *s.active;
            // The old scene stays active while its callbacks run, so GetActiveScene still returns
            // it there.
            Unload(old, old.roots_);
            SceneUnloaded.Raise(old);
            // Handlers of SceneUnloaded may have put new objects into the old scene; they are
            // destroyed before it is freed.
            Unload(old, old.roots_);
            s.active.reset();
        }
        // Plain new, since the private constructor is out of reach of std::make_unique.
        s.active.reset(new Scene(name, s.nextHandle++));
        Scene& fresh = *s.active;
        const std::size_t awakeBase = EngineCore::BeginAwakeBatch();
        // A builder that throws a std::exception does not stop the load: what it made so far
        // stays, the awake batch is still closed and SceneLoaded is still raised.
        try {
            builder(fresh);
        } catch (const std::exception& e) {
            Debug::LogError("LoadScene: building '" + name + "' failed: " + e.what());
        }
        EngineCore::EndAwakeBatch(awakeBase);
        s.loading = false;
        SceneLoaded.Raise(fresh);
    }
}

Scene& SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active) s.active.reset(new Scene("Untitled", s.nextHandle++));
    return *s.active;
}

Scene& SceneManager::KeptScene() {
    auto& s = S();
    if (!s.kept) s.kept.reset(new Scene("DontDestroyOnLoad", s.nextHandle++));
    return *s.kept;
}

std::size_t SceneManager::SceneCount() {
    // Makes sure there is an active scene, so that the count of at least 1 holds.
    GetActiveScene();
    return S().kept ? 2 : 1;
}

Scene* SceneManager::GetSceneAt(std::size_t index) {
    if (index == 0) return &GetActiveScene();
    if (index == 1) return S().kept.get();
    return nullptr;
}

void SceneManager::Reset() {
    auto& s = S();
    s.loading = true;  // loads asked for by dying components are dropped
    // Callbacks in one scene may create objects in the other, so both are emptied in turn several
    // times.
    for (int round = 0; round < 4; ++round) {
        if (s.active) Unload(*s.active, s.active->roots_);
        if (s.kept) Unload(*s.kept, s.kept->roots_);
    }
    s.active.reset();
    s.kept.reset();
    // nextHandle is not set back, so handles stay unique across a reset.
    s.pending.reset();
    s.builders.clear();
    s.loading = false;
    SceneLoaded.Clear();
    SceneUnloaded.Clear();
}

}  // namespace Platform
