#include "screens/map/results/ResultsTemplateTypes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/map/results/TemplateLinks.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "screens/map/results/DoubleRewardConfirmationPopup.h"
#include "screens/map/rewards/SingleRewardPopup.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::GUI::Panels {

namespace {

using Platform::Transform;
using P = DoubleRewardConfirmationPopup;

}  // namespace

void ResultsTemplateTypes::Register() {
    UI::UITemplateTypes::RegisterPopup<P>("DoubleRewardConfirmationPopup")
        .Link("MinionTexture", TemplateLinks::ToComponent(&P::MinionTexture))
        .Link("LabelPrice", TemplateLinks::ToComponent(&P::LabelPrice))
        .Link("VipPointsLabel", TemplateLinks::ToComponent(&P::VipPointsLabel))
        .Link("ConfirmRubyButton", TemplateLinks::ToObject(&P::ConfirmRubyButton))
        .Link("ConfirmVideoButton", TemplateLinks::ToObject(&P::ConfirmVideoButton))
        .Link("RewardsParent", [](P& popup, Transform& target) { popup.IconCreator.RewardsParent = target.GetGameObject(); })
        .Field("TextureName", &P::TextureName);
    // One reward with its title, subtitle and collect button; its icon is made under the holder.
    using S = SingleRewardPopup;
    UI::UITemplateTypes::RegisterPopup<S>("SingleRewardPopup")
        .Link("TitleLocalizeLabel", TemplateLinks::ToComponent(&S::TitleLocalizeLabel))
        .Link("SubtitleLocalizeLabel", TemplateLinks::ToComponent(&S::SubtitleLocalizeLabel))
        .Link("RewardHolder", TemplateLinks::ToComponent(&S::RewardHolder))
        .Link("CollectButtonLocalizeLabel", TemplateLinks::ToComponent(&S::CollectButtonLocalizeLabel))
        .Link("RewardsParent", [](S& popup, Transform& target) { popup.IconCreator.RewardsParent = target.GetGameObject(); });
    UI::UIClickAction::RegisterMethod<S, &S::OnCollectButton>("SingleRewardPopup.OnCollectButton");
}

}  // namespace Corvane::GUI::Panels
