/*
 * Builds the two guild screens of a player in no guild onto a root object the caller passes in,
 * which must not be null. Each builder adds its panel component to that root, hangs the inputs,
 * labels and buttons under it as named children, and stores in the panel the widgets it reads or
 * writes. Button clicks reach the panel through a named action targeted at the root, so the panel
 * component and the action names have to stay on the same object. The objects for moving between
 * screens get no click action here.
 */
#include "game/GuildSearchScreensLayout.h"

#include "app/localization/LocalizeLabel.h"
#include "guild/GuildSearchRow.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

Platform::UI::Label* LabelOn(GameObject* parent, const char* name) { return Child(parent, name)->AddComponent<Platform::UI::Label>(); }

// Reuses a label already on the object and adds one only if there is none, so localizing an object
// that has its own label does not give it a second.
void LocalizedText(GameObject* go, const char* key) {
    auto* localize = go->AddComponent<Localization::LocalizeLabel>();
    localize->Label = go->GetComponent<Platform::UI::Label>() != nullptr ? go->GetComponent<Platform::UI::Label>()
                                                                         : go->AddComponent<Platform::UI::Label>();
    localize->DesiredKey = key;
}

// A button whose click runs the named action on `target`.
GameObject* ActionButton(GameObject* parent, const char* name, GameObject* target, const char* method, const char* key = nullptr) {
    GameObject* go = Child(parent, name);
    go->AddComponent<Platform::UI::TouchArea>();
    go->AddComponent<UI::UIButtonEnhanced>();
    auto* click = go->AddComponent<UI::UIClickAction>();
    click->Target = target;
    click->Method = method;
    // Without a key the button gets no label at all, which leaves the caller free to add its own.
    if (key != nullptr) LocalizedText(go, key);
    return go;
}

// The limit goes straight into CharacterLimit, and the touch area beside the input is what gives
// it a region to be tapped.
Platform::UI::Input* InputOn(GameObject* parent, const char* name, int limit) {
    GameObject* go = Child(parent, name);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* input = go->AddComponent<Platform::UI::Input>();
    input->CharacterLimit = limit;
    return input;
}

// The longest name and description a guild may have, as the guild's settings allow them.
constexpr int NameLimit = 24;
constexpr int DescriptionLimit = 140;

}  // namespace

Guild::GuildSearchPanel* GuildSearchScreensLayout::BuildSearch(GameObject* root) {
    auto* panel = root->AddComponent<Guild::GuildSearchPanel>();
    panel->SearchInput = InputOn(root, "GuildSearchInput", NameLimit);
    ActionButton(root, "GuildSearchButton", root, "GuildSearchPanel.SearchButton", "GuildSearchButton");
    ActionButton(root, "GuildSearchOptionsButton", root, "GuildSearchPanel.OptionsButton", "GuildSearchOptionsTitle");
    panel->ResultsLabel = LabelOn(root, "GuildSearchResults");

    GameObject* templates = Child(root, "GuildSearchRowTemplates");
    // The holder is inactive, so the row below it is never shown itself and serves only as the
    // template for result rows.
    templates->SetActive(false);
    GameObject* row = Child(templates, "GuildSearchRow");
    row->AddComponent<Platform::UI::TouchArea>();
    row->AddComponent<UI::UIButtonEnhanced>();
    auto* entry = row->AddComponent<Guild::GuildSearchRow>();
    // The guild's name is a label on the row object itself, while the member count needs a child,
    // as it is a second label.
    entry->NameLabel = row->AddComponent<Platform::UI::Label>();
    entry->MembersLabel = LabelOn(row, "GuildSearchRowMembers");
    row->AddComponent<UI::UIClickAction>()->Method = "GuildSearchRow.Select";
    panel->RowTemplate = row;

    GameObject* grid = Child(root, "GuildSearchGrid");
    auto* layout = grid->AddComponent<Platform::UI::Grid>();
    layout->CellWidth = 400.0f;
    layout->CellHeight = 40.0f;
    // One cell per line makes the results a single column of 400 by 40 rows.
    layout->MaxPerLine = 1;
    panel->ResultsGrid = grid;

    LocalizedText(Child(root, "GuildCreateOpenButton"), "GuildSearchCreateGuild");
    Child(root, "GuildSearchBackButton");
    return panel;
}

Guild::GuildCreatePanel* GuildSearchScreensLayout::BuildCreate(GameObject* root) {
    auto* panel = root->AddComponent<Guild::GuildCreatePanel>();
    panel->NameInput = InputOn(root, "CreateGuildName", NameLimit);
    panel->DescriptionInput = InputOn(root, "CreateGuildDescription", DescriptionLimit);
    // The type button is made without a key, so the label added here is its only one and the panel
    // can write the current type into it.
    panel->TypeLabel = ActionButton(root, "CreateGuildTypeButton", root, "GuildCreatePanel.ToggleType")->AddComponent<Platform::UI::Label>();
    panel->MinLevelLabel = LabelOn(root, "CreateGuildMinLevel");
    ActionButton(root, "CreateGuildMinLevelUp", root, "GuildCreatePanel.RaiseMinLevel");
    ActionButton(root, "CreateGuildMinLevelDown", root, "GuildCreatePanel.LowerMinLevel");
    panel->PriceLabel = LabelOn(root, "CreateGuildPrice");
    ActionButton(root, "CreateGuildConfirmButton", root, "GuildCreatePanel.CreateButton", "CreateGuildConfirm");
    Child(root, "CreateGuildBackButton");
    return panel;
}

}  // namespace Corvane::Game
