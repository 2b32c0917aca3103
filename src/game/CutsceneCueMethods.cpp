/*
 * Turns a method name from a cutscene into a callable that finds the intro component on the target
 * it is given and runs the matching method there.
 */
#include "game/CutsceneCueMethods.h"

#include "platform/engine/GameObject.h"
#include "tutorial/first_level/IngameTutorialIntroManager.h"

namespace Corvane::Game {

namespace {

using Tutorials::IngameTutorialIntroManager;

// The method is a template argument, so each instantiation is a plain function with nothing
// captured.
template <void (IngameTutorialIntroManager::*Operation)()>
void OnTheIntro(Platform::GameObject& target) {
    if (auto* intro = target.GetComponent<IngameTutorialIntroManager>()) (intro->*Operation)();
}

}  // namespace

std::function<void(Platform::GameObject&)> CutsceneCueMethods::Find(std::string_view method) {
    if (method == "IngameTutorialIntroManager.StartSpawning") return &OnTheIntro<&IngameTutorialIntroManager::StartSpawning>;
    if (method == "IngameTutorialIntroManager.RunFirstScene") return &OnTheIntro<&IngameTutorialIntroManager::RunFirstScene>;
    if (method == "IngameTutorialIntroManager.RunSecondScene") return &OnTheIntro<&IngameTutorialIntroManager::RunSecondScene>;
    // Names must match exactly; any other yields an empty function, which the caller must test
    // before calling.
    return nullptr;
}

}  // namespace Corvane::Game
