/*
 * Ties the names used by scene templates to the guild classes, in two kinds of entry. A type entry
 * names a popup or component and, through Link, says which field a named object of the template
 * fills. An action entry names a click and gives a lambda that looks up the component on the
 * click's target and calls one of its methods. Nothing here creates a popup or a row; the entries
 * wait to be used by name. Register keeps no state of its own and must run before a template or a
 * click relies on these names.
 */
#include "guild/GuildTemplateTypes.h"

#include <functional>
#include <utility>

#include "guild/DonationQuantityPopup.h"
#include "guild/GuildCreatePanel.h"
#include "guild/GuildDonationItem.h"
#include "guild/GuildEditPopup.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildMemberRow.h"
#include "guild/GuildRankingItem.h"
#include "guild/GuildRankingManagerPopup.h"
#include "guild/GuildSkillPopup.h"
#include "guild/GuildRequestRow.h"
#include "guild/GuildSearchOptionsPopup.h"
#include "guild/GuildSearchPanel.h"
#include "guild/GuildSearchRow.h"
#include "guild/IconSelectionItem.h"
#include "guild/IconSelectionPopup.h"
#include "guild/InspectGuildMemberPopup.h"
#include "guild/InspectGuildPopup.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Guild {

namespace {

// Builds the linker for a field that refers to a component. Both types come from the member
// pointer: &GuildSearchRow::NameLabel gives T as GuildSearchRow and C as Label, so the lookup asks
// the linked object for a Label. The result is stored unchecked, so code that uses such a field
// must test it first, as GuildSearchRow::Setup does.
template <class T, class C>
std::function<void(T&, Platform::Transform&)> Ref(Platform::ObjectRef<C> T::* member) {
    // The member pointer is captured by value: it names a field of the class, not of one object,
    // so the same linker serves any instance made from the template.
    return [member](T& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

}  // namespace

// The names are plain strings that the compiler cannot check: after a field or method is renamed
// the code still builds with the old string, and a scene using that string depends on it staying
// the same.
void GuildTemplateTypes::Register() {
    // Template and grid fields hold a GameObject, which is no component to look up, so they take a
    // lambda that stores the linked object itself instead of Ref. This popup's actions, EditButton
    // and JoinButton, are registered further down.
    UI::UITemplateTypes::RegisterPopup<InspectGuildPopup>("InspectGuildPopup")
        .Link("GuildNameLabel", Ref(&InspectGuildPopup::GuildNameLabel))
        .Link("MembersLabel", Ref(&InspectGuildPopup::MembersLabel))
        .Link("JoinButtonBehavior", Ref(&InspectGuildPopup::JoinButtonBehavior))
        .Link("JoinButtonLabel", Ref(&InspectGuildPopup::JoinButtonLabel))
        .Link("EditButtonBehavior", Ref(&InspectGuildPopup::EditButtonBehavior))
        .Link("MemberRowTemplate", [](InspectGuildPopup& popup, Platform::Transform& t) { popup.MemberRowTemplate = t.GetGameObject(); })
        .Link("MembersGrid", [](InspectGuildPopup& popup, Platform::Transform& t) { popup.MembersGrid = t.GetGameObject(); });
    Platform::ComponentTypeRegistry::Register<GuildMemberRow>("GuildMemberRow").Link("NameLabel", Ref(&GuildMemberRow::NameLabel));
    // The lookup result is tested because the name can be put on any object: a click whose target
    // has no GuildMemberRow does nothing. The other actions below follow the same rule.
    UI::UIClickAction::RegisterAction("GuildMemberRow.Inspect", [](Platform::GameObject& target) {
        if (auto* row = target.GetComponent<GuildMemberRow>()) row->Inspect();
    });
    UI::UIClickAction::RegisterAction("GuildMemberRow.Select", [](Platform::GameObject& target) {
        if (auto* row = target.GetComponent<GuildMemberRow>()) row->Select();
    });
    Platform::ComponentTypeRegistry::Register<GuildRequestRow>("GuildRequestRow")
        .Link("NameLabel", Ref(&GuildRequestRow::NameLabel))
        .Link("AcceptButtonBehavior", Ref(&GuildRequestRow::AcceptButtonBehavior));
    UI::UIClickAction::RegisterAction("GuildRequestRow.AcceptButton", [](Platform::GameObject& target) {
        if (auto* row = target.GetComponent<GuildRequestRow>()) row->AcceptButton();
    });
    // The lists of this panel come as pairs of a row template and a grid, for members, requests,
    // donations and chat. HubState goes through Ref because it is a component reference,
    // ChatHolder through a lambda because it is a whole object.
    Platform::ComponentTypeRegistry::Register<GuildMainPanel>("GuildMainPanel")
        .Link("GuildNameLabel", Ref(&GuildMainPanel::GuildNameLabel))
        .Link("DescriptionLabel", Ref(&GuildMainPanel::DescriptionLabel))
        .Link("MembersLabel", Ref(&GuildMainPanel::MembersLabel))
        .Link("RequestsLabel", Ref(&GuildMainPanel::RequestsLabel))
        .Link("TrophiesToNextPointLabel", Ref(&GuildMainPanel::TrophiesToNextPointLabel))
        .Link("EditButtonBehavior", Ref(&GuildMainPanel::EditButtonBehavior))
        .Link("MemberRowTemplate", [](GuildMainPanel& panel, Platform::Transform& t) { panel.MemberRowTemplate = t.GetGameObject(); })
        .Link("MembersGrid", [](GuildMainPanel& panel, Platform::Transform& t) { panel.MembersGrid = t.GetGameObject(); })
        .Link("RequestRowTemplate", [](GuildMainPanel& panel, Platform::Transform& t) { panel.RequestRowTemplate = t.GetGameObject(); })
        .Link("RequestsGrid", [](GuildMainPanel& panel, Platform::Transform& t) { panel.RequestsGrid = t.GetGameObject(); })
        .Link("DonationRowTemplate", [](GuildMainPanel& panel, Platform::Transform& t) { panel.DonationRowTemplate = t.GetGameObject(); })
        .Link("DonationsGrid", [](GuildMainPanel& panel, Platform::Transform& t) { panel.DonationsGrid = t.GetGameObject(); })
        .Link("ChatRowTemplate", [](GuildMainPanel& panel, Platform::Transform& t) { panel.ChatRowTemplate = t.GetGameObject(); })
        .Link("ChatGrid", [](GuildMainPanel& panel, Platform::Transform& t) { panel.ChatGrid = t.GetGameObject(); })
        .Link("ChatHolder", [](GuildMainPanel& panel, Platform::Transform& t) { panel.ChatHolder = t.GetGameObject(); })
        .Link("HubState", Ref(&GuildMainPanel::HubState));
    // The lambda captures nothing and finds its panel anew at the click, so the entry keeps no
    // pointer to a panel that may be gone by then.
    UI::UIClickAction::RegisterAction("GuildMainPanel.EditButton", [](Platform::GameObject& target) {
        if (auto* panel = target.GetComponent<GuildMainPanel>()) panel->EditButton();
    });
    UI::UIClickAction::RegisterAction("GuildMainPanel.ChatButton", [](Platform::GameObject& target) {
        if (auto* panel = target.GetComponent<GuildMainPanel>()) panel->ChatButton();
    });
    UI::UIClickAction::RegisterAction("GuildMainPanel.RankingButton", [](Platform::GameObject& target) {
        if (auto* panel = target.GetComponent<GuildMainPanel>()) panel->RankingButton();
    });
    UI::UIClickAction::RegisterAction("GuildMainPanel.SkillsButton", [](Platform::GameObject& target) {
        if (auto* panel = target.GetComponent<GuildMainPanel>()) panel->SkillsButton();
    });
    // No links follow because the class adds no fields to its base.
    UI::UITemplateTypes::RegisterPopup<GuildSkillPopup>("GuildSkillPopup");
    UI::UITemplateTypes::RegisterPopup<GuildRankingManagerPopup>("GuildRankingManagerPopup")
        .Link("RowTemplate", [](GuildRankingManagerPopup& popup, Platform::Transform& t) { popup.RowTemplate = t.GetGameObject(); })
        .Link("RankingGrid", [](GuildRankingManagerPopup& popup, Platform::Transform& t) { popup.RankingGrid = t.GetGameObject(); });
    Platform::ComponentTypeRegistry::Register<GuildRankingItem>("GuildRankingItem")
        .Link("PositionLabel", Ref(&GuildRankingItem::PositionLabel))
        .Link("NameLabel", Ref(&GuildRankingItem::NameLabel))
        .Link("PointsLabel", Ref(&GuildRankingItem::PointsLabel));
    UI::UIClickAction::RegisterAction("GuildRankingItem.Select", [](Platform::GameObject& target) {
        if (auto* row = target.GetComponent<GuildRankingItem>()) row->Select();
    });
    Platform::ComponentTypeRegistry::Register<GuildDonationItem>("GuildDonationItem")
        .Link("NameLabel", Ref(&GuildDonationItem::NameLabel))
        .Link("FragmentLabel", Ref(&GuildDonationItem::FragmentLabel));
    UI::UIClickAction::RegisterAction("GuildDonationItem.Select", [](Platform::GameObject& target) {
        if (auto* row = target.GetComponent<GuildDonationItem>()) row->Select();
    });
    UI::UITemplateTypes::RegisterPopup<DonationQuantityPopup>("DonationQuantityPopup")
        .Link("RequesterLabel", Ref(&DonationQuantityPopup::RequesterLabel))
        .Link("FragmentNameLabel", Ref(&DonationQuantityPopup::FragmentNameLabel))
        .Link("QuantityLabel", Ref(&DonationQuantityPopup::QuantityLabel))
        .Link("DonateButtonBehavior", Ref(&DonationQuantityPopup::DonateButtonBehavior));
    // One loop serves the three methods. The braced list compiles only if its pairs have one type:
    // pair turns the literals into const char*, whatever their length, and the method pointers
    // must then agree in class and signature. A method with a parameter or another return type
    // needs its own RegisterAction call.
    for (const auto& [name, step] : {std::pair{"DonationQuantityPopup.RaiseQuantity", &DonationQuantityPopup::RaiseQuantity},
                                     std::pair{"DonationQuantityPopup.LowerQuantity", &DonationQuantityPopup::LowerQuantity},
                                     std::pair{"DonationQuantityPopup.DonateButton", &DonationQuantityPopup::DonateButton}}) {
        // step is bound to an element of a list that ends with the loop, so the lambda takes its
        // own copy of the method pointer; a reference would dangle by the time of a later click.
        UI::UIClickAction::RegisterAction(name, [step = step](Platform::GameObject& target) {
            // The brackets around popup->*step are required, since a call binds tighter than ->*.
            if (auto* popup = target.GetComponent<DonationQuantityPopup>()) (popup->*step)();
        });
    }
    UI::UITemplateTypes::RegisterPopup<InspectGuildMemberPopup>("InspectGuildMemberPopup")
        .Link("MemberNameLabel", Ref(&InspectGuildMemberPopup::MemberNameLabel))
        .Link("PrivilegeLabel", Ref(&InspectGuildMemberPopup::PrivilegeLabel))
        .Link("DonationsLabel", Ref(&InspectGuildMemberPopup::DonationsLabel))
        .Link("Avatar", Ref(&InspectGuildMemberPopup::Avatar))
        .Link("PromoteButtonBehavior", Ref(&InspectGuildMemberPopup::PromoteButtonBehavior))
        .Link("DemoteButtonBehavior", Ref(&InspectGuildMemberPopup::DemoteButtonBehavior))
        .Link("DemoteButtonLabel", Ref(&InspectGuildMemberPopup::DemoteButtonLabel));
    UI::UIClickAction::RegisterAction("InspectGuildMemberPopup.PromoteButton", [](Platform::GameObject& target) {
        if (auto* popup = target.GetComponent<InspectGuildMemberPopup>()) popup->PromoteButton();
    });
    UI::UIClickAction::RegisterAction("InspectGuildMemberPopup.DemoteButton", [](Platform::GameObject& target) {
        if (auto* popup = target.GetComponent<InspectGuildMemberPopup>()) popup->DemoteButton();
    });
    UI::UIClickAction::RegisterAction("InspectGuildPopup.EditButton", [](Platform::GameObject& target) {
        if (auto* popup = target.GetComponent<InspectGuildPopup>()) popup->EditButton();
    });
    UI::UITemplateTypes::RegisterPopup<GuildEditPopup>("GuildEditPopup")
        .Link("NameInput", Ref(&GuildEditPopup::NameInput))
        .Link("DescriptionInput", Ref(&GuildEditPopup::DescriptionInput))
        .Link("TypeLabel", Ref(&GuildEditPopup::TypeLabel))
        .Link("MinLevelLabel", Ref(&GuildEditPopup::MinLevelLabel))
        .Link("CountryLabel", Ref(&GuildEditPopup::CountryLabel))
        .Link("Avatar", Ref(&GuildEditPopup::Avatar));
    // TypeName and TypeDescription share this list with ToggleType and the rest, so they must keep
    // the same signature; changing the return type of one alone would stop the whole list from
    // compiling.
    for (const auto& [name, step] : {std::pair{"GuildEditPopup.ToggleType", &GuildEditPopup::ToggleType},
                                     std::pair{"GuildEditPopup.RaiseMinLevel", &GuildEditPopup::RaiseMinLevel},
                                     std::pair{"GuildEditPopup.LowerMinLevel", &GuildEditPopup::LowerMinLevel},
                                     std::pair{"GuildEditPopup.CountryButton", &GuildEditPopup::CountryButton},
                                     std::pair{"GuildEditPopup.Save", &GuildEditPopup::Save},
                                     std::pair{"GuildEditPopup.TypeName", &GuildEditPopup::TypeName},
                                     std::pair{"GuildEditPopup.TypeDescription", &GuildEditPopup::TypeDescription}}) {
        UI::UIClickAction::RegisterAction(name, [step = step](Platform::GameObject& target) {
            if (auto* popup = target.GetComponent<GuildEditPopup>()) (popup->*step)();
        });
    }
    // The popup gets its starting options from GuildSearchPanel::OptionsButton through Open, and
    // the choice comes back by callback to SetOptions; the links here cover only its labels.
    UI::UITemplateTypes::RegisterPopup<GuildSearchOptionsPopup>("GuildSearchOptionsPopup")
        .Link("TypeLabel", Ref(&GuildSearchOptionsPopup::TypeLabel))
        .Link("MinLevelLabel", Ref(&GuildSearchOptionsPopup::MinLevelLabel))
        .Link("CountryLabel", Ref(&GuildSearchOptionsPopup::CountryLabel));
    // The class prefix keeps equal method names apart: RaiseMinLevel, LowerMinLevel and
    // CountryButton are also registered for the edit and create forms, and each entry looks up its
    // own class.
    for (const auto& [name, step] : {std::pair{"GuildSearchOptionsPopup.ToggleOpen", &GuildSearchOptionsPopup::ToggleOpen},
                                     std::pair{"GuildSearchOptionsPopup.RaiseMinLevel", &GuildSearchOptionsPopup::RaiseMinLevel},
                                     std::pair{"GuildSearchOptionsPopup.LowerMinLevel", &GuildSearchOptionsPopup::LowerMinLevel},
                                     std::pair{"GuildSearchOptionsPopup.CountryButton", &GuildSearchOptionsPopup::CountryButton}}) {
        UI::UIClickAction::RegisterAction(name, [step = step](Platform::GameObject& target) {
            if (auto* popup = target.GetComponent<GuildSearchOptionsPopup>()) (popup->*step)();
        });
    }
    // GuildSearchPanel::Listed asks each copy of its row template for this component and stops
    // with a logged error if there is none. Either label may stay unlinked, as Setup skips a
    // missing one.
    Platform::ComponentTypeRegistry::Register<GuildSearchRow>("GuildSearchRow")
        .Link("NameLabel", Ref(&GuildSearchRow::NameLabel))
        .Link("MembersLabel", Ref(&GuildSearchRow::MembersLabel));
    // The tap goes on to GuildSearchRow::Select, which opens the guild's page by id; joining is
    // the separate InspectGuildPopup.JoinButton action.
    UI::UIClickAction::RegisterAction("GuildSearchRow.Select", [](Platform::GameObject& target) {
        if (auto* row = target.GetComponent<GuildSearchRow>()) row->Select();
    });
    // Missing links narrow the panel without stopping it: no SearchInput makes the search button
    // list the recommended guilds, no ResultsGrid puts the rows under the panel itself, no
    // RowTemplate gives no rows, and no ResultsLabel just leaves out the text.
    Platform::ComponentTypeRegistry::Register<GuildSearchPanel>("GuildSearchPanel")
        .Link("SearchInput", Ref(&GuildSearchPanel::SearchInput))
        .Link("ResultsLabel", Ref(&GuildSearchPanel::ResultsLabel))
        .Link("RowTemplate", [](GuildSearchPanel& panel, Platform::Transform& t) { panel.RowTemplate = t.GetGameObject(); })
        .Link("ResultsGrid", [](GuildSearchPanel& panel, Platform::Transform& t) { panel.ResultsGrid = t.GetGameObject(); });
    // SetOptions takes a parameter and so cannot join this list; it is reached through the options
    // popup's callback.
    for (const auto& [name, step] : {std::pair{"GuildSearchPanel.SearchButton", &GuildSearchPanel::SearchButton},
                                     std::pair{"GuildSearchPanel.OptionsButton", &GuildSearchPanel::OptionsButton}}) {
        UI::UIClickAction::RegisterAction(name, [step = step](Platform::GameObject& target) {
            if (auto* panel = target.GetComponent<GuildSearchPanel>()) (panel->*step)();
        });
    }
    Platform::ComponentTypeRegistry::Register<GuildCreatePanel>("GuildCreatePanel")
        .Link("NameInput", Ref(&GuildCreatePanel::NameInput))
        .Link("DescriptionInput", Ref(&GuildCreatePanel::DescriptionInput))
        .Link("TypeLabel", Ref(&GuildCreatePanel::TypeLabel))
        .Link("MinLevelLabel", Ref(&GuildCreatePanel::MinLevelLabel))
        .Link("PriceLabel", Ref(&GuildCreatePanel::PriceLabel))
        .Link("CountryLabel", Ref(&GuildCreatePanel::CountryLabel))
        .Link("HubState", Ref(&GuildCreatePanel::HubState));
    // CreateButton takes the place that Save has in the edit form's list; the other six method
    // names match.
    for (const auto& [name, step] : {std::pair{"GuildCreatePanel.ToggleType", &GuildCreatePanel::ToggleType},
                                     std::pair{"GuildCreatePanel.RaiseMinLevel", &GuildCreatePanel::RaiseMinLevel},
                                     std::pair{"GuildCreatePanel.LowerMinLevel", &GuildCreatePanel::LowerMinLevel},
                                     std::pair{"GuildCreatePanel.CountryButton", &GuildCreatePanel::CountryButton},
                                     std::pair{"GuildCreatePanel.CreateButton", &GuildCreatePanel::CreateButton},
                                     std::pair{"GuildCreatePanel.TypeName", &GuildCreatePanel::TypeName},
                                     std::pair{"GuildCreatePanel.TypeDescription", &GuildCreatePanel::TypeDescription}}) {
        UI::UIClickAction::RegisterAction(name, [step = step](Platform::GameObject& target) {
            if (auto* panel = target.GetComponent<GuildCreatePanel>()) (panel->*step)();
        });
    }
    UI::UIClickAction::RegisterAction("InspectGuildPopup.JoinButton", [](Platform::GameObject& target) {
        if (auto* popup = target.GetComponent<InspectGuildPopup>()) popup->JoinButton();
    });
    UI::UITemplateTypes::RegisterPopup<IconSelectionPopup>("IconSelectionPopup")
        .Link("IconItemTemplate", [](IconSelectionPopup& popup, Platform::Transform& t) { popup.IconItemTemplate = t.GetGameObject(); })
        .Link("IconsGrid", [](IconSelectionPopup& popup, Platform::Transform& t) { popup.IconsGrid = t.GetGameObject(); });
    // SelectedMark is stored as the object itself and asks for no component, while Avatar has to
    // be found as a component of the linked object.
    Platform::ComponentTypeRegistry::Register<IconSelectionItem>("IconSelectionItem")
        .Link("Avatar", Ref(&IconSelectionItem::Avatar))
        .Link("SelectedMark", [](IconSelectionItem& item, Platform::Transform& t) { item.SelectedMark = t.GetGameObject(); });
    UI::UIClickAction::RegisterAction("IconSelectionItem.Select", [](Platform::GameObject& target) {
        if (auto* item = target.GetComponent<IconSelectionItem>()) item->Select();
    });
}

}  // namespace Corvane::Guild
