/*
 * Fills in what a scene lacks when it is entered directly. Awake looks for a UI state machine and
 * a player handler and copies a template only for the one not found, while Start connects the
 * dialogue camera and applies frame rate and quality.
 */
#include "app/starters/StarterPreLoad.h"

#include "app/Global.h"
#include "app/PreloadSceneStarter.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "player/handler/PlayerHandler.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::App {

void StarterPreLoad::Awake() {
    PreloadSceneStarter::InitTweenLibrary();
    Platform::Time::timeScale = 1.0f;
    // Templates are kept inactive; their copies come alive.
    auto instantiate = [](const Platform::GameObject* original) -> Platform::GameObject* {
        // An unset template is no error: nothing is made and the caller gets null.
        if (original == nullptr) return nullptr;
        Platform::GameObject* copy = Platform::Object::Instantiate(original);
        if (copy != nullptr) copy->SetActive(true);
        return copy;
    };
    if (Platform::Object::FindObjectOfType<UI::CVUIStateMachine>() == nullptr) instantiate(GuiStateMachineTemplate.Get());
    // Searching first means a handler that is already present is kept, not doubled.
    if (Platform::Object::FindObjectOfType<Players::PlayerHandler>() == nullptr) {
        // The template's handler copies as a fresh one; a template without one still gives the copy one.
        Platform::GameObject* copy = instantiate(PlayerTemplate.Get());
        if (copy != nullptr && copy->GetComponent<Players::PlayerHandler>() == nullptr) {
            copy->AddComponent<Players::PlayerHandler>();
        }
    }
}

void StarterPreLoad::Start() {
    if (auto* dialogue = Followers::Dialogue::DialogueFollowerHandler::Instance()) {
        dialogue->DialogueSetup(Platform::Camera::Main());
    }
    Platform::Time::targetFrameRate = 60;
    SetupQuality();
}

// The choice goes into a global value, so it outlasts this object until something else writes it.
void StarterPreLoad::SetupQuality() { Global::GraphicsQuality = GraphicsQuality; }

}  // namespace Corvane::App
