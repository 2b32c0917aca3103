/*
 * Makes the components of the mode's lair scene loadable from templates and their buttons
 * clickable. Register describes the component types to the ComponentTypeRegistry by name, pairing
 * each template key with a setter: plain values, values parsed from JSON by a function of their
 * own, and links to other objects of the template. It then hands the UIClickAction table one named
 * action per panel handler, through ScreenAction. No state is kept here; the two registries hold
 * the result, so Register has to run before a template that uses these names is read.
 */
#include "game/MultiplayerScreenTemplateTypes.h"

#include "game/LightingTemplateTypes.h"
#include "game/TemplateLinks.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "pvp/match/MultiplayerLairConfig.h"
#include "pvp/ui/MultiplayerEditTeamButton.h"
#include "pvp/ui/CVUIStateReferenceSetter.h"
#include "pvp/ui/DebugCVUIStateHolder.h"
#include "pvp/ui/LairPanelReferenceSetter.h"
#include "pvp/ui/MultiplayerEmptyPanel.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"

namespace Corvane::Game {

namespace {

// Registers a click action that looks up component C on the object it is given and hands it to
// `call`. C has to be named by the caller, while F is deduced, which lets the calls below pass
// short generic lambdas.
template <class C, class F>
void ScreenAction(const char* name, F call) {
    // `call` is captured by value because the action runs on a later click, when this function and
    // its argument are long gone.
    UI::UIClickAction::RegisterAction(name, [call](Platform::GameObject& target) {
        // An object without a C is passed over silently, so the button's target must be the object
        // that carries the panel itself and not a parent or child of it.
        if (C* component = target.GetComponent<C>()) call(*component);
    });
}
}  // namespace

// The strings are the keys and type names that templates spell out. They are independent of the
// C++ names, so a member can be renamed freely, but changing a string cuts off the templates that
// use it. `Links::Part` fills a reference to a component on the linked object, and `Links::Object`
// a reference to the object itself.
void MultiplayerScreenTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Links = TemplateLinks;
    using Multiplayer::MultiplayerHomePanel;
    using Multiplayer::MultiplayerLairPanel;
    using Multiplayer::UIMarkerComponent;
    using Multiplayer::MultiplayerLairConfig;
    // The variant and the lighting set-up are parsed by LightingTemplateTypes, so they take the
    // same form here as wherever else those readers are used.
    ComponentTypeRegistry::Register<MultiplayerLairConfig>("MultiplayerLairConfig")
        .Field("SetVertexLightVariant", &MultiplayerLairConfig::SetVertexLightVariant)
        .Custom("VariantToSet", [](MultiplayerLairConfig& config, const nlohmann::json& v) { config.VariantToSet = LightingTemplateTypes::ReadTimeIndex(v); })
        .Custom("VertexLightingConfig", [](MultiplayerLairConfig& config, const nlohmann::json& v) { config.VertexLightingConfig = LightingTemplateTypes::ReadSceneLighting(v); });
    ComponentTypeRegistry::Register<UIMarkerComponent>("UIMarkerComponent")
        .Field("Enabled", &UIMarkerComponent::Enabled)
        .Link("Marker", Links::Part(&UIMarkerComponent::Marker));
    // No keys are given: the registration only lets a template carry the component by name.
    ComponentTypeRegistry::Register<Multiplayer::MultiplayerEmptyPanel>("MultiplayerEmptyPanel");
    ComponentTypeRegistry::Register<Multiplayer::DebugCVUIStateHolder>("DebugCVUIStateHolder");
    ComponentTypeRegistry::Register<Multiplayer::LairPanelReferenceSetter>("LairPanelReferenceSetter")
        .Link("LairPanel", Links::Part(&Multiplayer::LairPanelReferenceSetter::LairPanel))
        .Link("ShopPanel", Links::Part(&Multiplayer::LairPanelReferenceSetter::ShopPanel));
    // `State` is a single link, whereas the sub-states are transitions that point at further
    // states, so their reader needs both the JSON value and the link table.
    ComponentTypeRegistry::Register<Multiplayer::CVUIStateReferenceSetter>("CVUIStateReferenceSetter")
        .Link("State", Links::Part(&Multiplayer::CVUIStateReferenceSetter::State))
        // Read as a state's own list reads.
        .LinkedCustom("SubStateList", [](Multiplayer::CVUIStateReferenceSetter& setter, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            // The whole list is assigned at once, so what the setter held before is replaced and
            // not added to.
            setter.SubStateList = Game::TemplateLinks::Edges<UI::CVUIStateTransition, UI::CVUIState>(v, links, false);
        })
        .LinkList("PopupList", Links::Parts(&Multiplayer::CVUIStateReferenceSetter::PopupList));
    // The key is lower case although the member is `Button`; templates must write it as it stands
    // here.
    ComponentTypeRegistry::Register<Multiplayer::MultiplayerEditTeamButton>("MultiplayerEditTeamButton")
        .Link("button", Links::Part(&Multiplayer::MultiplayerEditTeamButton::Button));
    ComponentTypeRegistry::Register<MultiplayerLairPanel>("MultiplayerLairPanel")
        .Link("ShopButton", Links::Part(&MultiplayerLairPanel::ShopButton))
        .Link("SoulStoneLabel", Links::Part(&MultiplayerLairPanel::SoulStoneLabel))
        .Link("RubyLabel", Links::Part(&MultiplayerLairPanel::RubyLabel))
        .Link("GoldLabel", Links::Part(&MultiplayerLairPanel::GoldLabel));
    // The two fight buttons are linked as components, but the league reward and prestige buttons
    // as whole objects. A key moved from one kind of link to the other needs its member's type
    // changed with it.
    ComponentTypeRegistry::Register<MultiplayerHomePanel>("MultiplayerHomePanel")
        .Field("LeagueProgressBarMaxWidth", &MultiplayerHomePanel::LeagueProgressBarMaxWidth)
        .Link("ChampionshipContainer", Links::Object(&MultiplayerHomePanel::ChampionshipContainer))
        .Link("PlayerNameLabel", Links::Part(&MultiplayerHomePanel::PlayerNameLabel))
        .Link("LeagueNameLabel", Links::Part(&MultiplayerHomePanel::LeagueNameLabel))
        .Link("LeagueProgressBar", Links::Part(&MultiplayerHomePanel::LeagueProgressBar))
        .Link("LeagueProgressLabel", Links::Part(&MultiplayerHomePanel::LeagueProgressLabel))
        .Link("ChampionshipFightButton", Links::Part(&MultiplayerHomePanel::ChampionshipFightButton))
        .Link("LeagueRewardButton", Links::Object(&MultiplayerHomePanel::LeagueRewardButton))
        .Link("StreakAmountLabel", Links::Part(&MultiplayerHomePanel::StreakAmountLabel))
        .Link("ErrorMarker", Links::Part(&MultiplayerHomePanel::ErrorMarker))
        .LinkList("VictoriesToChestMarkers", Links::Parts(&MultiplayerHomePanel::VictoriesToChestMarkers))
        .LinkList("ChestSlots", [](MultiplayerHomePanel& panel, const std::vector<Platform::Transform*>& targets) {
            // Cleared first, so applying the link list again replaces the slots and does not
            // double them.
            panel.ChestSlots.clear();
            // Slots are appended in the order of the links, so the template's order decides which
            // slot has which index: the third link becomes `ChestSlots[2]`.
            for (Platform::Transform* t : targets) panel.ChestSlots.emplace_back(t->GetGameObject());
        })
        .Link("QuickplayFightButton", Links::Part(&MultiplayerHomePanel::QuickplayFightButton))
        .LinkList("MinionsTeamPlaceholders", Links::Parts(&MultiplayerHomePanel::MinionsTeamPlaceholders))
        .LinkList("RarityIcons", Links::Parts(&MultiplayerHomePanel::RarityIcons))
        .Link("PrestigeButton", Links::Object(&MultiplayerHomePanel::PrestigeButton))
        .Link("ProgressContainer", Links::Object(&MultiplayerHomePanel::ProgressContainer))
        .Link("SkullIconsContainer", Links::Object(&MultiplayerHomePanel::SkullIconsContainer))
        .Link("PrestigeContainer", Links::Object(&MultiplayerHomePanel::PrestigeContainer))
        .Link("PrestigeLabel", Links::Part(&MultiplayerHomePanel::PrestigeLabel))
        .Link("BlackScreenPanel", Links::Object(&MultiplayerHomePanel::BlackScreenPanel))
        .Link("BlackScreen", Links::Part(&MultiplayerHomePanel::BlackScreen));
    // An action name is the type and the method joined by a dot, and is the text a button's record
    // has to carry.
    ScreenAction<MultiplayerLairPanel>("MultiplayerLairPanel.OnShopButton", [](auto& p) { p.OnShopButton(); });
    ScreenAction<MultiplayerHomePanel>("MultiplayerHomePanel.OnQuickplayPlayButton", [](auto& p) { p.OnQuickplayPlayButton(); });
    ScreenAction<MultiplayerHomePanel>("MultiplayerHomePanel.OnChampionshipPlayButton", [](auto& p) { p.OnChampionshipPlayButton(); });
    ScreenAction<MultiplayerHomePanel>("MultiplayerHomePanel.OnEditTeamButton", [](auto& p) { p.OnEditTeamButton(); });
    ScreenAction<MultiplayerHomePanel>("MultiplayerHomePanel.OnLeagueRewardButton", [](auto& p) { p.OnLeagueRewardButton(); });
    // The underscore is part of the name that templates refer to, so it stays even if the method
    // is renamed.
    ScreenAction<MultiplayerHomePanel>("MultiplayerHomePanel.Handle_ClickPrestigeButton", [](auto& p) { p.Handle_ClickPrestigeButton(); });
}

}  // namespace Corvane::Game
