/*
 * Teaches the template loader the mode's shop: its panel, the item cards, the filter buttons and
 * the click actions they answer to. Most keys are links that end in references on a component, but
 * the cards keep theirs in a nested struct, so InRefs and InRefsObject reach through it. Lists of
 * records, such as pack slots and filter sections, are read by hand with Linked and LinkedObject.
 * Malformed values are reported by throwing TemplateFieldError. Register puts the results in two
 * global tables, the component registry and the click actions, which templates then use by name.
 */
#include "game/MultiplayerShopTemplateTypes.h"

#include <string>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "game/TemplateLinks.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "pvp/team/shop/ConverterShopItem.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "pvp/team/shop/MultiplayerFilterShop.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/team/shop/OfferShopItem.h"
#include "ui/UIClickAction.h"

namespace Corvane::Game {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;
using Platform::Transform;
using Platform::TemplateFieldError;

// Builds a link setter for a component reference that lies one struct deep. With
// `&DefaultShopItem::References` and `&DR::TitleLabel` it sets `item.References.TitleLabel` from
// the linked object. The component type C is deduced from the member, so changing the member's
// type also changes what is looked up.
template <class Owner, class R, class C>
auto InRefs(R Owner::* refs, Platform::ObjectRef<C> R::* member) {
    return [refs, member](Owner& owner, Transform& t) { (owner.*refs).*member = t.GetGameObject()->GetComponent<C>(); };
}
// The same reach through the struct, for members that refer to the object itself and so need no
// component lookup.
template <class Owner, class R>
auto InRefsObject(R Owner::* refs, Platform::ObjectRef<GameObject> R::* member) {
    return [refs, member](Owner& owner, Transform& t) { (owner.*refs).*member = t.GetGameObject(); };
}

// Reads a section number and refuses anything outside FilterType's accepted range: 5 passes, while
// 6, -1, 2.0 and "2" throw. The upper bound is written out, so it has to grow along with the
// sections.
Multiplayer::FilterType SectionOf(const nlohmann::json& v) {
    // The type is tested first because reading a string as an int would raise the JSON library's
    // own error in place of this message.
    if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 5) throw TemplateFieldError("expects a section, 0 to 5");
    return static_cast<Multiplayer::FilterType>(v.get<int>());
}

// Reads one link of a hand-parsed record as a component. The key is optional, and an absent one
// gives an empty reference; a key that is present is resolved through the template's link table.
template <class C>
Platform::ObjectRef<C> Linked(const nlohmann::json& record, const char* key, const Platform::TemplateLinks& links) {
    if (!record.contains(key)) return {};
    return links.Resolve(Platform::TemplateValues::LinkName(record.at(key))).template GetComponent<C>();
}
// The counterpart of Linked for whole objects. `Resolve` yields a reference, so its address is
// what gets stored.
Platform::ObjectRef<GameObject> LinkedObject(const nlohmann::json& record, const char* key, const Platform::TemplateLinks& links) {
    if (!record.contains(key)) return {};
    return &links.Resolve(Platform::TemplateValues::LinkName(record.at(key)));
}


}  // namespace

