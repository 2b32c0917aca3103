#include "game/SocialScreens.h"

#include <string_view>

#include "game/ChildObject.h"
#include "game/GuildScreenLayout.h"
#include "game/LairNavigationEntry.h"
#include "game/LairNewsPoll.h"
#include "game/SceneTree.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "social/MailBoxNotification.h"
#include "social/SocialHubPanel.h"
#include "social/mail/MailBoxPanel.h"
#include "social/mail/MailBoxScreenLayout.h"
#include "social/friends/FriendsScreenLayout.h"
#include "social/notifications/NotificationGuildPlayerInvite.h"
#include "social/notifications/NotificationIconGuildMenu.h"
#include "social/notifications/NotificationIconMenu.h"
#include "ui/UIConditionalButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tutorial/engine/TutorialType.h"
#include "tutorial/lair/GuildRaidTutorialReferences.h"
#include "tutorial/lair/GuildTutorialReferences.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "ui/CVUISceneStateButton.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;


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
    GameObject* badge = ChildObject(button, "FriendsBadge");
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
    GameObject* badge = ChildObject(button, "GuildBadge");
    badge->SetActive(false);
    auto* icon = badge->AddComponent<Notifications::NotificationIconGuildMenu>();
    icon->Notification.RelatedMenu = Notifications::Menu::Guild;
    icon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
    icon->ConditionalButton = lock;
    badge->SetActive(true);
}

