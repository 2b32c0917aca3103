#include "game/NewsBoardScreen.h"

#include "game/ChildObject.h"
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


// A tab button of the board.
void TabButton(GameObject* panel, const char* name, void (Social::NewsPanel::*click)(), Social::NewsPanel* board) {
    GameObject* button = ChildObject(panel, name);
    button->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = button->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<Social::NewsPanel> weak(board);
    enhanced->onClick.Subscribe([weak, click] {
        if (Social::NewsPanel* tapped = weak.Get()) (tapped->*click)();
    });
}

Social::NewsPanel* BuildPanel(GameObject* go) {
    auto* panel = go->AddComponent<Social::NewsPanel>();
    GameObject* view = ChildObject(go, "GridScrollView");
    panel->GridScrollView = view->AddComponent<Platform::UI::ScrollView>();
    GameObject* fade = ChildObject(view, "FadePanel");
    auto* fadePanel = fade->AddComponent<Platform::UI::Panel>();
    fadePanel->Alpha = 0.0f;
    panel->FadePanel = fadePanel;
    GameObject* grid = ChildObject(fade, "Grid");
    panel->Grid = grid->AddComponent<Platform::UI::Grid>();
    auto* center = grid->AddComponent<Social::NewsPageCenter>();
    center->ScrollView = panel->GridScrollView;
    panel->Center = center;
    GameObject* empty = ChildObject(go, "NoNewsLabel");
    panel->NoNewsLabel = empty->AddComponent<Platform::UI::Label>();
    empty->SetActive(false);
    panel->EventsHighlight = ChildObject(go, "EventsHighlight")->AddComponent<Platform::UI::Sprite>();
    panel->ReportsHighlight = ChildObject(go, "ReportsHighlight")->AddComponent<Platform::UI::Sprite>();
    TabButton(go, "EventsButton", &Social::NewsPanel::EventsClick, panel);
    TabButton(go, "ReportsButton", &Social::NewsPanel::ReportsClick, panel);
    GameObject* templates = ChildObject(go, "Templates");
    templates->SetActive(false);
    GameObject* dot = ChildObject(templates, "Indicator");
    auto* indicator = dot->AddComponent<UI::NewsIndicator>();
    indicator->ActiveImage = ChildObject(dot, "Active");
    indicator->DisabledImage = ChildObject(dot, "Disabled");
    panel->IndicatorTemplate = indicator;
    panel->FooterGrid = ChildObject(go, "FooterGrid")->AddComponent<Platform::UI::Grid>();
    return panel;
}

// The home screen's offer icon: its picture, name, countdown and count, and a button to the offers.
void BuildHome(UI::CVUIState* home) {
    GameObject* go = home->GetGameObject();
    auto* screen = go->AddComponent<LairHomeOffersAndNews>();
    screen->Home = home;
    GameObject* icon = ChildObject(go, "OfferIcon");
    auto& refs = screen->Icon;
    refs.Parent = icon;
    refs.OfferTexture = ChildObject(icon, "OfferPicture")->AddComponent<Platform::UI::Texture>();
    refs.NameLabel = ChildObject(icon, "OfferName")->AddComponent<Platform::UI::Label>();
    refs.TimerLabel = ChildObject(icon, "OfferTimer")->AddComponent<Platform::UI::Label>();
    refs.AvailableOffersCountLabel = ChildObject(icon, "OfferCount")->AddComponent<Platform::UI::Label>();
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

    GameObject* button = ChildObject(root, "NewsButton");
    button->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = button->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<UI::CVUIState> weak(lairRoot);
    enhanced->onClick.Subscribe([weak] {
        if (UI::CVUIState* lair = weak.Get()) lair->OpenSubstate(UI::CVUIPanelType::LairNews);
    });
}

}  // namespace Corvane::Game
