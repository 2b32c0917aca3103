/*
 * Makes the offers tab and its tiles buildable from scene templates. Register ties each link name
 * of a template to a field of OfferMenuItem or OfferPanel through a setter that the two helper
 * templates produce. When a link is resolved, its setter receives the component and the linked
 * transform and stores either the game object or one of its components. The tile's click is
 * registered as a named action beside them.
 */
#include "meta/offers/OfferTemplateTypes.h"

#include "meta/offers/OfferMenuItem.h"
#include "meta/offers/OfferPanel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIClickAction.h"

namespace Corvane::Offer::GUI {

namespace {

using Platform::Transform;

// A link to the component of type C on the linked object, through `access` of the holder.
template <class Holder, class C, class Access>
std::function<void(Holder&, Transform&)> ToComponent(Access access) {
    // The returned function outlives this call, so it holds its own copy of access. That accessor
    // has to return a reference, as the `auto&` lambdas below do; a returned copy would take the
    // assignment and leave the holder's field unchanged.
    return [access](Holder& holder, Transform& target) { access(holder) = target.GetGameObject()->GetComponent<C>(); };
}

// For fields that hold the game object itself, such as holders that are switched on and off as a
// whole.
template <class Holder, class Access>
std::function<void(Holder&, Transform&)> ToObject(Access access) {
    return [access](Holder& holder, Transform& target) { access(holder) = target.GetGameObject(); };
}

}  // namespace

void OfferTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Item = OfferMenuItem;
    // The strings are the link names a template uses, so renaming a C++ field is harmless while
    // renaming a string breaks the link.
    ComponentTypeRegistry::Register<Item>("OfferMenuItem")
        .Link("TitleLabel", ToComponent<Item, Platform::UI::Label>([](Item& i) -> auto& { return i.TitleLabel; }))
        .Link("MainTexture", ToComponent<Item, Platform::UI::Texture>([](Item& i) -> auto& { return i.MainTexture; }))
        .Link("SelectionBorderSprite", ToComponent<Item, Platform::UI::Sprite>([](Item& i) -> auto& { return i.SelectionBorderSprite; }))
        .Link("TimerLabel", ToComponent<Item, Platform::UI::Label>([](Item& i) -> auto& { return i.TimerLabel; }))
        .Link("DiscountLabel", ToComponent<Item, Platform::UI::Label>([](Item& i) -> auto& { return i.DiscountLabel; }));
    // A finger on a tile selects its offer.
    UI::UIClickAction::RegisterAction("OfferMenuItem.OnClick", [](Platform::GameObject& target) {
        // A click on an object that carries no tile component does nothing.
        if (auto* item = target.GetComponent<Item>()) item->OnClick();
    });
    using Tab = OfferPanel;
    // Link names are flat, though the fields lie two levels down in References; moving a field
    // between those structures changes only its accessor here.
    ComponentTypeRegistry::Register<Tab>("OfferPanel")
        .Link("OfferContentHolder", ToObject<Tab>([](Tab& t) -> auto& { return t.References.MainPanelReferences.OfferContentHolder; }))
        .Link("NoOfferElementsHolder", ToObject<Tab>([](Tab& t) -> auto& { return t.References.MainPanelReferences.NoOfferElementsHolder; }))
        .Link("Texture", ToComponent<Tab, Platform::UI::Texture>([](Tab& t) -> auto& { return t.References.MainPanelReferences.Texture; }))
        .Link("PriceLabel", ToComponent<Tab, Platform::UI::Label>([](Tab& t) -> auto& { return t.References.MainPanelReferences.PriceLabel; }))
        .Link("TitleLabel", ToComponent<Tab, Platform::UI::Label>([](Tab& t) -> auto& { return t.References.MainPanelReferences.TitleLabel; }))
        .Link("TimerLabel", ToComponent<Tab, Platform::UI::Label>([](Tab& t) -> auto& { return t.References.MainPanelReferences.TimerLabel; }))
        .Link("DiscountLabel", ToComponent<Tab, Platform::UI::Label>([](Tab& t) -> auto& { return t.References.MainPanelReferences.DiscountLabel; }))
        .Link("RewardIconsParent", ToObject<Tab>([](Tab& t) -> auto& { return t.References.MainPanelReferences.RewardIconsParent; }))
        .Link("RewardScrollView",
              ToComponent<Tab, Platform::UI::ScrollView>([](Tab& t) -> auto& { return t.References.MainPanelReferences.RewardScrollView; }))
        .Link("OfferMenuItemTemplate",
              ToComponent<Tab, OfferMenuItem>([](Tab& t) -> auto& { return t.References.MenuItemsReference.OfferMenuItemTemplate; }))
        .Link("OffersScrollView",
              ToComponent<Tab, Platform::UI::ScrollView>([](Tab& t) -> auto& { return t.References.MenuItemsReference.OffersScrollView; }))
        .Link("OffersGrid", ToComponent<Tab, Platform::UI::Grid>([](Tab& t) -> auto& { return t.References.MenuItemsReference.OffersGrid; }));
}

}  // namespace Corvane::Offer::GUI
