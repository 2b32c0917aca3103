/*
 * Tells the component type registry how templates fill the achievements panel and its row. For
 * each link name it hands over a function that writes the linked object into the matching member.
 * AchievementRef builds nearly all of these from a member pointer, so the member's declared type
 * alone decides what is taken from the target. Register itself touches no panel or row.
 */
#include "game/AchievementTemplateTypes.h"

#include <functional>
#include <type_traits>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementPanel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "ui/CVUILoadingHandler.h"

namespace Corvane::Game {

namespace {

// A link to the linked object itself, its transform, or its component of the member's type.
template <class T, class C>
std::function<void(T&, Platform::Transform&)> AchievementRef(Platform::ObjectRef<C> T::* member) {
    // The member pointer is captured by value, so the returned function keeps nothing of this
    // call's frame and can outlive it.
    return [member](T& owner, Platform::Transform& target) {
        // Chosen at compile time from C, so each instantiation holds just the one assignment that
        // fits its member.
        if constexpr (std::is_same_v<C, Platform::GameObject>) {
            owner.*member = target.GetGameObject();
        } else if constexpr (std::is_same_v<C, Platform::Transform>) {
            owner.*member = &target;
        } else {
            // The lookup is made on the target object, so the link has to name the object that
            // carries the component.
            owner.*member = target.GetGameObject()->template GetComponent<C>();
        }
    };
}

}  // namespace

void AchievementTemplateTypes::Register() {
    using Achievements::AchievementItem;
    using Achievements::AchievementPanel;
    using Platform::ComponentTypeRegistry;
    // The quoted names are what templates write. Renaming a member leaves content valid; changing
    // a string breaks the templates that use it.
    ComponentTypeRegistry::Register<AchievementPanel>("AchievementPanel")
        .Link("AchievementsGrid", AchievementRef(&AchievementPanel::AchievementsGrid))
        .Link("AchievementItemPrefab", AchievementRef(&AchievementPanel::AchievementItemPrefab))
        .Link("LoadingHandler", AchievementRef(&AchievementPanel::LoadingHandler))
        .Link("AchievementsPanel", AchievementRef(&AchievementPanel::AchievementsPanel))
        .Link("ScrollView", AchievementRef(&AchievementPanel::ScrollView))
        .Link("GoldGFXTarget", AchievementRef(&AchievementPanel::GoldGFXTarget))
        .Link("RubyGFXTarget", AchievementRef(&AchievementPanel::RubyGFXTarget));
    ComponentTypeRegistry::Register<AchievementItem>("AchievementItem")
        .Link("NotificationIcon", AchievementRef(&AchievementItem::NotificationIcon))
        .Link("Icon", AchievementRef(&AchievementItem::Icon))
        .Link("ProgressionBar", AchievementRef(&AchievementItem::ProgressionBar))
        .LinkList("AchievementProgression", [](AchievementItem& item, const std::vector<Platform::Transform*>& targets) {
            // Emptied first, so binding a row again replaces the list: three targets linked twice
            // still give three entries.
            item.AchievementProgression.clear();
            // A target without a sprite still takes its place, so positions here match those in
            // the template's list.
            for (Platform::Transform* t : targets) item.AchievementProgression.emplace_back(t->GetGameObject()->GetComponent<Platform::UI::Sprite>());
        })
        .Link("CollectButton", AchievementRef(&AchievementItem::CollectButton))
        .Link("Title", AchievementRef(&AchievementItem::Title))
        .Link("Description", AchievementRef(&AchievementItem::Description))
        .Link("Progression", AchievementRef(&AchievementItem::Progression))
        .Link("GoldReward", AchievementRef(&AchievementItem::GoldReward))
        .Link("GoldRewardTxt", AchievementRef(&AchievementItem::GoldRewardTxt))
        .Link("RubyReward", AchievementRef(&AchievementItem::RubyReward))
        .Link("RubyRewardTxt", AchievementRef(&AchievementItem::RubyRewardTxt))
        .Link("VipPointsReward", AchievementRef(&AchievementItem::VipPointsReward))
        .Link("VipPointsRewardTxt", AchievementRef(&AchievementItem::VipPointsRewardTxt))
        .Link("CollectGfx", AchievementRef(&AchievementItem::CollectGfx))
        .Link("MainSprite", AchievementRef(&AchievementItem::MainSprite));
}

}  // namespace Corvane::Game
