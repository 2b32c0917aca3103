#include "social/friends/FriendsScreenLayout.h"

#include "social/SocialScreenTemplate.h"

namespace Corvane::Social {

FriendsPanel* FriendsScreenLayout::Build(Platform::Transform* parent) {
    Platform::GameObject* screen = SocialScreenTemplate::Place(Template, parent);
    return screen != nullptr ? screen->GetComponent<FriendsPanel>() : nullptr;
}

}  // namespace Corvane::Social
