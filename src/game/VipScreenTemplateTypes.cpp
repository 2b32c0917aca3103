#include "game/VipScreenTemplateTypes.h"

#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "meta/vip/VIPItem.h"
#include "meta/vip/VIPPanel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/UIClickAction.h"

namespace Corvane::Game {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;
using Platform::Transform;

template <class Owner>
auto Object(Platform::ObjectRef<GameObject> Owner::* member) {
    return [member](Owner& owner, Transform& t) { owner.*member = t.GetGameObject(); };
}
template <class Owner, class C>
auto Part(Platform::ObjectRef<C> Owner::* member) {
    return [member](Owner& owner, Transform& t) { owner.*member = t.GetGameObject()->GetComponent<C>(); };
}
template <class Owner, class C>
auto Parts(std::vector<Platform::ObjectRef<C>> Owner::* member) {
    return [member](Owner& owner, const std::vector<Transform*>& targets) {
        (owner.*member).clear();
        for (Transform* t : targets) (owner.*member).emplace_back(t->GetGameObject()->GetComponent<C>());
    };
}

}  // namespace

void VipScreenTemplateTypes::Register() {
    using VIP::VIPItem;
    using VIP::VIPPanel;
    if (ComponentTypeRegistry::Find("VIPPanel") != nullptr) return;
    ComponentTypeRegistry::Register<VIPPanel>("VIPPanel")
        .Link("VipItemTemplate", Object(&VIPPanel::VipItemTemplate))
        .Link("PermanentPrivilegesTemplate", Object(&VIPPanel::PermanentPrivilegesTemplate))
        .Link("ProgressionLine", Part(&VIPPanel::ProgressionLine))
        .LinkList("VIPTierLabels", Parts(&VIPPanel::VIPTierLabels))
        .Link("VipPointsProgressLabel", Part(&VIPPanel::VipPointsProgressLabel))
        .Link("VipItemsTable", Part(&VIPPanel::VipItemsTable))
        .Link("PermanentRewardsTable", Part(&VIPPanel::PermanentRewardsTable))
        .Link("PermanentRewardsScroll", Part(&VIPPanel::PermanentRewardsScroll))
        .Link("VipDailyRewardTimerLabel", Part(&VIPPanel::VipDailyRewardTimerLabel));
    ComponentTypeRegistry::Register<VIPItem>("VIPItem")
        .Link("MainSprite", Part(&VIPItem::MainSprite))
        .Link("BackgroundSprite", Part(&VIPItem::BackgroundSprite))
        .LinkList("Name", Parts(&VIPItem::Name))
        .Link("VipPointsRequired", Part(&VIPItem::VipPointsRequired))
        .Link("GetButtonHolder", Object(&VIPItem::GetButtonHolder));
    // A tier's entry selects it; its "get" button leads to the shop's rubies.
    UI::UIClickAction::RegisterAction("VIPItem.OnClick", [](GameObject& target) {
        if (auto* item = target.GetComponent<VIPItem>()) item->OnClick();
    });
    UI::UIClickAction::RegisterAction("VIPItem.OnGetClicked", [](GameObject& target) {
        if (auto* item = target.GetComponent<VIPItem>()) item->OnGetClicked();
    });
}

}  // namespace Corvane::Game
