#include "game/NewsBoardScreen.h"

#include <string_view>

#include "game/ChildObject.h"
#include "game/GameScenes.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/ui/Texture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "screens/lair/BossHomePanel.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;

constexpr std::string_view BoardTemplate = "lair/LairNews";


// The home screen's offer icon: its picture, name, countdown and count, and a button to the offers.
void BuildHome(Lair::BossHomePanel* screen) {
    GameObject* go = screen->GetGameObject();
    GameObject* icon = ChildObject(go, "OfferIcon");
    auto& refs = screen->OfferIconReferences;
    refs.Parent = icon;
    refs.OfferTexture = ChildObject(icon, "OfferPicture")->AddComponent<Platform::UI::Texture>();
    refs.NameLabel = ChildObject(icon, "OfferName")->AddComponent<Platform::UI::Label>();
    refs.TimerLabel = ChildObject(icon, "OfferTimer")->AddComponent<Platform::UI::Label>();
    refs.AvailableOffersCountLabel = ChildObject(icon, "OfferCount")->AddComponent<Platform::UI::Label>();
    refs.CountdownHost = screen;
    icon->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = icon->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<Lair::BossHomePanel> weak(screen);
    enhanced->onClick.Subscribe([weak] {
        if (Lair::BossHomePanel* tapped = weak.Get()) tapped->OpenShopOffers();
    });
}

}  // namespace

void NewsBoardScreen::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    GameObject* root = lairRoot->GetGameObject();
    // The board and the lair's button to it are the lair's content; a home without its own offer icon gets the game's.
    if (const Platform::SceneTemplate* board = GameScenes::Template(BoardTemplate)) {
        GameObject* go = board->Instantiate(&root->GetTransform());
        go->SetName(board->Prototype()->Name());
        if (auto* state = go->GetComponent<UI::CVUIState>()) lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
    }

    for (const auto& transition : lairRoot->SubStateList) {
        UI::CVUIState* home = transition.TargetState.Get();
        if (home != nullptr && home->Type == UI::CVUIPanelType::LairHub) {
            // A home of the lair's content brings its own icon.
            auto* screen = dynamic_cast<Lair::BossHomePanel*>(home->Panel.Get());
            if (screen != nullptr && screen->OfferIconReferences.Parent.Get() == nullptr) BuildHome(screen);
            break;
        }
    }
}

}  // namespace Corvane::Game
