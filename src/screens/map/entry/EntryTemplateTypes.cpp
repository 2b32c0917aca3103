/*
 * Tells the component registry how the level-entry popups are filled from scene templates: which
 * template name sets which member, and which click action calls which method. A Field entry names
 * a plain member, while a Link or LinkList lambda receives the transforms and stores their objects
 * or components. The helper templates hold the links that several popups share, so Register spells
 * out just what differs. It takes in the boss stats and localisation types first, then slots and
 * items, then the popups that use them. Click actions are looked up by name before they are added.
 */
#include "screens/map/entry/EntryTemplateTypes.h"

#include <utility>
#include <vector>

#include "app/localization/LocalizationTemplateTypes.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/BossStatsTemplateType.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/BuyPotionsButton.h"
#include "screens/map/entry/ConsumableEquip.h"
#include "screens/map/entry/ConsumableItem.h"
#include "screens/map/entry/HoldButton.h"
#include "screens/map/entry/LuckyCharmAmmountPopup.h"
#include "screens/map/entry/LuckyCharmRefillPopup.h"
#include "screens/map/entry/PowerUpItem.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/entry/SkillItem.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::GUI::Entry {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Transform;

// Fetches a component from the linked object. If the object lacks a C, the reference comes out
// empty rather than the link failing, so the code that uses it has to check Get().
template <class C>
ObjectRef<C> On(Transform& target) {
    return ObjectRef<C>(target.GetGameObject()->GetComponent<C>());
}

// Keeps the order and length of the template's list. With three targets of which the second lacks
// a C, the result still has three entries and the middle one is empty, so an index means the same
// place in both lists.
template <class C>
std::vector<ObjectRef<C>> AllOn(const std::vector<Transform*>& targets) {
    std::vector<ObjectRef<C>> found;
    for (Transform* target : targets) found.push_back(On<C>(*target));
    return found;
}

// The boss view's parts, on whichever popup P holds them.
template <class P>
void BossViewLinks(Platform::TemplateComponentTypeBuilder<P>& builder) {
    // The lambdas are compiled for each popup type passed in, so P must have public members with
    // exactly these names. Adding a part here means adding the member to both the power-up and the
    // boss-for-hire popup.
    builder.Link("BossContainer", [](P& p, Transform& t) { p.BossContainer = t.GetGameObject(); })
        .Link("BossContainerBlack", [](P& p, Transform& t) { p.BossContainerBlack = t.GetGameObject(); })
        .LinkList("SkinButtons",
                  [](P& p, const std::vector<Transform*>& faces) {
                      // SkinButtons is filled in place and is not resized, so the loop stops at
                      // the shorter of the two. Five faces for three places store the first three;
                      // two faces leave the third place as it was.
                      for (std::size_t i = 0; i < faces.size() && i < p.SkinButtons.size(); ++i) {
                          p.SkinButtons[i] = faces[i]->GetGameObject();
                      }
                  })
        .Custom("SkinIconRotations",
                [](P& p, const nlohmann::json& angles) { PreLevelBossView::ReadSkinIconRotations(p.SkinIconRotations, angles); })
        .Link("SkinButtonContainer", [](P& p, Transform& t) { p.SkinButtonContainer = t.GetGameObject(); })
        .Link("SkinButton", [](P& p, Transform& t) { p.SkinButton = t.GetGameObject(); })
        .Link("SkinToggleButton", [](P& p, Transform& t) { p.SkinToggleButton = On<UI::UIButtonEnhanced>(t); })
        .Link("BossStatsHandler", [](P& p, Transform& t) { p.BossStatsHandler = On<Lair::BossStatsHandler>(t); })
        .Link("BossCenter", [](P& p, Transform& t) { p.BossCenter = t.GetGameObject(); })
        .Link("BossPlaceholder", [](P& p, Transform& t) { p.BossPlaceholder = t.GetGameObject(); })
        .LinkList("EquipmentSlots",
                  [](P& p, const std::vector<Transform*>& slots) { p.EquipmentSlots = AllOn<Lair::Items::EquipSlot>(slots); })
        .LinkList("SkillsSlots",
                  [](P& p, const std::vector<Transform*>& slots) { p.SkillsSlots = AllOn<Panels::SkillItem>(slots); });
}

