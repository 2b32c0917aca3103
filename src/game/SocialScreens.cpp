#include "game/SocialScreens.h"

#include "game/GuildScreenLayout.h"
#include "game/LairNavigationEntry.h"
#include "game/LairNewsPoll.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "social/MailBoxNotification.h"
#include "social/SocialHubPanel.h"
#include "social/mail/MailBoxScreenLayout.h"
#include "social/friends/FriendsScreenLayout.h"
#include "social/notifications/NotificationGuildPlayerInvite.h"
#include "social/notifications/NotificationIconGuildMenu.h"
#include "social/notifications/NotificationIconMenu.h"
#include "ui/UIConditionalButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// A substate of `parent`, inactive until entered, whose panel `makePanel` adds.
template <class MakePanel>
UI::CVUIState* Substate(UI::CVUIState* parent, UI::CVUIPanelType type, MakePanel makePanel) {
    GameObject* go = GameObject::Create(UI::ToString(type));
    go->SetActive(false);
    go->GetTransform().SetParent(&parent->GetGameObject()->GetTransform());
    auto* state = go->AddComponent<UI::CVUIState>();
    state->Type = type;
    state->Panel = makePanel(go);
    parent->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
    return state;
}

// The Friends badge on a button: lit while a stored badge carries the Friends bit.
void FriendsBadge(GameObject* button) {
    GameObject* badge = Child(button, "FriendsBadge");
    badge->SetActive(false);
    auto* icon = badge->AddComponent<Notifications::NotificationIconMenu>();
    icon->Notification.RelatedMenu = Notifications::Menu::Friends;
    icon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
    badge->SetActive(true);
}

// The guild badge on the hub's guild button: lit while a stored badge carries the Guild bit (a
// fragment request due, for one) or, for the guild's leaders, while players wait to join. Its
// conditional button is the guild button's own lock, the guild tutorial.
void GuildBadge(GameObject* button) {
    auto* lock = button->AddComponent<UI::UIConditionalButton>();
    lock->Condition = Notifications::NotificationGuildPlayerInvite::GuildTutorial;
    GameObject* badge = Child(button, "GuildBadge");
    badge->SetActive(false);
    auto* icon = badge->AddComponent<Notifications::NotificationIconGuildMenu>();
    icon->Notification.RelatedMenu = Notifications::Menu::Guild;
    icon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
    icon->ConditionalButton = lock;
    badge->SetActive(true);
}

// The mailbox badge on a button: the count of new messages, shown while there are any.
void MailBadge(GameObject* button) {
    GameObject* badge = Child(button, "MailBadge");
    badge->SetActive(false);
    GameObject* holder = Child(badge, "MailBadgeHolder");
    auto* notification = badge->AddComponent<Social::MailBoxNotification>();
    notification->MailNotificationHolder = holder;
    notification->MailLabel = holder->AddComponent<Platform::UI::Label>();
    badge->SetActive(true);
}

// A button that opens `type` among the substates of `parent` when tapped.
void OpensSubstate(GameObject* button, UI::CVUIState* parent, UI::CVUIPanelType type) {
    button->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = button->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<UI::CVUIState> weak(parent);
    enhanced->onClick.Subscribe([weak, type] {
        if (auto* state = weak.Get()) state->OpenSubstate(type);
    });
}

}  // namespace

void SocialScreens::BuildInLair(UI::CVUIState* lairRoot, Platform::GameObject* navigationBar) {
    if (lairRoot == nullptr) return;
    GameObject* root = lairRoot->GetGameObject();
    if (root->GetComponent<LairNewsPoll>() == nullptr) root->AddComponent<LairNewsPoll>();

    Substate(lairRoot, UI::CVUIPanelType::LairSocial, [lairRoot](GameObject* go) {
        auto* hub = go->AddComponent<Social::SocialHubPanel>();
        GameObject* guild = Child(go, "GuildButton");
        hub->GuildButton = guild->AddComponent<Platform::UI::Widget>();
        OpensSubstate(guild, lairRoot, UI::CVUIPanelType::LairSocialGuild);
        GuildBadge(guild);
        GameObject* create = Child(go, "CreateGuildButton");
        hub->CreateGuildButton = create->AddComponent<Platform::UI::Widget>();
        create->AddComponent<Platform::UI::TouchArea>();
        GameObject* friendsButton = Child(go, "FriendsButton");
        OpensSubstate(friendsButton, lairRoot, UI::CVUIPanelType::LairFriends);
        FriendsBadge(friendsButton);
        GameObject* mailButton = Child(go, "MailBoxButton");
        OpensSubstate(mailButton, lairRoot, UI::CVUIPanelType::LairMailBox);
        MailBadge(mailButton);
        return hub;
    });
    Substate(lairRoot, UI::CVUIPanelType::LairFriends, [](GameObject* go) { return Social::FriendsScreenLayout::Build(go); });
    Substate(lairRoot, UI::CVUIPanelType::LairMailBox, [](GameObject* go) { return Social::MailBoxScreenLayout::Build(go); });
    Substate(lairRoot, UI::CVUIPanelType::LairSocialGuild, [](GameObject* go) { return GuildScreenLayout::Build(go); });

    if (navigationBar == nullptr) return;
    GameObject* entry = LairNavigationEntry::Make(lairRoot, navigationBar, "SocialButton", UI::CVUIPanelType::LairSocial);
    FriendsBadge(entry);
    entry->SetActive(true);
}

}  // namespace Corvane::Game
