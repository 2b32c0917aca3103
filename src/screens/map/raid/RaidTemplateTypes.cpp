#include "screens/map/raid/RaidTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/map/raid/RaidRewardsPopup.h"

namespace Corvane::GUI::Panels {

namespace {

using Platform::Transform;
using P = RaidRewardsPopup;

template <class C>
std::function<void(P&, Transform&)> ToComponent(Platform::ObjectRef<C> P::* member) {
    return [member](P& popup, Transform& target) { popup.*member = target.GetGameObject()->GetComponent<C>(); };
}
std::function<void(P&, Transform&)> ToObject(Platform::ObjectRef<Platform::GameObject> P::* member) {
    return [member](P& popup, Transform& target) { popup.*member = target.GetGameObject(); };
}

}  // namespace

void RaidTemplateTypes::Register() {
    using Platform::UI::Label;
    Platform::ComponentTypeRegistry::Register<P>("RaidRewardsPopup")
        .Link("RaidResultsTitle", ToComponent<Label>(&P::RaidResultsTitle))
        .Link("RaidDescriptionTitle", ToComponent<Label>(&P::RaidDescriptionTitle))
        .Link("RaidRewardsPanel", ToComponent<Platform::UI::Panel>(&P::RaidRewardsPanel))
        .Link("CollectButtonLabel", ToComponent<Label>(&P::CollectButtonLabel))
        .Link("DoubleLootCostLabel", ToComponent<Label>(&P::DoubleLootCostLabel))
        .Link("VipPointsLabel", ToComponent<Label>(&P::VipPointsLabel))
        .Link("DoubleLootBlock", ToObject(&P::DoubleLootBlock))
        .Link("DoubleLootParticle", ToObject(&P::DoubleLootParticle))
        .Link("CollectButtonBehaviour", ToComponent<UI::UIButtonEnhanced>(&P::CollectButtonBehaviour))
        .Link("DoubleLootButtonBehaviour", ToComponent<UI::UIButtonEnhanced>(&P::DoubleLootButtonBehaviour))
        .Link("RewardsParent", [](P& popup, Transform& target) { popup.IconCreator.RewardsParent = target.GetGameObject(); })
        .Field("RewardPanelAnchor", &P::RewardPanelAnchor)
        .Field("RewardPanelAnchorWithDoubleButton", &P::RewardPanelAnchorWithDoubleButton);
}

}  // namespace Corvane::GUI::Panels