// Registers the component types first and their click actions after. Templates name both as text,
// so the strings here are a format to be kept, whatever the members are called.
void MultiplayerShopTemplateTypes::Register() {
    using namespace Multiplayer;
    using DR = DefaultShopItemReferences;
    // The keys lie flat on the component in a template, although the members sit inside
    // `References`.
    ComponentTypeRegistry::Register<DefaultShopItem>("DefaultShopItem")
        .Link("IconTexture", InRefs(&DefaultShopItem::References, &DR::IconTexture))
        .Link("ButtonIconTexture", InRefs(&DefaultShopItem::References, &DR::ButtonIconTexture))
        .Link("TitleLabel", InRefs(&DefaultShopItem::References, &DR::TitleLabel))
        .Link("ButtonLabel", InRefs(&DefaultShopItem::References, &DR::ButtonLabel))
        .Link("FlagLabel", InRefs(&DefaultShopItem::References, &DR::FlagLabel))
        .Link("QuantityLabel", InRefs(&DefaultShopItem::References, &DR::QuantityLabel))
        .Link("VipPointQuantityLabel", InRefs(&DefaultShopItem::References, &DR::VipPointQuantityLabel))
        .Link("InformationButtonHolder", InRefsObject(&DefaultShopItem::References, &DR::InformationButtonHolder))
        .Link("BuyButtonHolder", InRefsObject(&DefaultShopItem::References, &DR::BuyButtonHolder))
        .Link("CountdownContainer", InRefsObject(&DefaultShopItem::References, &DR::CountdownContainer))
        .Link("CounterLabelGroup", InRefs(&DefaultShopItem::References, &DR::CounterLabelGroup))
        .Link("DiscountLabel", InRefs(&DefaultShopItem::References, &DR::DiscountLabel));
    using OR = OfferShopItemReferences;
    // An offer card has a struct of its own with fewer parts, so DefaultShopItem's setters cannot
    // be shared even where the keys are the same.
    ComponentTypeRegistry::Register<OfferShopItem>("OfferShopItem")
        .Link("TitleLabel", InRefs(&OfferShopItem::References, &OR::TitleLabel))
        .Link("ButtonLabel", InRefs(&OfferShopItem::References, &OR::ButtonLabel))
        .Link("VipPointQuantityLabel", InRefs(&OfferShopItem::References, &OR::VipPointQuantityLabel))
        .Link("InformationButtonHolder", InRefsObject(&OfferShopItem::References, &OR::InformationButtonHolder))
        .Link("BuyButtonHolder", InRefsObject(&OfferShopItem::References, &OR::BuyButtonHolder));
    ComponentTypeRegistry::Register<ConverterShopItem>("ConverterShopItem")
        .Link("NameLocalizeLabel", TemplateLinks::Part(&ConverterShopItem::NameLocalizeLabel))
        .Link("CountdownContainer", TemplateLinks::Object(&ConverterShopItem::CountdownContainer))
        .Link("CounterLabelGroup", TemplateLinks::Part(&ConverterShopItem::CounterLabelGroup))
        .LinkedCustom("References", [](ConverterShopItem& item, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            // The shape is tested before the list is cleared, so a value that is not a list leaves
            // the present slots as they were.
            if (!v.is_array()) throw TemplateFieldError("expects a list of pack slots");
            item.References.clear();
            for (const auto& slot : v) {
                if (!slot.is_object()) throw TemplateFieldError("expects a pack slot record");
                ConverterShopItemReferences refs;
                // Each part of a slot is optional; a key left out simply leaves that reference
                // empty.
                refs.IconTexture = Linked<Platform::UI::Texture>(slot, "IconTexture", links);
                refs.ButtonIconTexture = Linked<Platform::UI::Sprite>(slot, "ButtonIconTexture", links);
                refs.ButtonLabel = Linked<Localization::LocalizeLabel>(slot, "ButtonLabel", links);
                refs.QuantityLabel = Linked<Localization::LocalizeLabel>(slot, "QuantityLabel", links);
                refs.BuyButtonHolder = LinkedObject(slot, "BuyButtonHolder", links);
                refs.DiscountLabel = Linked<Localization::LocalizeLabel>(slot, "DiscountLabel", links);
                // Slots keep the order of the record, so the first record becomes `References[0]`.
                item.References.push_back(refs);
            }
        });
    // The filter type goes through SectionOf and not a plain field, so a number out of range is
    // caught while the template is read.
    ComponentTypeRegistry::Register<MultiplayerFilterShop>("MultiplayerFilterShop")
        .Custom("FilterType", [](MultiplayerFilterShop& f, const nlohmann::json& v) { f.FilterType = SectionOf(v); })
        .Link("Panel", TemplateLinks::Part(&MultiplayerFilterShop::Panel));
    ComponentTypeRegistry::Register<MultiplayerShopPanel>("MultiplayerShopPanel")
        .Link("ScrollView", TemplateLinks::Part(&MultiplayerShopPanel::ScrollView))
        .Link("AllTableGroup", TemplateLinks::Part(&MultiplayerShopPanel::AllTableGroup))
        .Link("DefaultItemTemplate", TemplateLinks::Object(&MultiplayerShopPanel::DefaultItemTemplate))
        .Link("ConverterItemTemplate", TemplateLinks::Object(&MultiplayerShopPanel::ConverterItemTemplate))
        .Link("OfferItemTemplate", TemplateLinks::Object(&MultiplayerShopPanel::OfferItemTemplate))
        .LinkedCustom("FiltersReferences", [](MultiplayerShopPanel& panel, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            if (!v.is_array()) throw TemplateFieldError("expects a list of sections");
            panel.FiltersReferences.clear();
            for (const auto& section : v) {
                // Only `Type` is required of a section, since it says which filter the record
                // belongs to; the button and the table may be missing.
                if (!section.is_object() || !section.contains("Type")) throw TemplateFieldError("expects a section record with its Type");
                FilterReferences refs;
                // Uses the same reader as the filter buttons, so a button and its section are
                // numbered alike.
                refs.Type = SectionOf(section.at("Type"));
                refs.Button = LinkedObject(section, "Button", links);
                refs.TableGroup = Linked<Platform::UI::Table>(section, "TableGroup", links);
                panel.FiltersReferences.push_back(refs);
            }
        });
    // The method is a template argument, so nothing has to be captured. The type's name is part of
    // the action's name because the default and offer cards both have an `OnBuyButton`.
    UI::UIClickAction::RegisterMethod<DefaultShopItem, &DefaultShopItem::OnBuyButton>("DefaultShopItem.OnBuyButton");
    UI::UIClickAction::RegisterMethod<DefaultShopItem, &DefaultShopItem::OnInformationButton>("DefaultShopItem.OnInformationButton");
    UI::UIClickAction::RegisterMethod<OfferShopItem, &OfferShopItem::OnBuyButton>("OfferShopItem.OnBuyButton");
    UI::UIClickAction::RegisterMethod<OfferShopItem, &OfferShopItem::OnInformationButton>("OfferShopItem.OnInformationButton");
    UI::UIClickAction::RegisterMethod<MultiplayerFilterShop, &MultiplayerFilterShop::OnClick>("MultiplayerFilterShop.OnClick");
    UI::UIClickAction::RegisterMethod<MultiplayerShopPanel, &MultiplayerShopPanel::CustomBack>("MultiplayerShopPanel.CustomBack");
    // The event item's pack slots, each its own button.
    for (int slot = 0; slot < 4; ++slot) {
        // The handler needs a slot number, which a click does not bring, so each slot gets a name
        // of its own, from `ConverterShopItem.OnBuyButton0` to `ConverterShopItem.OnBuyButton3`.
        // `slot` is captured by value; by reference, the action would read a loop variable that no
        // longer exists. A further slot in a template needs the loop's bound raised to have an
        // action.
        UI::UIClickAction::RegisterAction("ConverterShopItem.OnBuyButton" + std::to_string(slot), [slot](GameObject& target) {
            if (auto* item = target.GetComponent<ConverterShopItem>()) item->OnBuyButton(slot);
        });
    }
}

}  // namespace Corvane::Game
