#include "social/mail/MailBoxScreenLayout.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchArea.h"
#include "level/presentation/effects/GFXOnce.h"
#include "player/helpers/RewardItemGui.h"
#include "player/model/AvatarComponent.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

namespace {

using Platform::GameObject;

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

UI::UIButtonEnhanced* Button(GameObject* parent, const char* name) {
    GameObject* go = Child(parent, name);
    go->AddComponent<Platform::UI::TouchArea>();
    return go->AddComponent<UI::UIButtonEnhanced>();
}

Localization::LocalizeLabel* LocalizedLabel(GameObject* parent, const char* name) {
    GameObject* go = Child(parent, name);
    auto* localized = go->AddComponent<Localization::LocalizeLabel>();
    localized->Label = go->AddComponent<Platform::UI::Label>();
    return localized;
}

GameObject* GiftIcon(GameObject* parent, const char* name) {
    GameObject* go = Child(parent, name);
    go->SetActive(false);
    auto* icon = go->AddComponent<Players::RewardItemGui>();
    icon->RaritySprite = Child(go, "Rarity")->AddComponent<Platform::UI::Sprite>();
    icon->IconSprite = Child(go, "Icon")->AddComponent<Platform::UI::Sprite>();
    icon->RankIconSprite = Child(go, "Rank")->AddComponent<Platform::UI::Sprite>();
    icon->QuantityLabel = Child(go, "Quantity")->AddComponent<Platform::UI::Label>();
    return go;
}

GameObject* Entry(GameObject* parent) {
    GameObject* go = Child(parent, "MailEntry");
    go->SetActive(false);
    go->AddComponent<Platform::UI::TouchArea>();
    go->AddComponent<UI::UIButtonEnhanced>();
    // The fields are set before the entry first wakes, as a template's are.
    auto* item = go->AddComponent<MailBoxItem>();
    item->TitleLabel = LocalizedLabel(go, "Title");
    item->ContactLabel = LocalizedLabel(go, "Contact");
    item->DateLabel = LocalizedLabel(go, "Date");
    item->SplitSprite = Child(go, "Split")->AddComponent<Platform::UI::Sprite>();
    item->BackSprite = go->AddComponent<Platform::UI::Sprite>();
    GameObject* gift = Child(go, "Gift");
    gift->AddComponent<Platform::UI::Sprite>();
    item->Gift = gift;
    GameObject* picture = Child(go, "Picture");
    item->IconSprite = picture->AddComponent<Platform::UI::Texture>();
    auto* avatar = picture->AddComponent<Players::AvatarComponent>();
    item->AvatarComponent = avatar;
    return go;
}

}  // namespace

MailBoxPanel* MailBoxScreenLayout::Build(GameObject* root) {
    auto* panel = root->AddComponent<MailBoxPanel>();
    panel->PanelTitle = Child(root, "Title")->AddComponent<Platform::UI::Label>();
    GameObject* list = Child(root, "Messages");
    panel->MessagesGrid = list->AddComponent<Platform::UI::Grid>();
    panel->MessagesGrid->CellHeight = 90.0f;
    panel->MessagesGrid->MaxPerLine = 1;
    panel->MessagesScrollView = list->AddComponent<Platform::UI::ScrollView>();
    panel->NoMessage = Child(root, "NoMessage");

    GameObject* view = Child(root, "Message");
    panel->Message = view;
    panel->DateLabel = Child(view, "Date")->AddComponent<Platform::UI::Label>();
    panel->SenderLabel = Child(view, "Sender")->AddComponent<Platform::UI::Label>();
    panel->SenderPicture = Child(view, "SenderPicture")->AddComponent<Platform::UI::Texture>();
    panel->SubjectLabel = Child(view, "Subject")->AddComponent<Platform::UI::Label>();
    GameObject* content = Child(view, "Content");
    panel->ContentLabel = content->AddComponent<Platform::UI::Label>();
    panel->ContentScrollView = content->AddComponent<Platform::UI::ScrollView>();

    GameObject* gifts = Child(view, "Gifts");
    panel->WidgetGifts = gifts;
    GameObject* rewards = Child(gifts, "Rewards");
    panel->RewardsGrid = rewards->AddComponent<Platform::UI::Grid>();
    panel->RewardsPanel = rewards->AddComponent<Platform::UI::Panel>();
    panel->NoGiftsLabel = Child(gifts, "NoGifts")->AddComponent<Platform::UI::Label>();

    GameObject* collect = Child(view, "CollectButtons");
    panel->WidgetCollectButton = collect;
    UI::UIButtonEnhanced* collectButton = Button(collect, "CollectButton");
    panel->CollectButton = collectButton;
    panel->ButtonLabel = LocalizedLabel(collectButton->GetGameObject(), "Label");

    GameObject* answers = Child(view, "GuildInviteButtons");
    answers->SetActive(false);
    panel->WidgetGuildInviteButtons = answers;
    UI::UIButtonEnhanced* accept = Button(answers, "AcceptButton");
    UI::UIButtonEnhanced* deny = Button(answers, "DenyButton");
    GameObject* inspect = Child(view, "InspectButtons");
    inspect->SetActive(false);
    panel->WidgetInspectButtons = inspect;
    UI::UIButtonEnhanced* inspectGuild = Button(inspect, "InspectGuildButton");
    UI::UIButtonEnhanced* inspectPlayer = Button(inspect, "InspectPlayerButton");
    GameObject* hired = Child(view, "InspectBossForHireButtons");
    hired->SetActive(false);
    panel->WidgetInspectBossForHireButtons = hired;
    view->SetActive(false);

    panel->GoldGFXTarget = Child(root, "GoldTarget");
    panel->RubyGFXTarget = Child(root, "RubyTarget");
    panel->GFXCurve = [](float t) { return t; };

    Platform::ObjectRef<MailBoxPanel> weak(panel);
    const auto bind = [&weak](UI::UIButtonEnhanced* button, void (MailBoxPanel::*action)()) {
        button->onClick.Subscribe([weak, action] {
            if (MailBoxPanel* p = weak.Get()) (p->*action)();
        });
    };
    bind(collectButton, &MailBoxPanel::CollectItem);
    bind(accept, &MailBoxPanel::AcceptGuildInvite);
    bind(deny, &MailBoxPanel::DenyGuildInvite);
    bind(inspectGuild, &MailBoxPanel::InspectGuild);
    bind(inspectPlayer, &MailBoxPanel::InspectPlayer);

    GameObject* templates = Child(root, "Templates");
    templates->SetActive(false);
    panel->MailboxItem = Entry(templates);
    panel->RewardItemGold = GiftIcon(templates, "GoldGift");
    panel->RewardItemRuby = GiftIcon(templates, "RubyGift");
    panel->RewardItemEquip = GiftIcon(templates, "ItemGift");
    for (auto [slot, name] : {std::pair{&panel->GoldRewardGfxTemplate, "GoldGiftEffect"}, std::pair{&panel->RubyRewardGfxTemplate, "RubyGiftEffect"},
                              std::pair{&panel->ItemRewardGfxTemplate, "ItemGiftEffect"}}) {
        GameObject* effect = Child(templates, name);
        effect->AddComponent<Gameplay::Gfx::GFXOnce>();
        *slot = effect;
    }
    return panel;
}

}  // namespace Corvane::Social
