#include "screens/map/results/ResultsTemplateTypes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "screens/map/results/DoubleRewardConfirmationPopup.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::GUI::Panels {

namespace {

using Platform::Transform;
using P = DoubleRewardConfirmationPopup;

template <class C>
std::function<void(P&, Transform&)> ToComponent(Platform::ObjectRef<C> P::* member) {
    return [member](P& popup, Transform& target) { popup.*member = target.GetGameObject()->GetComponent<C>(); };
}
std::function<void(P&, Transform&)> ToObject(Platform::ObjectRef<Platform::GameObject> P::* member) {
    return [member](P& popup, Transform& target) { popup.*member = target.GetGameObject(); };
}

}  // namespace

void ResultsTemplateTypes::Register() {
    UI::UITemplateTypes::RegisterPopup<P>("DoubleRewardConfirmationPopup")
        .Link("MinionTexture", ToComponent<Platform::UI::Texture>(&P::MinionTexture))
        .Link("LabelPrice", ToComponent<Platform::UI::Label>(&P::LabelPrice))
        .Link("VipPointsLabel", ToComponent<Platform::UI::Label>(&P::VipPointsLabel))
        .Link("ConfirmRubyButton", ToObject(&P::ConfirmRubyButton))
        .Link("ConfirmVideoButton", ToObject(&P::ConfirmVideoButton))
        .Link("RewardsParent", [](P& popup, Transform& target) { popup.IconCreator.RewardsParent = target.GetGameObject(); })
        .Field("TextureName", &P::TextureName);
}

}  // namespace Corvane::GUI::Panels
