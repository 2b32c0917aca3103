/*
 * Binds the names used in UI templates to the members and click handlers of the result screens and
 * reward popups. Register is the single entry: it gives each type its name, then chains the links,
 * plain fields and custom setters the template may fill. The end-of-level panels that share a
 * reward grid go through RegisterEndGamePanel first and add their own links to the builder it
 * returns. The quoted names are the contract with the templates, so changing one here means
 * changing it in the templates too.
 */
#include "screens/map/results/ResultsTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "screens/map/results/TemplateLinks.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "screens/map/results/DoubleRewardConfirmationPopup.h"
#include "screens/map/results/EndGamePanelFailure.h"
#include "screens/map/results/EndGamePanelRevive.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/EndGamePanelSuccessGuildRaid.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "screens/map/results/HiredBossFeedbackFrame.h"
#include "screens/map/rewards/SingleRewardPopup.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::GUI::Panels {

namespace {

using Platform::Transform;
using P = DoubleRewardConfirmationPopup;

// The fields every end-of-level panel takes from its template: its reward grid and the widget
// templates it fills it from, its objective rows and its retry button.
template <class E>
Platform::TemplateComponentTypeBuilder<E> RegisterEndGamePanel(const char* name) {
    // E must have every member named below, including an IconCreator, or the instantiation does
    // not compile. That is why the victory panel, which takes a single field, is registered
    // without this helper.
    auto type = Platform::ComponentTypeRegistry::Register<E>(name);
    type.Link("RewardsScrollView", TemplateLinks::ToComponent(&E::RewardsScrollView))
        .Link("SpecialObjectivesWidget", TemplateLinks::ToComponent(&E::SpecialObjectivesWidget))
        .Link("SpecialEventSpace", TemplateLinks::ToObject(&E::SpecialEventSpace))
        .Link("ObjectivesGrid", TemplateLinks::ToComponent(&E::ObjectivesGrid))
        .Link("ObjectivePrefab", TemplateLinks::ToObject(&E::ObjectivePrefab))
        .Link("RetryButtonEnhanced", TemplateLinks::ToComponent(&E::RetryButtonEnhanced))
        .Link("RewardsGrid", [](E& panel, Transform& grid) { panel.IconCreator.RewardsParent = grid.GetGameObject(); })
        // A template's links are bound twice, the first time before later objects have their components:
        // what is missing then is found on the second binding, so nothing is said of it here.
        .Link("RewardTemplates", [](E& panel, Transform& holder) { panel.IconCreator.TakeTemplatesFrom(*holder.GetGameObject()); });
    // Handing back the builder lets each caller continue the same chain with the links only its
    // panel has.
    return type;
}

}  // namespace

