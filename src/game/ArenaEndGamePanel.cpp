#include "game/ArenaEndGamePanel.h"

#include <algorithm>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchArea.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/ui/LeagueIconHolder.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;

GameObject* AddEndGameChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform(), false);
    return go;
}

Localization::LocalizeLabel* Localized(GameObject* parent, const char* name) {
    GameObject* go = AddEndGameChild(parent, name);
    auto* localize = go->AddComponent<Localization::LocalizeLabel>();
    localize->Label = go->AddComponent<Platform::UI::Label>();
    return localize;
}

// A number with its outline copy.
Localization::LabelGroup* Group(GameObject* parent, const char* name) {
    GameObject* go = AddEndGameChild(parent, name);
    auto* group = go->AddComponent<Localization::LabelGroup>();
    for (const char* copy : {"Outline", "Text"}) group->Labels.emplace_back(AddEndGameChild(go, copy)->AddComponent<Platform::UI::Label>());
    return group;
}

}  // namespace

UI::CVUIPopup* ArenaEndGamePanel::Build(GameObject* parent) {
    using Multiplayer::GUI::Panels::MultiplayerEndGamePanel;
    GameObject* root = AddEndGameChild(parent, "Multiplayer_EndGameState");
    root->SetActive(false);
    auto* popup = root->AddComponent<UI::CVUIPopup>();
    popup->Type = UI::CVUIPanelType::Multiplayer_EndGameState;
    auto* panel = root->AddComponent<MultiplayerEndGamePanel>();
    popup->Panel = panel;
    panel->Background = AddEndGameChild(root, "Background")->AddComponent<Platform::UI::Sprite>();
    panel->Foreground = AddEndGameChild(root, "Foreground")->AddComponent<Platform::UI::Sprite>();
    GameObject* card = AddEndGameChild(root, "PanelContainer");
    panel->PanelContainer = card;
    panel->TitleLabel = Localized(card, "Title");
    panel->ChestTexture = AddEndGameChild(card, "ChestTexture")->AddComponent<Platform::UI::Texture>();

    GameObject* quickPlay = AddEndGameChild(card, "QuickplayContainer");
    panel->QuickplayContainer = quickPlay;
    GameObject* streak = AddEndGameChild(quickPlay, "StreakContainer");
    panel->StreakContainer = streak;
    GameObject* frame = AddEndGameChild(streak, "StreakFrame");
    frame->AddComponent<Platform::UI::Sprite>();
    panel->StreakFrame = frame;
    GameObject* broken = AddEndGameChild(streak, "StreakFrameBroken");
    broken->AddComponent<Platform::UI::Sprite>();
    panel->StreakFrameBroken = broken;
    for (auto [name, axe] : {std::pair{"StreakLeftAxe", &panel->StreakLeftAxe}, std::pair{"StreakRightAxe", &panel->StreakRightAxe}}) {
        GameObject* object = AddEndGameChild(streak, name);
        object->AddComponent<Platform::UI::Sprite>();
        *axe = object;
    }
    panel->StreakQuantityLabel = Group(streak, "StreakQuantity");
    panel->StreakIncrementLabel = Group(streak, "StreakIncrement");
    panel->GoldDevil = AddEndGameChild(quickPlay, "GoldDevil");
    panel->NewStreakParticle = AddEndGameChild(quickPlay, "NewStreakParticle");
    panel->ErrorMarker = AddEndGameChild(quickPlay, "ErrorMarker")->AddComponent<Platform::UI::Sprite>();
    // One marker per win counted towards a chest.
    const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
    const int markers = config != nullptr && config->WinsToChest > 0 ? config->WinsToChest : Markers;
    GameObject* markerRow = AddEndGameChild(quickPlay, "VictoriesToChestMarkers");
    for (int i = 0; i < markers; ++i) {
        GameObject* marker = AddEndGameChild(markerRow, ("Marker" + std::to_string(i)).c_str());
        marker->AddComponent<Platform::UI::Sprite>();
        marker->GetTransform().SetLocalPosition(Platform::Vector3(60.0f * static_cast<float>(i), 0.0f, 0.0f));
        panel->VictoriesToChestMarkers.emplace_back(marker);
    }
    panel->QuickplayFireLeft = AddEndGameChild(quickPlay, "QuickplayFireLeft");
    panel->QuickplayFireRight = AddEndGameChild(quickPlay, "QuickplayFireRight");

    GameObject* championship = AddEndGameChild(card, "ChampionshipContainer");
    panel->ChampionshipContainer = championship;
    panel->LeagueNameLabel = Localized(championship, "LeagueName");
    GameObject* badge = AddEndGameChild(championship, "LeagueIcon");
    auto* holder = badge->AddComponent<Multiplayer::GUI::LeagueIconHolder>();
    holder->LeagueTierLabel = Group(badge, "Tier");
    holder->LeagueIconTexture = AddEndGameChild(badge, "Icon")->AddComponent<Platform::UI::Texture>();
    panel->LeagueIcon = holder;
    panel->LeagueProgressBar = AddEndGameChild(championship, "LeagueProgressBar")->AddComponent<Platform::UI::Sprite>();
    panel->LeagueProgressLabel = Localized(championship, "LeagueProgress");
    panel->LeagueProgressBarMaxWidth = BarWidth;
    panel->ChampionshipFireLeft = AddEndGameChild(championship, "ChampionshipFireLeft");
    panel->ChampionshipFireRight = AddEndGameChild(championship, "ChampionshipFireRight");
    GameObject* skulls = AddEndGameChild(championship, "RarityTable");
    panel->RarityTable = skulls->AddComponent<Platform::UI::Table>();
    const int skullCount = config != nullptr ? std::max(config->MaxSkullsPerLeague, Skulls) : Skulls;
    for (int i = 0; i < skullCount; ++i) panel->RarityIcons.emplace_back(AddEndGameChild(skulls, ("Skull" + std::to_string(i)).c_str())->AddComponent<Platform::UI::Sprite>());

    GameObject* ok = AddEndGameChild(card, "OkButton");
    ok->AddComponent<Platform::UI::TouchArea>();
    panel->OkButton = ok->AddComponent<UI::UIButtonEnhanced>();
    ok->AddComponent<Platform::UI::Label>()->SetText("OkButton");
    return popup;
}

}  // namespace Corvane::Game