// The lucky-charm chooser's widgets, on whichever popup P holds it.
template <class P>
void LuckyCharmLinks(Platform::TemplateComponentTypeBuilder<P>& builder) {
    // These go into the widget's References and not onto the popup itself, because
    // HoldButton::BindChooser reads the + and − buttons from there. They have to be linked before
    // a popup calls it; BindStepper skips a button whose reference is empty.
    builder
        .LinkList("CurrentAmmountLabels",
                  [](P& p, const std::vector<Transform*>& labels) {
                      p.LuckyCharmWidget.References.CurrentAmmountLabels = AllOn<Platform::UI::Label>(labels);
                  })
        .Link("IncreaseQuantityButton",
              [](P& p, Transform& t) { p.LuckyCharmWidget.References.IncreaseQuantityButton = On<UI::UIButtonEnhanced>(t); })
        .Link("DecreaseQuantityButton",
              [](P& p, Transform& t) { p.LuckyCharmWidget.References.DecreaseQuantityButton = On<UI::UIButtonEnhanced>(t); });
}

// Separate from the boss view because the raid popup has a panel but none of the boss parts.
template <class P>
void PanelLink(Platform::TemplateComponentTypeBuilder<P>& builder) {
    builder.Link("PopupPanel", [](P& p, Transform& t) { p.PopupPanel = On<Platform::UI::Panel>(t); });
}

}  // namespace

