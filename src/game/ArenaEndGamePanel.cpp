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

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform(), false);
    return go;
}

Localization::LocalizeLabel* Localized(GameObject* parent, const char* name) {
    GameObject* go = Child(parent, name);
    auto* localize = go->AddComponent<Localization::LocalizeLabel>();
    localize->Label = go->AddComponent<Platform::UI::Label>();
    return localize;
}

// A number with its outline copy.
Localization::LabelGroup* Group(GameObject* parent, const char* name) {
    GameObject* go = Child(parent, name);
    auto* group = go->AddComponent<Localization::LabelGroup>();
    for (const char* copy : {"Outline", "Text"}) group->Labels.emplace_back(Child(go, copy)->AddComponent<Platform::UI::Label>());
    return group;
}

}  // namespace

UI::CVUIPopup* ArenaEndGamePanel::Build(GameObject* parent) {
    using Multiplayer::GUI::Panels::MultiplayerEndGamePanel;
    GameObject* root = Child(parent, "Multiplayer_EndGameState");
    root->SetActive(false);
    auto* popup = root->AddComponent<UI::CVUIPopup>();
    popup->Type = UI::CVUIPanelType::Multiplayer_EndGameState;
    auto* panel = root->AddComponent<MultiplayerEndGamePanel>();
    popup->Panel = panel;
    panel->Background = Child(root, "Background")->AddComponent<Platform::UI::Sprite>();
    panel->Foreground = Child(root, "Foreground")->AddComponent<Platform::UI::Sprite>();
    GameObject* card = Child(root, "PanelContainer");
    panel->PanelContainer = card;
    panel->TitleLabel = Localized(card, "Title");
    panel->ChestTexture = Child(card, "ChestTexture")->AddComponent<Platform::UI::Texture>();

    GameObject* quickPlay = Child(card, "QuickplayContainer");
    panel->QuickplayContainer = quickPlay;
    GameObject* streak = Child(quickPlay, "StreakContainer");
    panel->StreakContainer = streak;
    GameObject* frame = Child(streak, "StreakFrame");
    frame->AddComponent<Platform::UI::Sprite>();
    panel->StreakFrame = frame;
    GameObject* broken = Child(streak, "StreakFrameBroken");
    broken->AddComponent<Platform::UI::Sprite>();
    panel->StreakFrameBroken = broken;
    for (auto [name, axe] : {std::pair{"StreakLeftAxe", &panel->StreakLeftAxe}, std::pair{"StreakRightAxe", &panel->StreakRightAxe}}) {
        GameObject* object = Child(streak, name);
        object->AddComponent<Platform::UI::Sprite>();
        *axe = object;
    }
    panel->StreakQuantityLabel = Group(streak, "StreakQuantity");
    panel->StreakIncrementLabel = Group(streak, "StreakIncrement");
    panel->GoldDevil = Child(quickPlay, "GoldDevil");
    panel->NewStreakParticle = Child(quickPlay, "NewStreakParticle");
    panel->ErrorMarker = Child(quickPlay, "ErrorMarker")->AddComponent<Platform::UI::Sprite>();
    // One marker per win counted towards a chest.
    const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
    const int markers = config != nullptr && config->WinsToChest > 0 ? config->WinsToChest : Markers;
    GameObject* markerRow = Child(quickPlay, "VictoriesToChestMarkers");
    for (int i = 0; i < markers; ++i) {
        GameObject* marker = Child(markerRow, ("Marker" + std::to_string(i)).c_str());
        marker->AddComponent<Platform::UI::Sprite>();
        marker->GetTransform().SetLocalPosition(Platform::Vector3(60.0f * static_cast<float>(i), 0.0f, 0.0f));
        panel->VictoriesToChestMarkers.emplace_back(marker);
    }
    panel->QuickplayFireLeft = Child(quickPlay, "QuickplayFireLeft");
    panel->QuickplayFireRight = Child(quickPlay, "QuickplayFireRight");

    GameObject* championship = Child(card, "ChampionshipContainer");
    panel->ChampionshipContainer = championship;
    panel->LeagueNameLabel = Localized(championship, "LeagueName");
    GameObject* badge = Child(championship, "LeagueIcon");
    auto* holder = badge->AddComponent<Multiplayer::GUI::LeagueIconHolder>();
    holder->LeagueTierLabel = Group(badge, "Tier");
    holder->LeagueIconTexture = Child(badge, "Icon")->AddComponent<Platform::UI::Texture>();
    panel->LeagueIcon = holder;
    panel->LeagueProgressBar = Child(championship, "LeagueProgressBar")->AddComponent<Platform::UI::Sprite>();
    panel->LeagueProgressLabel = Localized(championship, "LeagueProgress");
    panel->LeagueProgressBarMaxWidth = BarWidth;
    panel->ChampionshipFireLeft = Child(championship, "ChampionshipFireLeft");
    panel->ChampionshipFireRight = Child(championship, "ChampionshipFireRight");
    GameObject* skulls = Child(championship, "RarityTable");
    panel->RarityTable = skulls->AddComponent<Platform::UI::Table>();
    const int skullCount = config != nullptr ? std::max(config->MaxSkullsPerLeague, Skulls) : Skulls;
    for (int i = 0; i < skullCount; ++i) panel->RarityIcons.emplace_back(Child(skulls, ("Skull" + std::to_string(i)).c_str())->AddComponent<Platform::UI::Sprite>());

    GameObject* ok = Child(card, "OkButton");
    ok->AddComponent<Platform::UI::TouchArea>();
    panel->OkButton = ok->AddComponent<UI::UIButtonEnhanced>();
    ok->AddComponent<Platform::UI::Label>()->SetText("OkButton");
    return popup;
}

}  // namespace Corvane::Game
