#include "social/friends/FriendsScreenLayout.h"

#include "app/localization/LocalizeLabel.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TouchArea.h"
#include "social/notifications/NotificationIconFriendRequest.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

namespace {
Platform::GameObject* Child(Platform::GameObject* parent, const char* name) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}
UI::UIButtonEnhanced* Button(Platform::GameObject* parent, const char* name) {
    Platform::GameObject* go = Child(parent, name);
    go->AddComponent<Platform::UI::TouchArea>();
    return go->AddComponent<UI::UIButtonEnhanced>();
}
}  // namespace

FriendsPanel* FriendsScreenLayout::Build(Platform::GameObject* root) {
    auto* panel = root->AddComponent<FriendsPanel>();
    Platform::GameObject* list = Child(root, "FriendsList");
    panel->FriendsListPanel = list->AddComponent<Platform::UI::Panel>();
    panel->FriendsTable = list->AddComponent<Platform::UI::Table>();
    panel->FriendsTable->Sort = Platform::UI::Table::Sorting::Alphabetic;
    Platform::GameObject* bonuses = Child(root, "Bonuses");
    panel->FriendBonusGrid = bonuses->AddComponent<Platform::UI::Grid>();
    panel->FriendBonusGrid->CellHeight = 90.0f;
    panel->FriendBonusScrollview = bonuses->AddComponent<Platform::UI::ScrollView>();
    panel->LoadingHandler = UI::CVUILoadingHandler::AddTo(*Child(root, "Loading"));
    panel->FriendXPBonusLabel = Child(root, "XPBonus")->AddComponent<Platform::UI::Label>();
    panel->FriendGoldBonusLabel = Child(root, "GoldBonus")->AddComponent<Platform::UI::Label>();
    Platform::GameObject* regular = Child(root, "RegularButtons");
    panel->RegularButtonHolder = regular->AddComponent<Platform::UI::Widget>();
    panel->AddFriendsButton = Button(regular, "AddFriends");
    panel->RemoveFriendsButton = Button(regular, "RemoveFriends");
    Platform::GameObject* removal = Child(root, "RemoveButtons");
    panel->RemoveButtonHolder = removal->AddComponent<Platform::UI::Widget>();
    panel->ConfirmRemoveFriendsButton = Button(removal, "ConfirmRemove");
    UI::UIButtonEnhanced* cancel = Button(removal, "CancelRemove");
    Platform::ObjectRef<FriendsPanel> weak(panel);
    const auto bind = [&weak](UI::UIButtonEnhanced* button, void (FriendsPanel::*action)()) {
        button->onClick.Subscribe([weak, action] {
            if (FriendsPanel* p = weak.Get()) (p->*action)();
        });
    };
    bind(panel->AddFriendsButton.Get(), &FriendsPanel::AddFriend);
    bind(panel->RemoveFriendsButton.Get(), &FriendsPanel::RemoveFriends);
    bind(panel->ConfirmRemoveFriendsButton.Get(), &FriendsPanel::ConfirmRemoveFriends);
    bind(cancel, &FriendsPanel::CancelRemoveFriends);
    panel->Banner = Child(root, "Banner")->AddComponent<Platform::UI::Sprite>();
    panel->BannerMinSize = 100;

    Platform::GameObject* entry = Child(root, "FriendItem");
    entry->SetActive(false);
    entry->AddComponent<Platform::UI::TouchArea>();
    entry->AddComponent<UI::UIButtonEnhanced>();
    auto* item = entry->AddComponent<FriendItem>();
    item->NameLabel = entry->AddComponent<Platform::UI::Label>();
    Platform::GameObject* info = Child(entry, "Info");
    item->InfoLabel = info->AddComponent<Localization::LocalizeLabel>();
    item->InfoLabel->Label = info->AddComponent<Platform::UI::Label>();
    Platform::GameObject* requests = Child(entry, "Requests");
    item->RequestHolder = requests;
    item->AcceptFriendButton = Button(requests, "Accept");
    item->RefuseFriendButton = Button(requests, "Refuse");
    item->InspectSprite = Child(entry, "Inspect")->AddComponent<Platform::UI::Sprite>();
    Platform::GameObject* remove = Child(entry, "Remove");
    item->RemoveHolder = remove;
    remove->AddComponent<Platform::UI::TouchArea>();
    remove->AddComponent<UI::UIButtonEnhanced>();
    item->RemoveWidgets = {remove->AddComponent<Platform::UI::Sprite>()};
    Platform::GameObject* badge = Child(entry, "Badge");
    item->NotificationIcon = badge->AddComponent<Notifications::NotificationIconFriendRequest>();
    item->NotificationIcon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
    panel->FriendItemTemplate = entry;

    Platform::GameObject* bonus = Child(root, "BonusItem");
    bonus->SetActive(false);
    auto* bonusItem = bonus->AddComponent<FriendBonusItem>();
    bonusItem->TitleLabel = bonus->AddComponent<Platform::UI::Label>();
    bonusItem->TitleLocalizeLabel = bonus->AddComponent<Localization::LocalizeLabel>();
    bonusItem->TitleLocalizeLabel->Label = bonusItem->TitleLabel;
    Platform::GameObject* description = Child(bonus, "Description");
    bonusItem->DescriptionLocalizeLabel = description->AddComponent<Localization::LocalizeLabel>();
    bonusItem->DescriptionLocalizeLabel->Label = description->AddComponent<Platform::UI::Label>();
    bonusItem->IconSprite = Child(bonus, "Icon")->AddComponent<Platform::UI::Sprite>();
    panel->FriendBonusTemplate = bonus;
    return panel;
}

}  // namespace Corvane::Social