// Touches three registries: component types, popup types and click actions. Nothing is created
// here; the lambdas and member pointers are only stored for use when a template is bound. A new
// linked member of these screens needs a line here, or the template has no name to fill it by.
void ResultsTemplateTypes::Register() {
    // The victory panel reports the won level; its one field is the least wait before what follows.
    Platform::ComponentTypeRegistry::Register<EndGamePanelVictory>("EndGamePanelVictory")
        .Field("MinimumDelayBeforeOpenChestInterface", &EndGamePanelVictory::MinimumDelayBeforeOpenChestInterface);
    // ContinueButtonEnhanced is linked here and again for the guild raid's panel instead of in the
    // shared helper, because the helper's links must exist on every panel that uses it.
    RegisterEndGamePanel<EndGamePanelFailure>("EndGamePanelFailure")
        .Link("RewardsTable", TemplateLinks::ToComponent(&EndGamePanelFailure::RewardsTable))
        .Link("ContinueButtonEnhanced", TemplateLinks::ToComponent(&EndGamePanelFailure::ContinueButtonEnhanced));
    // The revive offer, bound to its state by the level's scene though nothing opens that state.
    using Revive = EndGamePanelRevive;
    // Makes a setter for one colour member, so both bar colours share the same check. The inner
    // lambda copies the member pointer, since the parameter is gone once the outer one has
    // returned.
    const auto barColor = [](Platform::Color Revive::* member) {
        return [member](Revive& panel, const nlohmann::json& v) {
            // The array test comes first because size alone would mislead: an object with the keys
            // r, g and b also has size 3. So [1, 0.5, 0] passes, while [1, 0.5] and
            // {"r":1,"g":0,"b":0} throw. Throwing before the assignment leaves the member at its
            // earlier value.
            if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw Platform::TemplateFieldError("expects [r, g, b] or [r, g, b, a] from 0 to 1");
            panel.*member = v.get<Platform::Color>();
        };
    };
    // The colours go through Custom for the check above, while the time is a plain Field. ToObject
    // is for members that refer to a whole game object, such as the button holders, and
    // ToComponent for those that refer to one component on the linked object; the choice must
    // follow the member's type.
    RegisterEndGamePanel<Revive>("EndGamePanelRevive")
        .Field("TotalReviveTime", &Revive::TotalReviveTime)
        .Custom("StartBarColor", barColor(&Revive::StartBarColor))
        .Custom("EndBarColor", barColor(&Revive::EndBarColor))
        .Link("RewardsPanelAnimation", TemplateLinks::ToComponent(&Revive::RewardsPanelAnimation))
        .Link("TimeBarSprite", TemplateLinks::ToComponent(&Revive::TimeBarSprite))
        .Link("TimeBarLabel", TemplateLinks::ToComponent(&Revive::TimeBarLabel))
        .Link("VideoRubyButtonHolder", TemplateLinks::ToObject(&Revive::VideoRubyButtonHolder))
        .Link("RubyButtonHolder", TemplateLinks::ToObject(&Revive::RubyButtonHolder))
        .Link("RubyButtonSmallLabel", TemplateLinks::ToComponent(&Revive::RubyButtonSmallLabel))
        .Link("RubyButtonBigLabel", TemplateLinks::ToComponent(&Revive::RubyButtonBigLabel))
        .Link("VideoButton", TemplateLinks::ToComponent(&Revive::VideoButton))
        .Link("RubyButton", TemplateLinks::ToComponent(&Revive::RubyButton))
        .Link("GiveUpButton", TemplateLinks::ToComponent(&Revive::GiveUpButton));
    using Success = EndGamePanelSuccess;
    // In this chain "HiredBossFeedbackFrame" names a link to the frame's component; the same text
    // is registered further down as the component type itself. The two are separate names, so
    // renaming one does not rename the other.
    RegisterEndGamePanel<Success>("EndGamePanelSuccess")
        .Link("RewardsBackgroundSprite", TemplateLinks::ToComponent(&Success::RewardsBackgroundSprite))
        .Field("RewardsBackgroundSpriteMinimumHeight", &Success::RewardsBackgroundSpriteMinimumHeight)
        .Field("RewardsBackgroundSpriteMaximumHeight", &Success::RewardsBackgroundSpriteMaximumHeight)
        .Link("DoubleLootPriceLabel", TemplateLinks::ToComponent(&Success::DoubleLootPriceLabel))
        .Link("DoubleLootContainer", TemplateLinks::ToObject(&Success::DoubleLootContainer))
        .Link("HiredBossFeedbackFrame", TemplateLinks::ToComponent(&Success::HiredBossFeedbackFrame))
        .Link("NextButton", TemplateLinks::ToComponent(&Success::NextButton))
        .Link("MenuButtonEnhanced", TemplateLinks::ToComponent(&Success::MenuButtonEnhanced))
        .Link("DoubleLootButtonEnhanced", TemplateLinks::ToComponent(&Success::DoubleLootButtonEnhanced))
        .Link("VideoDoubleRewardsButton", TemplateLinks::ToComponent(&Success::VideoDoubleRewardsButton))
        .Link("VideoDoubleRewardsLabel", TemplateLinks::ToComponent(&Success::VideoDoubleRewardsLabel))
        .Field("GfxTime", &Success::GfxTime)
        .Link("DoubleLootGfx", TemplateLinks::ToObject(&Success::DoubleLootGfx))
        .Link("VipPointsLabel", TemplateLinks::ToComponent(&Success::VipPointsLabel));
    // The guild raid's success panel: the raid's progress display and its one way back to the lair.
    using Raid = EndGamePanelSuccessGuildRaid;
    // Takes the shared links as well, though its own part is small: the progress display is linked
    // as an object, the form in which IGuildRaidResults::ShowRaidProgress takes its display.
    RegisterEndGamePanel<Raid>("EndGamePanelSuccessGuildRaid")
        .Link("LevelProgressComponent", TemplateLinks::ToObject(&Raid::LevelProgressComponent))
        .Link("ContinueButtonEnhanced", TemplateLinks::ToComponent(&Raid::ContinueButtonEnhanced));
    // The hired boss's frame: its avatar, name, the panel it closes with, its show-and-hide
    // animation, and the two buttons whose clicks name the frame.
    using Frame = HiredBossFeedbackFrame;
    // A plain component, not an end-of-level panel, so it skips the shared helper. VictoryPanel is
    // the link its Start registers on: left out of a template, the frame still shows its boss but
    // never plays its closing animation.
    Platform::ComponentTypeRegistry::Register<Frame>("HiredBossFeedbackFrame")
        .Link("BossAvatar", TemplateLinks::ToComponent(&Frame::BossAvatar))
        .Link("BossName", TemplateLinks::ToComponent(&Frame::BossName))
        .Link("ButtonFeedback", TemplateLinks::ToComponent(&Frame::ButtonFeedback))
        .Link("ButtonInspectPlayer", TemplateLinks::ToComponent(&Frame::ButtonInspectPlayer))
        .Link("VictoryPanel", TemplateLinks::ToComponent(&Frame::VictoryPanel))
        .Link("FrameAnimation", TemplateLinks::ToComponent(&Frame::FrameAnimation));
    // The method is a template argument, so renaming it in C++ fails to compile until this line
    // follows, whereas the quoted name can drift from the templates unnoticed.
    UI::UIClickAction::RegisterMethod<Frame, &Frame::InspectButton>("HiredBossFeedbackFrame.InspectButton");
    UI::UIClickAction::RegisterMethod<Frame, &Frame::FeedbackButton>("HiredBossFeedbackFrame.FeedbackButton");
    // Popups use RegisterPopup instead of the component registry's Register. The reward parent is
    // linked as "RewardsParent" here and as "RewardsGrid" in the panels, though both set
    // IconCreator.RewardsParent. Likewise "DoubleLootGFX" is a component here, while the success
    // panel's "DoubleLootGfx" is an object, so links cannot be copied between the two templates
    // unchanged.
    UI::UITemplateTypes::RegisterPopup<P>("DoubleRewardConfirmationPopup")
        .Link("MinionTexture", TemplateLinks::ToComponent(&P::MinionTexture))
        .Link("LabelPrice", TemplateLinks::ToComponent(&P::LabelPrice))
        .Link("VipPointsLabel", TemplateLinks::ToComponent(&P::VipPointsLabel))
        .Link("ConfirmRubyButton", TemplateLinks::ToObject(&P::ConfirmRubyButton))
        .Link("ConfirmVideoButton", TemplateLinks::ToObject(&P::ConfirmVideoButton))
        .Link("RewardsParent", [](P& popup, Transform& target) { popup.IconCreator.RewardsParent = target.GetGameObject(); })
        .Link("RewardTemplates", [](P& popup, Transform& holder) { popup.IconCreator.TakeTemplatesFrom(*holder.GetGameObject()); })
        .Link("DoubleLootGFX", TemplateLinks::ToComponent(&P::DoubleLootGFX))
        .Field("TextureName", &P::TextureName);
    // One reward with its title, subtitle and collect button; its icon is made under the holder from
    // the popup's widget templates, one per kind of reward.
    using S = SingleRewardPopup;
    // RewardHolder and RewardsParent are separate links: the first fills the popup's own member,
    // the second tells its IconCreator which object to put the icon under. A template has to give
    // both, even if they point at the same object.
    UI::UITemplateTypes::RegisterPopup<S>("SingleRewardPopup")
        .Link("TitleLocalizeLabel", TemplateLinks::ToComponent(&S::TitleLocalizeLabel))
        .Link("SubtitleLocalizeLabel", TemplateLinks::ToComponent(&S::SubtitleLocalizeLabel))
        .Link("RewardHolder", TemplateLinks::ToComponent(&S::RewardHolder))
        .Link("CollectButtonLocalizeLabel", TemplateLinks::ToComponent(&S::CollectButtonLocalizeLabel))
        .Link("RewardsParent", [](S& popup, Transform& target) { popup.IconCreator.RewardsParent = target.GetGameObject(); })
        .Link("RewardTemplates", [](S& popup, Transform& holder) { popup.IconCreator.TakeTemplatesFrom(*holder.GetGameObject()); });
    // The collect button reaches the popup through this name, as the frame's buttons do; the links
    // above cover only its label.
    UI::UIClickAction::RegisterMethod<S, &S::OnCollectButton>("SingleRewardPopup.OnCollectButton");
}

}  // namespace Corvane::GUI::Panels
