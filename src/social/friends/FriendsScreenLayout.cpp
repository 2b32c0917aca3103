#include "social/friends/FriendsScreenLayout.h"

#include <string>

#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Social {

FriendsPanel* FriendsScreenLayout::Build(Platform::Transform* parent) {
    auto loaded = Platform::SceneTemplate::Load(Folder, Template);
    if (!loaded.Asset) {
        Platform::Debug::LogError("the friends screen: " + loaded.Error);
        return nullptr;
    }
    Platform::GameObject* screen = loaded.Asset->Instantiate(parent);
    screen->SetName(Template);
    return screen->GetComponent<FriendsPanel>();
}

}  // namespace Corvane::Social
