#include "tutorial/first_level/InitialTutorialPlayerHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Corvane::Tutorials {

InitialTutorialPlayerHandler* InitialTutorialPlayerHandler::StandIn() {
    if (_active) return _standIn.Get();
    Players::PlayerHandler* real = Players::PlayerHandler::Instance();
    _original = real;
    auto* object = Platform::GameObject::Create("InitialTutorialPlayerHandler");
    Platform::Object::DontDestroyOnLoad(object);
    // Its creation makes it the current handler.
    auto* standIn = object->AddComponent<InitialTutorialPlayerHandler>();
    Players::PlayerHandler::SetInstance(standIn);
    // The tutorial speaks for the real player to the server.
    if (real != nullptr && real->Player && standIn->Player) standIn->Player->Id = real->Player->Id;
    _standIn = standIn;
    _active = true;
    return standIn;
}

void InitialTutorialPlayerHandler::Restore() {
    if (!_active) return;
    _active = false;
    if (InitialTutorialPlayerHandler* standIn = _standIn.Get()) Platform::Object::Destroy(standIn->GetGameObject());
    _standIn.Reset();
    Players::PlayerHandler::SetInstance(_original.Get());
    _original.Reset();
}

}  // namespace Corvane::Tutorials