// The mailbox badge on a button: the count of new messages, shown while there are any.
void MailBadge(GameObject* button) {
    GameObject* badge = ChildObject(button, "MailBadge");
    badge->SetActive(false);
    GameObject* holder = ChildObject(badge, "MailBadgeHolder");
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

// A button whose screen a tutorial teaches: while that tutorial has not been played its press runs
// the tutorial instead of opening the screen, as the lair's scene-state buttons do.
void OpensSubstateOrTutorial(GameObject* button, UI::CVUIState* parent, UI::CVUIPanelType type, Tutorials::TutorialType tutorial) {
    button->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = button->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<UI::CVUIState> weak(parent);
    enhanced->onClick.Subscribe([weak, type, tutorial] {
        const int kind = static_cast<int>(tutorial);
        if (UI::CVUISceneStateButton::TutorialPlayed && !UI::CVUISceneStateButton::TutorialPlayed(kind)) {
            if (UI::CVUISceneStateButton::RunTutorial) UI::CVUISceneStateButton::RunTutorial(kind);
            return;
        }
        if (auto* state = weak.Get()) state->OpenSubstate(type);
    });
}

// The schematics the guild's fragment request chooses from are the lair's recipes, laid out again
// under the social hub: a schematics screen whose parent state is the hub asks the guild for the chosen
// piece's fragments instead of crafting it, and comes back to the guild screen once the guild took it.
void AddGuildSchematics(GameObject* lair, UI::CVUIState* social) {
    GameObject* recipes = FindInTree(lair, UI::ToString(UI::CVUIPanelType::LairCraftRecipes));
    auto* recipesState = recipes != nullptr ? recipes->GetComponent<UI::CVUIState>() : nullptr;
    if (recipesState == nullptr || recipes->GetComponent<Lair::Items::SchematicsPanel>() == nullptr) {
        Platform::Debug::Log("the lair holds no recipes: the guild's fragment request has no schematics to choose from");
        return;
    }
    GameObject* copy = Platform::Object::Instantiate(recipes, &social->GetGameObject()->GetTransform());
    copy->SetActive(false);
    copy->SetName("GuildSchematics");
    auto* state = copy->GetComponent<UI::CVUIState>();
    auto* panel = copy->GetComponent<Lair::Items::SchematicsPanel>();
    panel->ParentState = social;
    social->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

}  // namespace

void SocialScreens::BuildInLair(UI::CVUIState* lairRoot, Platform::GameObject* navigationBar) {
    if (lairRoot == nullptr) return;
    GameObject* root = lairRoot->GetGameObject();
    if (root->GetComponent<LairNewsPoll>() == nullptr) root->AddComponent<LairNewsPoll>();

    GameObject* guild = nullptr;
    GameObject* create = nullptr;
    UI::CVUIState* social = Substate(lairRoot, UI::CVUIPanelType::LairSocial, [lairRoot, &guild, &create](GameObject* go) {
        auto* hub = go->AddComponent<Social::SocialHubPanel>();
        guild = ChildObject(go, "GuildButton");
        hub->GuildButton = guild->AddComponent<Platform::UI::Widget>();
        GuildBadge(guild);
        create = ChildObject(go, "CreateGuildButton");
        hub->CreateGuildButton = create->AddComponent<Platform::UI::Widget>();
        GameObject* friendsButton = ChildObject(go, "FriendsButton");
        OpensSubstate(friendsButton, lairRoot, UI::CVUIPanelType::LairFriends);
        FriendsBadge(friendsButton);
        GameObject* mailButton = ChildObject(go, "MailBoxButton");
        OpensSubstateOrTutorial(mailButton, lairRoot, UI::CVUIPanelType::LairMailBox, Tutorials::TutorialType::Mail);
        MailBadge(mailButton);
        return hub;
    });
    Substate(lairRoot, UI::CVUIPanelType::LairFriends, [](GameObject* go) { return Social::FriendsScreenLayout::Build(go); });
    UI::CVUIState* mailbox =
        Substate(lairRoot, UI::CVUIPanelType::LairMailBox, [](GameObject* go) { return Social::MailBoxScreenLayout::Build(go); });
    // What the mailbox tutorial lifts: the mailbox, the hub's button that opens it and its collect button.
    GameObject* mailTutorial = ChildObject(root, "MailboxTutorialReferences");
    auto* mailReferences = mailTutorial->AddComponent<Tutorials::MailboxTutorialReferences>();
    mailReferences->MailboxPanel = mailbox->GetGameObject();
    if (Platform::Transform* button = social->GetGameObject()->GetTransform().Find("MailBoxButton")) mailReferences->MailboxButton = button->GetGameObject();
    if (auto* mailPanel = mailbox->GetGameObject()->GetComponent<Social::MailBoxPanel>(); mailPanel != nullptr && mailPanel->CollectButton.Get() != nullptr) {
        mailReferences->MailboxCollectButton = mailPanel->CollectButton.Get()->GetGameObject();
    }
    // The hub is its own first substate, so that entering it shows the hub alone; the guild screen and
    // the guild's own schematics open over it.
    social->SubStateList.push_back(UI::CVUIStateTransition{social, 0.0f, false});
    OpensSubstate(guild, social, UI::CVUIPanelType::LairSocialGuild);
    Substate(social, UI::CVUIPanelType::LairSocialGuild, [social, lairRoot](GameObject* go) {
        auto* screen = GuildScreenLayout::Build(go);
        screen->HubState = social;
        // The fragment request leads to the guild's schematics, and the way back shows the hub alone.
        OpensSubstate(FindInTree(go, "RequestFragmentButton"), social, UI::CVUIPanelType::LairCraftRecipes);
        OpensSubstate(FindInTree(go, "GuildBackButton"), social, UI::CVUIPanelType::LairSocial);
        OpensSubstate(FindInTree(go, "GuildRaidButton"), lairRoot, UI::CVUIPanelType::LairGuildRaidWorldMap);
        // What the guild raid tutorial lifts: the ranking and the raid's buttons (the screen shows no
        // donation tickets of its own).
        auto* raidReferences = ChildObject(go, "GuildRaidTutorialReferences")->AddComponent<Tutorials::GuildRaidTutorialReferences>();
        raidReferences->RankingButton = FindInTree(go, "GuildRankingButton");
        raidReferences->GuildRaidButton = FindInTree(go, "GuildRaidButton");
        return screen;
    });
    AddGuildSchematics(root, social);
    // A player in no guild looks for one first, and founds one from the search.
    OpensSubstate(create, social, UI::CVUIPanelType::LairSocialFindGuild);
    Substate(social, UI::CVUIPanelType::LairSocialFindGuild, [social](GameObject* go) {
        auto* screen = GuildScreenLayout::BuildSearch(go);
        OpensSubstate(FindInTree(go, "GuildCreateOpenButton"), social, UI::CVUIPanelType::LairSocialCreateGuild);
        OpensSubstate(FindInTree(go, "GuildSearchBackButton"), social, UI::CVUIPanelType::LairSocial);
        return screen;
    });
    Substate(social, UI::CVUIPanelType::LairSocialCreateGuild, [social](GameObject* go) {
        auto* screen = GuildScreenLayout::BuildCreate(go);
        screen->HubState = social;
        OpensSubstate(FindInTree(go, "CreateGuildBackButton"), social, UI::CVUIPanelType::LairSocialFindGuild);
        return screen;
    });

    if (navigationBar == nullptr) return;
    GameObject* entry = LairNavigationEntry::Make(lairRoot, navigationBar, "SocialButton", UI::CVUIPanelType::LairSocial);
    FriendsBadge(entry);
    entry->SetActive(true);
    // The guild tutorial's way to the guilds is the lair's social entry, under which the guild screens open.
    ChildObject(root, "GuildTutorialReferences")->AddComponent<Tutorials::GuildTutorialReferences>()->GuildButton = entry;
}

}  // namespace Corvane::Game
