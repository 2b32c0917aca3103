/*
 * Places the friends screen's template under a parent and returns its FriendsPanel, or null when
 * either is missing.
 */
#include "social/friends/FriendsScreenLayout.h"

#include "ui/LairScreenTemplate.h"

namespace Corvane::Social {

FriendsPanel* FriendsScreenLayout::Build(Platform::Transform* parent) {
    Platform::GameObject* screen = UI::LairScreenTemplate::Place(Template, parent);
    return screen != nullptr ? screen->GetComponent<FriendsPanel>() : nullptr;
}

}  // namespace Corvane::Social
