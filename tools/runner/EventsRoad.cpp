/*
 * Walks the lair's event list, world map and mystery shop by touch and logs what a player would
 * see there. The helpers share the work: some tell whether a screen has settled, others put it
 * into words, and the wording may follow pointers that the settled check has already found.
 * Several stages wrap the Done of a RoadScripts stage, so that their lines are written once the
 * original condition holds. Each stage starts from the screen the one before it left, which fixes
 * their order.
 */
#include "EventsRoad.h"

#include <memory>
#include <string>

#include "RoadScripts.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "meta/events/EventBaloon.h"
#include "meta/events/EventItem.h"
#include "meta/events/EventsButton.h"
#include "meta/events/EventsPanel.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/shop/CrawlingDragonShopItem.h"
#include "meta/shop/CrawlingDragonShopPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/render/Material.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/PlaythroughButton.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "platform/engine/Transform.h"
#include "ui/CVUIPanelType.h"
#include "ui/PopupHandler.h"

using Corvane::GUI::Panels::Events::EventBaloon;
using Corvane::GUI::Panels::Events::EventItem;
using Corvane::GUI::Panels::Events::EventsPanel;
using Corvane::UI::CVUIPanelType;

namespace {

// The rows that show an event, settled at full alpha; empty until then.
std::vector<const EventItem*> ShownEventRows() {
    // The rows are borrowed from the panel for the current call; callers ask again rather than
    // keep them.
    std::vector<const EventItem*> rows;
    const EventsPanel* panel = EventsPanel::Instance();
    if (panel == nullptr) return rows;
    for (const auto& ref : panel->EventsItems()) {
        const EventItem* row = ref.Get();
        if (row == nullptr || !row->Event || !row->GetGameObject()->ActiveInHierarchy()) continue;
        const Platform::UI::Widget* widget = row->Widget.Get();
        // One row that is still fading empties the whole answer, so a caller does not take a
        // partial list for the full one: alphas of 1, 0.6 and 1 give no rows, not two. Rows
        // without an event or hidden ones were passed over above and hold nothing up.
        if (widget == nullptr || widget->Alpha() < 1.0f) return {};
        rows.push_back(row);
    }
    return rows;
}

// A countdown is told by its text alone: a missing label and an empty one both count as none, and
// whether the text changes is not looked at.
bool Counting(const Platform::UI::Label* label) { return label != nullptr && !label->Text().empty(); }

// Two rows with the first one running read as "the event list shows 2 events: A (running, counting
// down), B (coming, counting down)".
std::string EventListShown(const std::vector<const EventItem*>& rows) {
    std::string line = "the event list shows " + std::to_string(rows.size()) + " events:";
    bool first = true;
    for (const EventItem* row : rows) {
        const Platform::UI::Label* name = row->LabelEventName.Get();
        const auto current = Corvane::Events::TimedEventUtil::GetCurrentEvent();
        // The start is compared along with the type, because a later event of the same type would
        // otherwise be called running too.
        const bool running = current && current->EventType == row->Event->EventType && current->StartDateTime == row->Event->StartDateTime;
        line += std::string(first ? " " : ", ") + (name != nullptr ? name->Text() : std::string("?")) +
                (running ? " (running" : " (coming") + (Counting(row->LabelEventDate.Get()) ? ", counting down)" : ", no countdown)");
        first = false;
    }
    return line;
}

// These are playthrough indices, as the map's CurrentPlaythroughIndex and PlaythroughButtonOf use
// them, not positions in the strip.
constexpr int CampaignPlaythrough = 0;
constexpr int CrawlingDragonPlaythrough = 6;

// The map's playthrough buttons, in the order the map lists them.
std::vector<const Corvane::GUI::WorldMap::PlaythroughButton*> PlaythroughButtons() {
    std::vector<const Corvane::GUI::WorldMap::PlaythroughButton*> buttons;
    const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    const Platform::UI::Table* layout = map != nullptr ? map->References.PlaythroughButtonTable.Get() : nullptr;
    const Platform::Transform* table = layout != nullptr ? layout->GetTransform() : nullptr;
    if (table == nullptr) return buttons;
    // The children of the table give the order of the strip. A child without the button component,
    // without a playthrough or not active is left out, so the result can be shorter than the
    // table.
    for (std::size_t i = 0; i < table->ChildCount(); ++i) {
        const Platform::GameObject* child = table->GetChild(i)->GetGameObject();
        const auto* button = child->GetComponent<Corvane::GUI::WorldMap::PlaythroughButton>();
        if (button != nullptr && button->Playthrough() && child->ActiveInHierarchy()) buttons.push_back(button);
    }
    return buttons;
}

const Platform::UI::Label* TimerOf(const Corvane::GUI::WorldMap::PlaythroughButton& button) {
    return button.TimerLabelConfig.References.Label.Get();
}

// The strip of playthrough buttons shows only with enough playthroughs to be worth its room; a
// player sees no button while it is hidden.
bool StripShown() {
    // A missing map panel and a hidden holder both answer false; a caller that must tell them
    // apart has to ask for the panel itself.
    const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    const Platform::Transform* strip = map != nullptr ? map->References.PlaythroughButtonHolder.Get() : nullptr;
    return strip != nullptr && strip->GetGameObject()->ActiveInHierarchy();
}

// Every shown button has its name, and a window's button its countdown, a frame after it was enabled.
bool PlaythroughsDressed() {
    // A hidden strip has nothing to dress, so the map is ready as soon as its panel exists.
    // Without a panel the answer is false and the wait goes on.
    if (!StripShown()) return Corvane::GUI::WorldMap::MapPanel::Instance() != nullptr;
    const auto buttons = PlaythroughButtons();
    // A strip that shows without any button is taken as not filled yet.
    if (buttons.empty()) return false;
    for (const auto* button : buttons) {
        const auto* name = button->LabelName.Get();
        if (name == nullptr || name->Label.Get() == nullptr || name->Label->Text().empty()) return false;
        const auto* config = Corvane::Players::PlaythroughClientUtil::GetConfig(button->Playthrough()->Index);
        // A countdown is demanded of a limited playthrough that is not monthly. A monthly one, an
        // unlimited one and one without a config need just their name, or the wait could last
        // until the budget is spent.
        if (config != nullptr && config->IsLimited && !config->IsMonthly && !Counting(TimerOf(*button))) return false;
    }
    return true;
}

std::string PlaythroughsShown() {
    if (!StripShown()) {
        // The number comes from the player's available playthroughs, as the hidden strip has no
        // buttons to count for a player.
        const std::size_t offered = Corvane::Players::PlaythroughClientUtil::GetAvailablePlaythroughs().size();
        return "the world map shows no playthrough strip: " + std::to_string(offered) +
               (offered == 1 ? " playthrough" : " playthroughs") + " offered, too few for it";
    }
    std::string line = "the world map offers";
    bool first = true;
    for (const auto* button : PlaythroughButtons()) {
        // The name's label is followed without a test: the map stage waits for
        // PlaythroughsDressed, which has found a text on each of these buttons.
        line += std::string(first ? " " : ", ") + button->LabelName->Label->Text() +
                (Counting(TimerOf(*button)) ? " (counting down to the end of its window)" : " (for good)");
        first = false;
    }
    return line;
}

// The map's node of the timed location, which the seeded player played in the running slot.
const Corvane::GUI::WorldMap::Node* TimedNode() {
    // A node that exists but is hidden answers null like a missing one, so the callers need a
    // single test.
    const Platform::GameObject* node = Platform::GameObject::Find("Map-Node-WailingCaverns");
    return node != nullptr && node->ActiveInHierarchy() ? node->GetComponent<Corvane::GUI::WorldMap::Node>() : nullptr;
}

// A node's countdown is a text in the world, beside the map's models, unless the node names a label.
bool TimedNodeCounting() {
    const auto* node = TimedNode();
    if (node == nullptr) return false;
    const auto& references = node->TimerLabelConfig.References;
    // A named label decides alone: if it is empty, the node counts as without a countdown and the
    // text in the world is not asked.
    if (references.Label.Get() != nullptr) return Counting(references.Label.Get());
    const auto* text = references.Text3D.Get();
    return text != nullptr && !text->Text().empty();
}

// Counting down, or open (a run that crossed into the next slot since the player was seeded).
bool TimedNodeSettled() {
    const auto* node = TimedNode();
    // Either state ends the wait, while a closed node whose countdown is not written yet prolongs
    // it.
    return node != nullptr && (node->IsAvailable() || TimedNodeCounting());
}

std::string TimedNodeShown() {
    const auto* node = TimedNode();
    if (node == nullptr || node->Location == nullptr) return "the map shows no timed location";
    // The state and the countdown are told independently, so a closed node with its text reads as
    // "is closed until its next slot, counting down to it".
    return "the timed location " + Corvane::Localization::LocalizationUtil::GetLocalizedText(node->Location->MapName) +
           (node->IsAvailable() ? " is open" : " is closed until its next slot") +
           (TimedNodeCounting() ? ", counting down to it" : ", without a countdown");
}

// The map's button of that playthrough, once the map has settled on its current one.
Platform::GameObject* PlaythroughButtonFor(int index) {
    const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    // While a playthrough change is under way no button is offered, which keeps the tap from
    // falling into the middle of it.
    if (map == nullptr || Corvane::GUI::WorldMap::MapPanel::ChangingPlaythrough) return nullptr;
    const auto* button = map->PlaythroughButtonOf(index);
    return button != nullptr && button->GetGameObject()->ActiveInHierarchy() ? button->GetGameObject() : nullptr;
}

// The map shows that playthrough, dressed in its textures, once its change has settled.
bool ShowsPlaythrough(int index, Road& road) {
    // This is both the end condition of a switch and the writer of its line. The line is written
    // on the call that returns true, so a further call after that would write it again.
    const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    if (map == nullptr || map->CurrentPlaythroughIndex != index || Corvane::GUI::WorldMap::MapPanel::ChangingPlaythrough) return false;
    const auto* shown = map->CurrentMapController.Get();
    if (shown == nullptr) return false;
    // A surface that is missing or has no material reads as "none"; it shows in the line and does
    // not hold the switch back.
    const auto texture = [](Platform::Renderer* surface) {
        const Platform::Material* material = surface != nullptr ? surface->GetMaterial() : nullptr;
        return material != nullptr ? material->MainTexture() : std::string("none");
    };
    std::string continents;
    for (const auto& continent : shown->ContinentMapRenderer) continents += (continents.empty() ? "" : ", ") + texture(continent.Get());
    const auto* button = map->CurrentPlaythroughButton();
    const auto* name = button != nullptr ? button->LabelName.Get() : nullptr;
    // A playthrough sharing another's map number shows that map and that playthrough's information panel.
    std::string infos;
    // The names of the panel's children are listed whether or not they are active, and a missing
    // panel leaves the brackets empty.
    if (const Platform::UI::Panel* infosPanel = map->References.WorldMapInfosPanel.Get()) {
        const Platform::Transform* panels = infosPanel->GetTransform();
        for (std::size_t i = 0; i < panels->ChildCount(); ++i) infos += (infos.empty() ? "" : ", ") + panels->GetChild(i)->GetGameObject()->Name();
    }
    road.Log().Line("events", "the world map shows " + (name != nullptr && name->Label.Get() != nullptr ? name->Label->Text() : std::string("?")) +
                                  " on the map " + shown->GetGameObject()->Name() + " with the information panel [" + infos + "], in the background " +
                                  texture(shown->BackgroundMapRenderer.Get()) + " and the continents [" + continents + "]");
    return true;
}

// A stage of the playthrough strip: played as it is while the strip shows, passed over with a line
// while it is hidden, as a player sees no button to tap.
void AddWhileTheStripShows(Road& road, RoadStage stage) {
    // Whether the strip shows is decided once, in Begin, and Done keeps to that answer even if the
    // strip comes or goes meanwhile. The two are separate closures, so the answer sits in a shared
    // pointer that both hold.
    auto hidden = std::make_shared<bool>(false);
    auto begin = std::move(stage.Begin);
    // The name is copied into the closure because the stage itself is moved into the road below.
    // The original Begin may be empty and is tested before it is called.
    stage.Begin = [hidden, begin, logging = &road, name = stage.Name]() -> std::string {
        *hidden = !StripShown();
        if (!*hidden) return begin ? begin() : std::string();
        logging->Log().Line("events", "the playthrough strip is hidden, so no player can " + name);
        return {};
    };
    auto done = std::move(stage.Done);
    // With the strip hidden the stage is done at the first call, and neither its original Begin
    // nor its original Done has run.
    stage.Done = [hidden, done](std::string& waiting) { return *hidden || (done && done(waiting)); };
    road.Add(std::move(stage));
}

EventBaloon* LevelBanner() {
    const auto* details = Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance();
    // The details panel holds its banner under another type, so it is cast at run time. No panel,
    // an empty reference and a banner of another kind all answer null.
    return details != nullptr ? dynamic_cast<EventBaloon*>(details->EventBaloon.Get()) : nullptr;
}

}  // namespace

