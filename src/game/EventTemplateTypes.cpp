/*
 * Registers the widgets of timed events under the names that templates use, and ties their linked
 * parts, plain fields and colours to C++ members. Two tap handlers are registered beside them as
 * named click actions, which find their component on the target when they run. Everything goes
 * into shared registries, so the code keeps no state of its own.
 */
#include "game/EventTemplateTypes.h"

#include "game/TemplateLinks.h"
#include "meta/events/EventBaloon.h"
#include "meta/events/EventItem.h"
#include "meta/events/EventsButton.h"
#include "meta/events/EventsPanel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "screens/map/worldmap/CrawlingDragonWorldMapInfo.h"
#include "screens/map/worldmap/ShopNode.h"
#include "screens/map/ingame/SoccerPanel.h"
#include "ui/EventPopup.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"
#include "ui/widgets/AtlasSwitchComponent.h"

namespace Corvane::Game {

namespace {

using Platform::ComponentTypeRegistry;

// A colour as [r, g, b] or [r, g, b, a], each from 0 to 1.
template <class T>
auto ColourField(Platform::Color T::* member) {
    // Returns a reader for Custom that remembers only which member to fill, so it can be used for
    // any colour of any owner type.
    return [member](T& owner, const nlohmann::json& v) {
        // The upper limit also protects the loop below, which writes one slot of a four-element
        // array for each entry.
        if (!v.is_array() || v.size() < 3 || v.size() > 4) throw Platform::TemplateFieldError("expects a colour [r, g, b] or [r, g, b, a]");
        // Alpha starts at 1, so a colour given without it is opaque: [1, 0.5, 0] becomes (1, 0.5,
        // 0, 1), while a fourth entry replaces the 1.
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i < v.size(); ++i) Platform::TemplateValues::Read(v[i], channels[i]);
        // Assigned last, so if reading a channel throws, the owner keeps its earlier colour.
        owner.*member = Platform::Color(channels[0], channels[1], channels[2], channels[3]);
    };
}

}  // namespace

