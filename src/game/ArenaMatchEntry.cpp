#include "game/ArenaMatchEntry.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "pvp/ui/ChooseTeamMinionGrid.h"
#include "pvp/ui/IndexButton.h"
#include "pvp/ui/InitialGameplayPanel.h"
#include "pvp/ui/MultiplayerEmptyPanel.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "pvp/ui/PartyGrid.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {
Platform::GameObject* Child(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* child = Platform::GameObject::Create(name);
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

Platform::UI::Label* LabelOn(Platform::GameObject& parent, const std::string& name) { return Child(parent, name)->AddComponent<Platform::UI::Label>(); }

Platform::GameObject* Button(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* button = Child(parent, name);
    button->AddComponent<Platform::UI::TouchArea>();
    button->AddComponent<UI::UIButtonEnhanced>();
    return button;
}

Multiplayer::ChooseTeamMinionGrid* LineUp(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* object = Child(parent, name);
    auto* grid = object->AddComponent<Multiplayer::ChooseTeamMinionGrid>();
    grid->LeagueLabel = LabelOn(*object, name + "League");
    grid->PrestigeContainer = Child(*object, name + "Prestige");
    grid->PrestigeLabel = LabelOn(*grid->PrestigeContainer.Get(), name + "PrestigeLabel");
    for (int i = 0; i < Multiplayer::ChooseTeamMinionGrid::MAX_MINIONS_PER_PARTY; ++i) grid->Entries.emplace_back(LabelOn(*object, name + "Minion" + std::to_string(i)));
    return grid;
}
}  // namespace

void ArenaMatchEntry::Build(Platform::GameObject& sceneState, UI::CVUIState& root) {
    root.Panel = Child(sceneState, "MatchEntry")->AddComponent<Multiplayer::InitialGameplayPanel>();
    // The mode's state of the battle scene: it holds the choice screen.
    Platform::GameObject* lair = Child(sceneState, "Multiplayer_LairState");
    auto* lairState = lair->AddComponent<UI::CVUIState>();
    lairState->Type = UI::CVUIPanelType::Multiplayer_LairState;
    lairState->Panel = lair->AddComponent<Multiplayer::MultiplayerEmptyPanel>();
    Platform::GameObject* choose = Child(*lair, "Multiplayer_ChooseTeamState");
    auto* chooseState = choose->AddComponent<UI::CVUIState>();
    chooseState->Type = UI::CVUIPanelType::Multiplayer_ChooseTeamState;
    auto* screen = choose->AddComponent<Multiplayer::MultiplayerGameplayChooseScreen>();
    chooseState->Panel = screen;
    lairState->SubStateList = {UI::CVUIStateTransition{chooseState}};
    screen->PlayButton = Button(*choose, PlayButtonName);
    Platform::GameObject* skip = Button(*choose, SkipButtonName);
    screen->SkipButton = skip;
    screen->SkipPrice = LabelOn(*skip, "ChooseSkipPrice");
    screen->AllyNameLabel = LabelOn(*choose, "ChooseAllyName");
    screen->OpponentNameLabel = LabelOn(*choose, "ChooseOpponentName");
    screen->AllyHealthLabel = LabelOn(*choose, "ChooseAllyHealth");
    screen->OpponentHealthLabel = LabelOn(*choose, "ChooseOpponentHealth");
    screen->PartyUI = LineUp(*choose, "ChooseAllies");
    screen->OpponentUI = LineUp(*choose, "ChooseOpponents");
    screen->ModelPoolParent = &Platform::GameObject::Create("ChooseModels")->GetTransform();
    Platform::GameObject* slots = Child(*choose, "ChooseSlots");
    auto* party = slots->AddComponent<Multiplayer::PartyGrid>();
    party->SelectPartyGrid = &slots->GetTransform();
    Platform::GameObject* blueprint = Button(*slots, "PartyButtonTemplate");
    auto* index = blueprint->AddComponent<Multiplayer::IndexButton>();
    index->Button = blueprint->GetComponent<UI::UIButtonEnhanced>();
    index->Background = blueprint->AddComponent<Platform::UI::Sprite>();
    index->Label = LabelOn(*blueprint, "PartyButtonNumber");
    blueprint->SetActive(false);
    party->PartyButtonTemplate = blueprint;
    screen->Party = party;
    choose->SetActive(false);
    lair->SetActive(false);
    // The battle's state follows the mode's: the hand-over opens it on the scene state.
    root.SubStateList.insert(root.SubStateList.begin() + 1, UI::CVUIStateTransition{lairState});
}

}  // namespace Corvane::Game
