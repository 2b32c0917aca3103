#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "screens/lair/NavigationBarButton.h"
#include "social/notifications/NotificationIconMenu.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUISubStateButton.h"
#include "ui/UIButtonEnhanced.h"

namespace TestSupport {

// The lair's ways to its social, achievements and news screens as the shipped lair lays them out
// (its interface holder's navigation bar and news button), for the tests that stand up a lair of
// their own states: a tap opens the entry's substate of the lair's root state. The shipped lair's own
// are pinned by the whole-game tests of the shipped lair.
class LairNavigationEntries {
public:
    static Platform::GameObject* Entry(Corvane::UI::CVUIState* lairRoot, Platform::GameObject* bar, const char* name,
                                       Corvane::UI::CVUIPanelType type) {
        Platform::GameObject* entry = Platform::GameObject::Create(name);
        entry->GetTransform().SetParent(&bar->GetTransform());
        entry->SetActive(false);
        auto* button = entry->AddComponent<Corvane::Lair::NavigationBarButton>();
        button->StateType = type;
        button->ParentState = lairRoot;
        entry->AddComponent<Platform::UI::TouchArea>();
        auto* enhanced = entry->AddComponent<Corvane::UI::UIButtonEnhanced>();
        Platform::ObjectRef<Corvane::Lair::NavigationBarButton> weak(button);
        enhanced->onClick.Subscribe([weak] {
            if (auto* tapped = weak.Get()) tapped->OnButtonClicked();
        });
        return entry;
    }
    // The social entry ("SocialButton"), under the Friends badge.
    static Platform::GameObject* Social(Corvane::UI::CVUIState* lairRoot, Platform::GameObject* bar) {
        Platform::GameObject* entry = Entry(lairRoot, bar, "SocialButton", Corvane::UI::CVUIPanelType::LairSocial);
        Platform::GameObject* badge = Platform::GameObject::Create("SocialButtonFriendsBadge");
        badge->SetActive(false);
        badge->GetTransform().SetParent(&entry->GetTransform());
        auto* icon = badge->AddComponent<Corvane::Notifications::NotificationIconMenu>();
        icon->Notification.RelatedMenu = Corvane::Notifications::Menu::Friends;
        icon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
        badge->SetActive(true);
        entry->SetActive(true);
        return entry;
    }
    static Platform::GameObject* Achievements(Corvane::UI::CVUIState* lairRoot, Platform::GameObject* bar) {
        Platform::GameObject* entry = Entry(lairRoot, bar, "AchievementsButton", Corvane::UI::CVUIPanelType::LairQuestsAchievements);
        entry->SetActive(true);
        return entry;
    }
    static Platform::GameObject* News(Corvane::UI::CVUIState* lairRoot) {
        Platform::GameObject* button = Platform::GameObject::Create("NewsButton");
        button->GetTransform().SetParent(&lairRoot->GetGameObject()->GetTransform());
        button->AddComponent<Platform::UI::TouchArea>();
        button->AddComponent<Corvane::UI::UIButtonEnhanced>();
        auto* opener = button->AddComponent<Corvane::UI::CVUISubStateButton>();
        opener->StateType = Corvane::UI::CVUIPanelType::LairNews;
        opener->ParentState = lairRoot;
        return button;
    }
};

}  // namespace TestSupport