// The keys repeat the member names letter for letter, such as "BossHighligth" or
// "EventsScroolView". They are plain strings that the compiler doesn't compare with the members,
// so renaming a member leaves its key as it was, and changing a key means changing the templates
// that use it.
void EventTemplateTypes::Register() {
    using GUI::Panels::Events::EventBaloon;
    using GUI::Panels::Events::EventItem;
    using GUI::Panels::Events::EventsButton;
    using GUI::Panels::Events::EventsPanel;
    // The soccer level's score panel, the built-in template "SoccerPanel".
    using SpecialEvents::SoccerPanel;
    // The boss and the heroes have matching sets of parts. The score labels are lists, so one
    // score can be linked to more than one label.
    ComponentTypeRegistry::Register<SoccerPanel>("SoccerPanel")
        .Link("BossIcon", TemplateLinks::Part(&SoccerPanel::BossIcon))
        .Link("BossScoreContainer", TemplateLinks::Part(&SoccerPanel::BossScoreContainer))
        .LinkList("BossScoreLabels", TemplateLinks::Parts(&SoccerPanel::BossScoreLabels))
        .Link("BossHighligth", TemplateLinks::Part(&SoccerPanel::BossHighligth))
        .Link("HeroesIcon", TemplateLinks::Part(&SoccerPanel::HeroesIcon))
        .Link("HeroesScoreContainer", TemplateLinks::Part(&SoccerPanel::HeroesScoreContainer))
        .LinkList("HeroesScoreLabels", TemplateLinks::Parts(&SoccerPanel::HeroesScoreLabels))
        .Link("HeroesHighligth", TemplateLinks::Part(&SoccerPanel::HeroesHighligth));
    // The event popup of the bundle "popups/eventpopup": the handler sets its picture.
    UI::UITemplateTypes::RegisterPopup<UI::EventPopup>("EventPopup").Link("PopupTexture", TemplateLinks::Part(&UI::EventPopup::PopupTexture));
    // The screens below the events layer find the banner as their base type; this one replaces it.
    ComponentTypeRegistry::Register<EventBaloon>("EventBaloon")
        .Link("FatherWidget", TemplateLinks::Part(&EventBaloon::FatherWidget))
        .Link("SpriteBackground", TemplateLinks::Part(&EventBaloon::SpriteBackground))
        .Link("SpriteArrow", TemplateLinks::Part(&EventBaloon::SpriteArrow))
        .Custom("FirstColor", ColourField(&EventBaloon::FirstColor))
        .Custom("SecondColor", ColourField(&EventBaloon::SecondColor))
        .Link("LabelEventName", TemplateLinks::Part(&EventBaloon::LabelEventName))
        .Link("LabelEventMultiplier", TemplateLinks::Part(&EventBaloon::LabelEventMultiplier))
        .Link("LabelEventDate", TemplateLinks::Part(&EventBaloon::LabelEventDate))
        .Field("DoColorTween", &EventBaloon::DoColorTween)
        .Link("Table", TemplateLinks::Part(&EventBaloon::Table));
    ComponentTypeRegistry::Register<EventItem>("EventItem")
        .Link("Widget", TemplateLinks::Part(&EventItem::Widget))
        .Link("TextureEventIcon", TemplateLinks::Part(&EventItem::TextureEventIcon))
        .Link("LabelEventName", TemplateLinks::Part(&EventItem::LabelEventName))
        .Link("LabelEventDescription", TemplateLinks::Part(&EventItem::LabelEventDescription))
        .Link("LabelEventDate", TemplateLinks::Part(&EventItem::LabelEventDate));
    // The row template and the "no events" label are linked through Object and the other two
    // through Part; the helper has to suit the member's type when a link is added or changed.
    ComponentTypeRegistry::Register<EventsPanel>("EventsPanel")
        .Link("RowTemplate", TemplateLinks::Object(&EventsPanel::RowTemplate))
        .Link("EventsGrid", TemplateLinks::Part(&EventsPanel::EventsGrid))
        .Link("EventsScroolView", TemplateLinks::Part(&EventsPanel::EventsScroolView))
        .Link("NoEventsLabel", TemplateLinks::Object(&EventsPanel::NoEventsLabel));
    ComponentTypeRegistry::Register<EventsButton>("EventsButton").Link("LabelEventDate", TemplateLinks::Part(&EventsButton::LabelEventDate));
    ComponentTypeRegistry::Register<UI::AtlasSwitchComponent>("AtlasSwitchComponent")
        .Link("Sprite", TemplateLinks::Part(&UI::AtlasSwitchComponent::Sprite))
        .Field("Snap", &UI::AtlasSwitchComponent::Snap)
        .Field("DefaultTransparent", &UI::AtlasSwitchComponent::DefaultTransparent);
    using GUI::WorldMap::ShopNode;
    // InfosHolder and NodeCenter take the linked transform itself, so their links store its
    // address directly, with no lookup of a component.
    ComponentTypeRegistry::Register<ShopNode>("ShopNode")
        .Link("InfosHolder", [](ShopNode& node, Platform::Transform& t) { node.InfosHolder = &t; })
        .Link("ActiveInfos", TemplateLinks::Object(&ShopNode::ActiveInfos))
        .Link("NodeCenter", [](ShopNode& node, Platform::Transform& t) { node.NodeCenter = &t; })
        .Field("MovementSpeed", &ShopNode::MovementSpeed)
        .Field("MapTitleKey", &ShopNode::MapTitleKey)
        .Link("NodeRenderer", TemplateLinks::Part(&ShopNode::NodeRenderer))
        .Field("IsAvailable", &ShopNode::IsAvailable)
        .Link("Collider", TemplateLinks::Part(&ShopNode::Collider))
        .LinkList("Labels", TemplateLinks::Parts(&ShopNode::Labels));
    using GUI::WorldMap::CrawlingDragonWorldMapInfo;
    ComponentTypeRegistry::Register<CrawlingDragonWorldMapInfo>("CrawlingDragonWorldMapInfo")
        .Link("TicketQuantityLabel", TemplateLinks::Part(&CrawlingDragonWorldMapInfo::TicketQuantityLabel))
        .Link("VoucherQuantityLabel", TemplateLinks::Part(&CrawlingDragonWorldMapInfo::VoucherQuantityLabel));
    // Templates refer to the action by this string. The node is looked up on the target at the
    // time of the tap, and a target without a ShopNode is passed over silently.
    UI::UIClickAction::RegisterAction("ShopNode.OnTap", [](Platform::GameObject& target) {
        if (auto* node = target.GetComponent<ShopNode>()) node->OnTap();
    });
    // Works like the action above, for a row of the event list: each click reaches the EventItem
    // on its own target, so one registration serves all rows.
    UI::UIClickAction::RegisterAction("EventItem.OnClick", [](Platform::GameObject& target) {
        if (auto* row = target.GetComponent<EventItem>()) row->OnClick();
    });
}

}  // namespace Corvane::Game
