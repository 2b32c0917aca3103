#include "game/NewsBoardScreen.h"

#include "game/LairHomeOffersAndNews.h"
#include "platform/ui/Texture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "social/news/NewsPageCenter.h"
#include "social/news/NewsPanel.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/widgets/NewsIndicator.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// A tab button of the board.
void TabButton(GameObject* panel, const char* name, void (Social::NewsPanel::*click)(), Social::NewsPanel* board) {
    GameObject* button = Child(panel, name);
    button->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = button->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<Social::NewsPanel> weak(board);
    enhanced->onClick.Subscribe([weak, click] {
        if (Social::NewsPanel* tapped = weak.Get()) (tapped->*click)();
    });
}

Social::NewsPanel* BuildPanel(GameObject* go) {
    auto* panel = go->AddComponent<Social::NewsPanel>();
    GameObject* view = Child(go, "GridScrollView");
    panel->GridScrollView = view->AddComponent<Platform::UI::ScrollView>();
    GameObject* fade = Child(view, "FadePanel");
    auto* fadePanel = fade->AddComponent<Platform::UI::Panel>();
    fadePanel->Alpha = 0.0f;
    panel->FadePanel = fadePanel;
    GameObject* grid = Child(fade, "Grid");
    panel->Grid = grid->AddComponent<Platform::UI::Grid>();
    auto* center = grid->AddComponent<Social::NewsPageCenter>();
    center->ScrollView = panel->GridScrollView;
    panel->Center = center;
    GameObject* empty = Child(go, "NoNewsLabel");
    panel->NoNewsLabel = empty->AddComponent<Platform::UI::Label>();
    empty->SetActive(false);
    panel->EventsHighlight = Child(go, "EventsHighlight")->AddComponent<Platform::UI::Sprite>();
    panel->ReportsHighlight = Child(go, "ReportsHighlight")->AddComponent<Platform::UI::Sprite>();
    TabButton(go, "EventsButton", &Social::NewsPanel::EventsClick, panel);
    TabButton(go, "ReportsButton", &Social::NewsPanel::ReportsClick, panel);
    GameObject* templates = Child(go, "Templates");
    templates->SetActive(false);
    GameObject* dot = Child(templates, "Indicator");
    auto* indicator = dot->AddComponent<UI::NewsIndicator>();
    indicator->ActiveImage = Child(dot, "Active");
    indicator->DisabledImage = Child(dot, "Disabled");
    panel->IndicatorTemplate = indicator;
    panel->FooterGrid = Child(go, "FooterGrid")->AddComponent<Platform::UI::Grid>();
    return panel;
}

// The home screen's offer icon: its picture, name, countdown and count, and a button to the offers.
void BuildHome(UI::CVUIState* home) {
    GameObject* go = home->GetGameObject();
    auto* screen = go->AddComponent<LairHomeOffersAndNews>();
    screen->Home = home;
    GameObject* icon = Child(go, "OfferIcon");
    auto& refs = screen->Icon;
    refs.Parent = icon;
    refs.OfferTexture = Child(icon, "OfferPicture")->AddComponent<Platform::UI::Texture>();
    refs.NameLabel = Child(icon, "OfferName")->AddComponent<Platform::UI::Label>();
    refs.TimerLabel = Child(icon, "OfferTimer")->AddComponent<Platform::UI::Label>();
    refs.AvailableOffersCountLabel = Child(icon, "OfferCount")->AddComponent<Platform::UI::Label>();
    refs.CountdownHost = screen;
    icon->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = icon->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<LairHomeOffersAndNews> weak(screen);
    enhanced->onClick.Subscribe([weak] {
        if (LairHomeOffersAndNews* tapped = weak.Get()) tapped->OnIconClick();
    });
}

}  // namespace

void NewsBoardScreen::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    GameObject* root = lairRoot->GetGameObject();
    GameObject* go = GameObject::Create(UI::ToString(UI::CVUIPanelType::LairNews));
    go->SetActive(false);
    go->GetTransform().SetParent(&root->GetTransform());
    auto* state = go->AddComponent<UI::CVUIState>();
    state->Type = UI::CVUIPanelType::LairNews;
    state->Panel = BuildPanel(go);
    lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});

    for (const auto& transition : lairRoot->SubStateList) {
        UI::CVUIState* home = transition.TargetState.Get();
        if (home != nullptr && home->Type == UI::CVUIPanelType::LairHub) {
            BuildHome(home);
            break;
        }
    }

    GameObject* button = Child(root, "NewsButton");
    button->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = button->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<UI::CVUIState> weak(lairRoot);
    enhanced->onClick.Subscribe([weak] {
        if (UI::CVUIState* lair = weak.Get()) lair->OpenSubstate(UI::CVUIPanelType::LairNews);
    });
}

}  // namespace Corvane::Game