void EntryTemplateTypes::Register() {
    using Panels::BossForHirePopup;
    using Panels::ConsumableEquip;
    using Panels::ConsumableItem;
    using Panels::PowerUpItem;
    using Panels::PowerUpPopup;
    using Panels::RaidConfirmationPopup;
    using Panels::SkillItem;
    using Platform::UI::Label;
    using Platform::UI::Sprite;

    Lair::BossStatsTemplateType::Register();
    // The lucky-charm chooser's title is a localised label.
    Localization::LocalizationTemplateTypes::Register();
    // Another screen's registration may already have put EquipSlot in the registry; that one is
    // then kept and Kind is not declared a second time.
    if (ComponentTypeRegistry::Find("EquipSlot") == nullptr) {
        ComponentTypeRegistry::Register<Lair::Items::EquipSlot>("EquipSlot").Field("Kind", &Lair::Items::EquipSlot::Kind);
    }
    // The boss views' equipment slots bind a hold to the piece's tooltip, shown until let go.
    for (const auto& [name, call] : {std::pair{"ItemSlot.ShowTooltip", &Lair::Items::ItemSlot::ShowTooltip},
                                     std::pair{"ItemSlot.HideTooltip", &Lair::Items::ItemSlot::HideTooltip}}) {
        // Skips this one name and goes on to the next, so a show action that is already there does
        // not keep the hide action from being added.
        if (UI::UIClickAction::HasAction(name)) continue;
        // The init-capture copies the method pointer into the action. The action stays registered
        // after the loop's list is gone, and before C++20 a structured binding such as call cannot
        // be captured by its bare name.
        UI::UIClickAction::RegisterAction(name, [call = call](GameObject& target) {
            // The slot is looked up on the target at the time of the click, so one action serves
            // every slot, and an object without an ItemSlot is ignored.
            if (auto* slot = target.GetComponent<Lair::Items::ItemSlot>()) (slot->*call)();
        });
    }

    // In these registrations the quoted string is the name a template uses and the member is the
    // C++ side. Renaming a member is a local change; renaming a string also means changing the
    // templates that use it.
    ComponentTypeRegistry::Register<SkillItem>("SkillItem")
        .Link("SkillSprite", [](SkillItem& s, Transform& t) { s.SkillSprite = On<Sprite>(t); })
        .Link("TooltipButton", [](SkillItem& s, Transform& t) { s.TooltipButton = On<UI::UIButtonEnhanced>(t); })
        .Field("InactiveSpriteName", &SkillItem::InactiveSpriteName)
        .Field("ToolTipOffset", &SkillItem::ToolTipOffset);

    // VipPointGameObject is linked as the object itself, so it can be switched on and off as a
    // whole. The other links go through On, and each needs the named kind of component on its
    // target.
    ComponentTypeRegistry::Register<PowerUpItem>("PowerUpItem")
        .Field("Type", &PowerUpItem::Type)
        .Link("LabelPrice", [](PowerUpItem& i, Transform& t) { i.LabelPrice = On<Label>(t); })
        .Link("LabelBought", [](PowerUpItem& i, Transform& t) { i.LabelBought = On<Label>(t); })
        .Link("LabelMultiplier", [](PowerUpItem& i, Transform& t) { i.LabelMultiplier = On<Label>(t); })
        .Link("CurrencySprite", [](PowerUpItem& i, Transform& t) { i.CurrencySprite = On<Sprite>(t); })
        .Link("PowerUpIcon", [](PowerUpItem& i, Transform& t) { i.PowerUpIcon = On<Sprite>(t); })
        .Link("ButtonBuy", [](PowerUpItem& i, Transform& t) { i.ButtonBuy = On<UI::UIButtonEnhanced>(t); })
        .Link("ButtonCancel", [](PowerUpItem& i, Transform& t) { i.ButtonCancel = On<UI::UIButtonEnhanced>(t); })
        .Link("UnavailableWidget", [](PowerUpItem& i, Transform& t) { i.UnavailableWidget = On<Platform::UI::Widget>(t); })
        .Link("BuyWidget", [](PowerUpItem& i, Transform& t) { i.BuyWidget = On<Platform::UI::Widget>(t); })
        .Link("BoughtWidget", [](PowerUpItem& i, Transform& t) { i.BoughtWidget = On<Platform::UI::Widget>(t); })
        .Link("VipPointGameObject", [](PowerUpItem& i, Transform& t) { i.VipPointGameObject = t.GetGameObject(); })
        .Link("VipPointsLabel", [](PowerUpItem& i, Transform& t) { i.VipPointsLabel = On<Label>(t); });

    // Type has no entry, so a template leaves it at its default, Potion, which is the value
    // ConsumableEquip::Click lets through. The two sprite names are the looks that Empty and
    // Unequip write.
    ComponentTypeRegistry::Register<ConsumableEquip>("ConsumableEquip")
        .Link("Sprite", [](ConsumableEquip& e, Transform& t) { e.Sprite = On<Sprite>(t); })
        .Link("QuantityLabel", [](ConsumableEquip& e, Transform& t) { e.QuantityLabel = On<Label>(t); })
        .Link("LabelHolder", [](ConsumableEquip& e, Transform& t) { e.LabelHolder = t.GetGameObject(); })
        .Link("LabelBackgroundHolder", [](ConsumableEquip& e, Transform& t) { e.LabelBackgroundHolder = t.GetGameObject(); })
        .Field("EmptySpriteName", &ConsumableEquip::EmptySpriteName)
        .Field("NotEquipedSpriteName", &ConsumableEquip::NotEquipedSpriteName);

    // The item's button has no link, because Awake finds it on the item's own object. Highlight is
    // linked as an object since ShowHighlight switches it on and off.
    ComponentTypeRegistry::Register<ConsumableItem>("ConsumableItem")
        .Link("QuantityLabel", [](ConsumableItem& i, Transform& t) { i.QuantityLabel = On<Label>(t); })
        .Link("BackgroundSprite", [](ConsumableItem& i, Transform& t) { i.BackgroundSprite = On<Sprite>(t); })
        .Link("Highlight", [](ConsumableItem& i, Transform& t) { i.Highlight = t.GetGameObject(); })
        .Field("TooltipPosition", &ConsumableItem::TooltipPosition);
    // The chooser's template binds an item's press and release to its tooltip.
    for (const auto& [name, call] : {std::pair{"ConsumableItem.ShowTooltip", &ConsumableItem::ShowTooltip},
                                     std::pair{"ConsumableItem.HideTooltip", &ConsumableItem::HideTooltip}}) {
        if (UI::UIClickAction::HasAction(name)) continue;
        // As with the item slots, the method pointer is copied and the item is found on the target
        // when the action runs.
        UI::UIClickAction::RegisterAction(name, [call = call](GameObject& target) {
            if (auto* item = target.GetComponent<ConsumableItem>()) (item->*call)();
        });
    }
    // Nothing to link: it finds its button on its own object and the popup through
    // PowerUpPopup::Instance.
    ComponentTypeRegistry::Register<Panels::BuyPotionsButton>("BuyPotionsButton");
    // BindStepper looks for this component on the + or − button's object. A template that leaves
    // it out still gets a working button, one that takes a single step per click.
    ComponentTypeRegistry::Register<HoldButton>("HoldButton");

    // The builder needs a name because the helpers take it by non-const reference, which a
    // temporary cannot bind to. Each helper deduces the popup type from it.
    auto powerUp = ComponentTypeRegistry::Register<PowerUpPopup>("PowerUpPopup");
    PanelLink(powerUp);
    BossViewLinks(powerUp);
    LuckyCharmLinks(powerUp);
    // What only this popup has: the power-up items, the way on, and the potion slot with its
    // chooser. PowerUpItems follows the order of the template's list. The two prefabs are linked
    // as whole objects, while PotionEquip needs a ConsumableEquip on its target, the type
    // registered above.
    powerUp.Field("CounterInterval", &PowerUpPopup::CounterInterval)
        .Link("ButtonNext", [](PowerUpPopup& p, Transform& t) { p.ButtonNext = On<UI::UIButtonEnhanced>(t); })
        .Link("PowerUpItemsTransform", [](PowerUpPopup& p, Transform& t) { p.PowerUpItemsTransform = t.GetGameObject(); })
        .Link("ButtonNextTransform", [](PowerUpPopup& p, Transform& t) { p.ButtonNextTransform = t.GetGameObject(); })
        .Link("LuckyCharmHolder", [](PowerUpPopup& p, Transform& t) { p.LuckyCharmHolder = t.GetGameObject(); })
        .LinkList("PowerUpItems", [](PowerUpPopup& p, const std::vector<Transform*>& items) { p.PowerUpItems = AllOn<PowerUpItem>(items); })
        .Link("ConsumablesHolder", [](PowerUpPopup& p, Transform& t) { p.ConsumablesHolder = t.GetGameObject(); })
        .Link("ConsumablePrefab", [](PowerUpPopup& p, Transform& t) { p.ConsumablePrefab = t.GetGameObject(); })
        .Link("MoreButtonPrefab", [](PowerUpPopup& p, Transform& t) { p.MoreButtonPrefab = t.GetGameObject(); })
        .Link("PotionEquip", [](PowerUpPopup& p, Transform& t) { p.PotionEquip = On<ConsumableEquip>(t); })
        .Link("PotionsHolder", [](PowerUpPopup& p, Transform& t) { p.PotionsHolder = On<Sprite>(t); })
        .Link("PotionsGrid", [](PowerUpPopup& p, Transform& t) { p.PotionsGrid = On<Platform::UI::Grid>(t); })
        .Link("ConsumablesCloseButton",
              [](PowerUpPopup& p, Transform& t) { p.ConsumablesCloseButton = On<UI::UIButtonEnhanced>(t); });

    // Shares the panel and boss view with the power-up popup but has no lucky-charm chooser, so
    // LuckyCharmLinks is not called and its type needs no LuckyCharmWidget.
    auto hire = ComponentTypeRegistry::Register<BossForHirePopup>("BossForHirePopup");
    PanelLink(hire);
    BossViewLinks(hire);
    hire.Link("BossListGrid", [](BossForHirePopup& p, Transform& t) { p.BossListGrid = On<Platform::UI::Grid>(t); })
        .Link("BossListScrollview", [](BossForHirePopup& p, Transform& t) { p.BossListScrollview = On<Platform::UI::ScrollView>(t); })
        .Link("BossItemPrefab", [](BossForHirePopup& p, Transform& t) { p.BossItemPrefab = t.GetGameObject(); })
        .Link("NextButton", [](BossForHirePopup& p, Transform& t) { p.NextButton = On<UI::UIButtonEnhanced>(t); });

    // The reverse of the hire popup: a lucky-charm chooser but no boss view.
    auto raid = ComponentTypeRegistry::Register<RaidConfirmationPopup>("RaidConfirmationPopup");
    PanelLink(raid);
    LuckyCharmLinks(raid);
    raid.Field("CounterInterval", &RaidConfirmationPopup::CounterInterval)
        .Link("RaidButton", [](RaidConfirmationPopup& p, Transform& t) { p.RaidButton = On<UI::UIButtonEnhanced>(t); });

    // The chooser a replay opens before it sends.
    UI::UITemplateTypes::RegisterPopup<Panels::LuckyCharmAmmountPopup>("LuckyCharmAmmountPopup");

    // The refill offered when the boss holds too few lucky charms: its two buttons choose the way.
    using Panels::LuckyCharmRefillPopup;
    // The two amounts are looked up as LocalizeLabel, the price and the VIP points as plain Label.
    // The template's objects must carry the matching component, or the reference stays empty.
    UI::UITemplateTypes::RegisterPopup<LuckyCharmRefillPopup>("LuckyCharmRefillPopup")
        .Link("VideoRefillAmmountLabel",
              [](LuckyCharmRefillPopup& p, Transform& t) { p.VideoRefillAmmountLabel = On<Localization::LocalizeLabel>(t); })
        .Link("RubyRefillAmmountLabel",
              [](LuckyCharmRefillPopup& p, Transform& t) { p.RubyRefillAmmountLabel = On<Localization::LocalizeLabel>(t); })
        .Link("RubyRefillPriceLabel", [](LuckyCharmRefillPopup& p, Transform& t) { p.RubyRefillPriceLabel = On<Platform::UI::Label>(t); })
        .Link("VipPointAmmountLabel", [](LuckyCharmRefillPopup& p, Transform& t) { p.VipPointAmmountLabel = On<Platform::UI::Label>(t); })
        .Link("RubyRefillButton", [](LuckyCharmRefillPopup& p, Transform& t) { p.RubyRefillButton = On<UI::UIButtonEnhanced>(t); });
    // Adds one click action per method, under the same rule as the loops above: a name already
    // registered is left alone. Here click is an ordinary parameter, so a plain capture is enough
    // to copy it.
    const auto refillAction = [](const char* name, void (LuckyCharmRefillPopup::*click)()) {
        if (UI::UIClickAction::HasAction(name)) return;
        UI::UIClickAction::RegisterAction(name, [click](GameObject& target) {
            // The target has to be the object that carries the popup component; for another object
            // the click does nothing.
            if (auto* popup = target.GetComponent<LuckyCharmRefillPopup>()) (popup->*click)();
        });
    };
    // One action per button, so the method called tells the popup which refill was chosen and no
    // argument is needed.
    refillAction("LuckyCharmRefillPopup.OnVideoRefillClicked", &LuckyCharmRefillPopup::OnVideoRefillClicked);
    refillAction("LuckyCharmRefillPopup.OnRubyRefillClicked", &LuckyCharmRefillPopup::OnRubyRefillClicked);
}

}  // namespace Corvane::GUI::Entry
