#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "tutorial/engine/WorldMapNodeWatch.h"
#include "tutorial/lair/ShopBoosterTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace POCO {
struct RewardInfo;
}
namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}
namespace Corvane::GUI::Panels {
class ShopBoostersPanel;
}
namespace Corvane::Shop {
class ShopPanel;
}
namespace Corvane::UI {
class BasePanel;
class CVUIState;
class CVUIStateMachine;
}

namespace Corvane::Tutorials {

class ClassSkillsTutorialReferences;
class PlayTutorialReferences;

// The shop booster tutorial: the shop, its booster section and one booster bought with gold the
// tutorial gives first, the offers section, then the VIP screen's bar, daily reward and benefits, and
// back to the world map's first location. The tutorial is recorded at the purchase, which talks to the
// real server from then on; the rest of the tutorial only shows the screens.
class ShopBoosterTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "ShopBooster_v1";
    static constexpr std::string_view MissingReferences =
        "Shop Booster Tutorial References were not found! They should already be on the scene!";
    static constexpr std::string_view FinishedPreference = "finishedShopTutorial";
    // Objects of the VIP screen come after the screen has switched in.
    static constexpr float VipLiftDelay = 1.0f;

    int OpenShopIndex = 1;
    int OpenShopBoosterSectionIndex = 3;
    int PurchaseBoosterIndex = 5;
    int OpenOfferIndex = 6;
    int BackButtonIndex = 12;
    int VipButtonIndex = 13;
    int VIPBarIndex = 14;
    int VIPDailyIndex = 15;
    int VIPBenefitsIndex = 16;
    int BackButtonStep = 18;
    int PlayMapButtonStep = 19;
    int SelectWaillingCavernsStep = 20;
    Platform::ObjectRef<Platform::GameObject> GenericArrowTransform;

    // Bound by the template to the purchase control of the purchase step; the first press only.
    void PurchaseBooster();
    void OnRewardsPopupClosed() { NextStep(0.2f); }

    void SubStateChanged(UI::CVUIPanelType current, UI::CVUIPanelType next);
    void OnOpenShopPanel(UI::CVUIPanelType panel);
    void OnOpenOfferPanel(UI::CVUIPanelType panel);
    void OnShopClosed(UI::BasePanel* panel);
    void OnVipOpened(UI::CVUIPanelType current, UI::CVUIPanelType next);
    void BackButtonpButtonPressed(UI::CVUIPanelType state);
    // The map step's pair, heard on the state the map button switches: the switch's start completes
    // the step, the map's switching in holds it still.
    void MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    // The node's selection takes the arrow away as the step completes.
    void LevelSelected(GUI::WorldMap::Node* node);

    ShopBoosterTutorialReferences* References() const { return _references.Get(); }
    // The gold (or rubies) the purchase step gave: what the purchase takes; 0 before it.
    int GrantedSoft() const { return _grantedSoft; }
    int GrantedHard() const { return _grantedHard; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void ArrowAt(Platform::GameObject* target, const Platform::Vector3& from, const Platform::Vector3& to, float rotation);
    void ResetGenericArrow();
    Platform::Task WaitForShop(int step);
    Platform::Task GrantThePrice();
    Platform::Task WaitToReparent(int step, Platform::ObjectRef<Platform::GameObject> object);
    Platform::Task FindLevelButton(int step);
    void StopListening();

    Platform::ObjectRef<ShopBoosterTutorialReferences> _references;
    Platform::ObjectRef<ClassSkillsTutorialReferences> _classSkillReferences;
    Platform::ObjectRef<PlayTutorialReferences> _mapReferences;
    Platform::ObjectRef<Platform::GameObject> _genericArrowOldParent;
    Platform::ObjectRef<GUI::Panels::ShopBoostersPanel> _boostersPanel;

    // Each registration is remembered with what it is on, so the script leaves exactly those.
    Platform::ObjectRef<UI::CVUIState> _parentState;
    bool _onSubStateChanged = false;
    bool _onVipOpened = false;
    Platform::ObjectRef<Shop::ShopPanel> _shopPanel;
    bool _onOpenShopPanel = false;
    bool _onOpenOfferPanel = false;
    bool _onShopClosed = false;
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    bool _onBackButton = false;
    WorldMapButtonWatch _mapButton;
    WorldMapNodeWatch _nodes;

    bool _purchased = false;
    bool _granted = false;
    int _grantedSoft = 0;
    int _grantedHard = 0;
};

}  // namespace Corvane::Tutorials
