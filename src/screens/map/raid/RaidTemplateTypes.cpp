/*
 * Tells the component type registry how a scene template's named links and fields fill a raid
 * rewards popup, so that the popup code can use its widgets without searching for them.
 */
#include "screens/map/raid/RaidTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/map/results/TemplateLinks.h"
#include "screens/map/raid/RaidRewardsPopup.h"

namespace Corvane::GUI::Panels {

namespace {

using Platform::Transform;
using P = RaidRewardsPopup;

}  // namespace

void RaidTemplateTypes::Register() {
    // Labels, panels and buttons are linked as components, the double loot block and particle as
    // whole game objects. The two reward links need lambdas because their targets lie inside
    // IconCreator, not in the popup itself. The anchors are plain numbers that replace the popup's
    // defaults of 100 and 250 when a template gives them. The compiler does not check the quoted
    // names against the members, so renaming a member leaves its template name as it was.
    Platform::ComponentTypeRegistry::Register<P>("RaidRewardsPopup")
        .Link("RaidResultsTitle", TemplateLinks::ToComponent(&P::RaidResultsTitle))
        .Link("RaidDescriptionTitle", TemplateLinks::ToComponent(&P::RaidDescriptionTitle))
        .Link("RaidRewardsPanel", TemplateLinks::ToComponent(&P::RaidRewardsPanel))
        .Link("RaidRewardScrollview", TemplateLinks::ToComponent(&P::RaidRewardScrollview))
        .Link("CollectButtonLabel", TemplateLinks::ToComponent(&P::CollectButtonLabel))
        .Link("DoubleLootCostLabel", TemplateLinks::ToComponent(&P::DoubleLootCostLabel))
        .Link("VipPointsLabel", TemplateLinks::ToComponent(&P::VipPointsLabel))
        .Link("DoubleLootBlock", TemplateLinks::ToObject(&P::DoubleLootBlock))
        .Link("DoubleLootParticle", TemplateLinks::ToObject(&P::DoubleLootParticle))
        .Link("CollectButtonBehaviour", TemplateLinks::ToComponent(&P::CollectButtonBehaviour))
        .Link("DoubleLootButtonBehaviour", TemplateLinks::ToComponent(&P::DoubleLootButtonBehaviour))
        .Link("RewardsParent", [](P& popup, Transform& target) { popup.IconCreator.RewardsParent = target.GetGameObject(); })
        .Link("RewardTemplates", [](P& popup, Transform& holder) { popup.IconCreator.TakeTemplatesFrom(*holder.GetGameObject()); })
        .Field("RewardPanelAnchor", &P::RewardPanelAnchor)
        .Field("RewardPanelAnchorWithDoubleButton", &P::RewardPanelAnchorWithDoubleButton);
}

}  // namespace Corvane::GUI::Panels
