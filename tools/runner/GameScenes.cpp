#include "GameScenes.h"

#include <string>

#include "Autopilot.h"
#include "app/GameManager.h"
#include "app/LoaderHandler.h"
#include "app/PreloadSceneStarter.h"
#include "app/starters/CharacterSelectionSceneStarter.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchArea.h"
#include "ui/BasePanel.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PendencyManager.h"
#include "ui/PopupHandler.h"
#include "ui/ScreenBlocker.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/WarningHandler.h"

using Platform::GameObject;
using namespace Corvane::UI;

namespace {

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// Binds a popup button's click to its own popup's confirm or cancel. It binds when it wakes, so every
// copy of a template answers its own popup.
class PopupAnswer : public Platform::Component {
public:
    bool Confirm = true;
    void Awake() override {
        auto* button = GetGameObject()->GetComponent<UIButtonEnhanced>();
        if (button == nullptr) return;
        Platform::ObjectRef<PopupAnswer> self(this);
        button->onClick.Subscribe([self] {
            PopupAnswer* answer = self.Get();
            if (answer == nullptr) return;
            auto* popup = answer->GetGameObject()->GetComponentInParent<GenericConfirmationPopup>(true);
            if (popup == nullptr) return;
            if (answer->Confirm) {
                popup->Confirm();
            } else {
                popup->Cancel();
            }
        });
    }
};

// A popup button: touchable, an enhanced button whose click answers the popup.
Platform::ObjectRef<UIButtonEnhanced> PopupButton(GameObject* row, const char* name, bool confirm,
                                                  Platform::ObjectRef<Platform::UI::Label>& label) {
    GameObject* go = Child(row, name);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<UIButtonEnhanced>();
    go->AddComponent<PopupAnswer>()->Confirm = confirm;
    label = go->AddComponent<Platform::UI::Label>();
    return button;
}

GameObject* PopupTemplate(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    auto* popup = root->AddComponent<GenericConfirmationPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = Child(root, "Title")->AddComponent<Platform::UI::Label>();
    popup->PopupDescription = Child(root, "Description")->AddComponent<Platform::UI::Label>();
    GameObject* single = Child(root, "SingleButton");
    GameObject* multiple = Child(root, "MultipleButtons");
    popup->SingleButtonHolder = single;
    popup->MultipleButtonHolder = multiple;
    popup->OkButtonBehaviour = PopupButton(single, "Ok", true, popup->PopupOkButtonLabel);
    popup->ConfirmButtonBehaviour = PopupButton(multiple, "Confirm", true, popup->PopupConfirmButtonLabel);
    popup->CancelButtonBehaviour = PopupButton(multiple, "Cancel", false, popup->PopupCancelButtonLabel);
    return root;
}

// A scene's UI tree of one root state, entered by the scene's starter.
class MenuStarter : public Platform::Component {
public:
    void Start() override { CVUIStateHolder::Setup(); }
};

void BuildTree(CVUIPanelType rootType) {
    GameObject* holderObject = GameObject::Create("UIStateHolder");
    auto* holder = holderObject->AddComponent<CVUIStateHolder>();
    GameObject* rootObject = Child(holderObject, ToString(rootType).c_str());
    rootObject->SetActive(false);
    auto* root = rootObject->AddComponent<CVUIState>();
    root->Type = rootType;
    root->Panel = rootObject->AddComponent<BasePanel>();
    holder->InitialSceneState = root;
    holder->States.emplace_back(&rootObject->GetTransform());
}

CVUISceneState* SceneState(GameObject* machineObject, CVUIPanelType type, const char* scene) {
    auto* state = machineObject->AddComponent<CVUISceneState>();
    state->State = type;
    state->SetStateScene(scene);
    return state;
}

void BuildBoot(std::int32_t seed, bool autopilot) {
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(seed);
    if (CVUIStateMachine::Instance() == nullptr) {
        GameObject* machineObject = GameObject::Create("UIStateMachine");
        machineObject->SetActive(false);
        auto* machine = machineObject->AddComponent<CVUIStateMachine>();
        CVUISceneState* boot = SceneState(machineObject, CVUIPanelType::HomeSceneState, "Boot");
        CVUISceneState* chars = SceneState(machineObject, CVUIPanelType::CharSceneState, "CharacterSelection");
        CVUISceneState* tutorial =
            SceneState(machineObject, CVUIPanelType::InitialTutorialSceneState, "InitialTutorial");
        chars->UpperState = CVUIPanelType::HomeSceneState;
        boot->Transitions = {{chars, 0.0f, true}, {tutorial, 0.0f, true}};
        tutorial->Transitions = {{chars, 0.0f, true}};
        machine->InitialState = boot;
        machine->AllSceneStates = {boot, chars, tutorial};
        GameObject* fade = Child(machineObject, "FadePanel");
        auto* fadePanel = fade->AddComponent<Platform::UI::Panel>();
        fadePanel->Depth = 20000;
        fadePanel->Alpha = 0.0f;
        fade->AddComponent<Platform::UI::InputBlocker>();
        fade->SetActive(false);
        machine->FadePanel = fadePanel;
        GameObject* bar = Child(machineObject, "LoadingBar");
        machine->LoadingBar = bar->AddComponent<Platform::UI::Sprite>();
        machine->LoadingHint = Child(machineObject, "LoadingHint")->AddComponent<Platform::UI::Label>();
        machineObject->SetActive(true);
    }

    auto* popups = GameObject::Create("PopupHandler")->AddComponent<PopupHandler>();
    popups->SimplePopupTemplate = PopupTemplate("SimplePopup");
    popups->DownloadProfilePopupTemplate = PopupTemplate("DownloadProfilePopup");
    GameObject* error = PopupTemplate("PreloadErrorPopup");
    popups->PreloadErrorPopup = error->GetComponent<GenericConfirmationPopup>();

    GameObject* warnings = GameObject::Create("WarningLine");
    auto* warningHandler = warnings->AddComponent<WarningHandler>();
    warningHandler->BottomLabel = Child(warnings, "Label")->AddComponent<Platform::UI::Label>();

    GameObject* loader = GameObject::Create("Loader");
    auto* overlay = Child(loader, "LoadingOverlay");
    overlay->AddComponent<Platform::UI::Panel>()->Depth = 15000;
    overlay->AddComponent<Platform::UI::InputBlocker>();
    auto* loaderHandler = loader->AddComponent<Corvane::App::LoaderHandler>();
    loaderHandler->LoadingPanelObject = overlay;

    GameObject* blocker = GameObject::Create("ScreenBlocker");
    blocker->AddComponent<Platform::UI::Panel>()->Depth = 3000;
    blocker->AddComponent<Platform::UI::InputBlocker>();
    blocker->AddComponent<ScreenBlocker>();

    GameObject::Create("Pendency")->AddComponent<PendencyManager>();
    GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
    if (autopilot) GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    BuildTree(CVUIPanelType::PreLoadBase);
    GameObject::Create("PreloadSceneStarter")->AddComponent<Corvane::App::PreloadSceneStarter>();
}

void BuildMenu(CVUIPanelType root) {
    BuildTree(root);
    // The boss-selection scene has the game's own starter; the others only enter their tree.
    if (root == CVUIPanelType::CharSelection) {
        GameObject::Create("SceneStarter")->AddComponent<Corvane::App::CharacterSelectionSceneStarter>();
    } else {
        GameObject::Create("SceneStarter")->AddComponent<MenuStarter>();
    }
    GameObject::Create("PopupHandler")->AddComponent<PopupHandler>()->SimplePopupTemplate = PopupTemplate("SimplePopup");
    GameObject::Create("Pendency")->AddComponent<PendencyManager>();
    GameObject::Create("Autopilot")->AddComponent<Autopilot>();
}

}  // namespace

void RegisterGameScenes(std::int32_t seed, bool autopilot) {
    Platform::SceneManager::RegisterSceneBuilder("Boot", [seed, autopilot](Platform::Scene&) { BuildBoot(seed, autopilot); });
    Platform::SceneManager::RegisterSceneBuilder(CVUIStateMachine::LoadingSceneName, [](Platform::Scene&) {});
    Platform::SceneManager::RegisterSceneBuilder("CharacterSelection",
                                                 [](Platform::Scene&) { BuildMenu(CVUIPanelType::CharSelection); });
    Platform::SceneManager::RegisterSceneBuilder("InitialTutorial",
                                                 [](Platform::Scene&) { BuildMenu(CVUIPanelType::Gameplay); });
}