void EventsRoad::Add(Road& road) {
    // At least one settled row is demanded, so a list without events uses up the stage's budget
    // instead of passing as empty.
    RoadStage open = RoadScripts::Tap("open the event list", "EventsButton", 600,
                                      [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairEvents) && !ShownEventRows().empty(); },
                                      "the event list to show its events");
    // The original condition is copied before Done is replaced; the wrapper asks it first and
    // writes its lines on the call where it holds.
    const auto listed = open.Done;
    open.Done = [listed, logging = &road](std::string& waiting) {
        if (!listed(waiting)) return false;
        logging->Log().Line("events", EventListShown(ShownEventRows()));
        Platform::GameObject* button = Platform::GameObject::Find("EventsButton");
        // The button's countdown is reported, not demanded: a missing component ends as "shows no
        // countdown for no event" and the stage still passes.
        const auto* timer = button != nullptr ? button->GetComponent<Corvane::GUI::Panels::Events::EventsButton>() : nullptr;
        logging->Log().Line("events", std::string("the events button ") +
                                          (timer != nullptr && Counting(timer->LabelEventDate.Get()) ? "counts down to " : "shows no countdown for ") +
                                          (timer != nullptr && timer->Event ? timer->Event->NameKey : std::string("no event")));
        return true;
    };
    road.Add(std::move(open));
    RoadStage hub = RoadScripts::Tap("back to the hub from the events", "HubButton", 300,
                                     [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the hub to open again");
    const auto atHub = hub.Done;
    hub.Done = [atHub, logging = &road](std::string& waiting) {
        if (!atHub(waiting)) return false;
        // The hub's banner follows the lair's themed look of the moment, if any.
        Platform::GameObject* banner = Platform::GameObject::Find("LairHubBanner");
        const auto* sprite = banner != nullptr ? banner->GetComponent<Platform::UI::Sprite>() : nullptr;
        logging->Log().Line("events", "the hub's banner is drawn from the atlas " + (sprite != nullptr ? sprite->AtlasName : std::string("(none)")));
        return true;
    };
    road.Add(std::move(hub));
    // The condition covers everything the two lines below put into words: the settled state, the
    // dressed playthroughs and the timed location, open or counting down. Logging on the opening
    // alone could catch countdowns that are still empty.
    RoadStage map = RoadScripts::Tap("open the world map for its banner", "WorldMapButton", 600,
                                     [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairWorldMap) && PlaythroughsDressed() && TimedNodeSettled(); },
                                     "the world map to open with its playthroughs and the timed location's countdown");
    const auto opened = map.Done;
    map.Done = [opened, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        logging->Log().Line("events", PlaythroughsShown());
        logging->Log().Line("events", TimedNodeShown());
        return true;
    };
    road.Add(std::move(map));
    RoadStage banner = RoadScripts::Tap("tap the first location for its banner", "Node0Marker", 300,
                                        [] {
                                            const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
                                            const EventBaloon* shown = LevelBanner();
                                            // No selected node, no banner or one that is still
                                            // fading all mean that the tap's effect is not final
                                            // yet.
                                            if (map == nullptr || !map->HasSelectedNode() || shown == nullptr || shown->IsFading()) return false;
                                            // A banner that is not shown is a valid end, since a
                                            // location may have no event. One that is shown must
                                            // have reached full alpha first.
                                            return !shown->IsShown() || shown->FatherWidget->Alpha() >= 1.0f;
                                        },
                                        "the location's banner to settle");
    const auto settled = banner.Done;
    banner.Done = [settled, logging = &road](std::string& waiting) {
        if (!settled(waiting)) return false;
        // The banner is used without a null test, because the condition above has just found it on
        // this same call.
        const EventBaloon* shown = LevelBanner();
        if (!shown->IsShown()) {
            logging->Log().Line("events", "the location shows no event banner: no running event multiplies a level");
            return true;
        }
        logging->Log().Line("events", "the location's banner: " + shown->LabelEventName->Text() + ", " + shown->LabelEventMultiplier->Text() +
                                          (Counting(shown->LabelEventDate.Get()) ? ", counting down to its end" : ", without a countdown"));
        return true;
    };
    road.Add(std::move(banner));
    road.Add(RoadScripts::Tap("open the mystery shop from its map node", "ShopNodeMarker", 600,
                              [logging = &road] {
                                  const auto* shop = Corvane::Shop::CrawlingDragonShopPopup::Instance();
                                  const auto* grid = shop != nullptr ? shop->ShopGrid.Get() : nullptr;
                                  // A shop without entries counts as still opening, so an empty
                                  // grid waits instead of being logged.
                                  if (shop == nullptr || grid == nullptr || shop->IsAnimating() || grid->GetTransform()->ChildCount() == 0) return false;
                                  // Each entry's buy button carries its currency's icon once that icon's atlas has come.
                                  std::string icons;
                                  const Platform::Transform& entries = *grid->GetTransform();
                                  for (std::size_t i = 0; i < entries.ChildCount(); ++i) {
                                      const auto* entry = entries.GetChild(i)->GetGameObject()->GetComponent<Corvane::Shop::CrawlingDragonShopItem>();
                                      const auto* icon = entry != nullptr ? entry->IconButton.Get() : nullptr;
                                      // An entry without the component or its icon is left out of
                                      // the text and holds nothing up.
                                      if (icon == nullptr) continue;
                                      // One icon without its atlas sends the whole check back to
                                      // waiting. The text is local and is built from the start on
                                      // the next call, so a half-finished list does not reach the
                                      // log.
                                      if (icon->AtlasName.empty()) return false;
                                      // An entry of equipment hides its quantity; a pack shows it.
                                      const auto* name = entry->NameLocalizeLabel.Get();
                                      const auto* quantity = entry->QuantityLabel.Get();
                                      const bool counted = quantity != nullptr && quantity->GetGameObject()->ActiveSelf();
                                      // A pack reads as name, quantity, "for", sprite "of" atlas,
                                      // such as "Potion 5 for coin of Icons"; with its quantity
                                      // hidden the entry reads "Potion for coin of Icons".
                                      icons.append(icons.empty() ? "" : ", ")
                                          .append((name != nullptr ? name->GetLabelValue() : std::string("?")) + (counted ? " " + quantity->text() : std::string()) +
                                                  " for " + icon->SpriteName + " of " + icon->AtlasName);
                                  }
                                  // The number counts all children of the grid, so it can be
                                  // higher than the number of entries named at the end of the
                                  // line.
                                  logging->Log().Line("events", "the mystery shop lists " + std::to_string(grid->GetTransform()->ChildCount()) +
                                                                    " entries; the player holds " + std::to_string(shop->ShownTickets()) +
                                                                    " tickets and " + std::to_string(shop->ShownVouchers()) + " vouchers; " + icons);
                                  return true;
                              },
                              "the mystery shop to open with its entries"));
    // The stage waits until no popup at all is current, not just until the shop is gone, so that
    // the next taps meet the map itself. A missing popup handler does not count as closed.
    road.Add(RoadScripts::Tap("close the mystery shop", "CloseButton", 300,
                              [] {
                                  const auto* popups = Corvane::UI::PopupHandler::Instance();
                                  return popups != nullptr && popups->CurrentPopup() == nullptr;
                              },
                              "the mystery shop to close"));
    // The Dragon's Crawl, offered inside its window, shows the campaign's map in its own textures. A
    // player switches to it from the playthrough strip, which shows only with enough playthroughs:
    // with fewer the switch is not the player's to make, and the road says so instead.
    AddWhileTheStripShows(road, RoadScripts::TapFound("switch the world map to the Dragon's Crawl", "the Dragon's Crawl's playthrough button",
                                                      [] { return PlaythroughButtonFor(CrawlingDragonPlaythrough); }, 300,
                                                      [logging = &road] { return ShowsPlaythrough(CrawlingDragonPlaythrough, *logging); },
                                                      "the world map to show the Dragon's Crawl"));
    // Puts the map back on the campaign after the switch above. It decides for itself whether the
    // strip shows, and its line lets the campaign's textures be compared with those of the other
    // playthrough.
    AddWhileTheStripShows(road, RoadScripts::TapFound("switch the world map back to the campaign", "the campaign's playthrough button",
                                                      [] { return PlaythroughButtonFor(CampaignPlaythrough); }, 300,
                                                      [logging = &road] { return ShowsPlaythrough(CampaignPlaythrough, *logging); },
                                                      "the world map to show the campaign again"));
    // Leaves the road in the hub, where the world map was opened from, so that whatever is added
    // next starts from a settled screen.
    road.Add(RoadScripts::Tap("back to the hub from the map", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the hub to open again"));
}
