#include "game/LairSocialTemplateTypes.h"

#include <functional>

#include "game/GuildRequestBadgeKey.h"
#include "game/LairNewsPoll.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "screens/map/worldmap/GuildRaidMapPanel.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "ui/UIButtonEnhanced.h"
#include "tutorial/engine/TutorialType.h"
#include "ui/CVUISceneStateButton.h"
#include "ui/CVUIState.h"
#include "ui/UIClickAction.h"

namespace Corvane::Game {

namespace {

template <class C, class T>
std::function<void(T&, Platform::Transform&)> LairSocialRef(Platform::ObjectRef<C> T::* member) {
    return [member](T& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

}  // namespace

void LairSocialTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<LairNewsPoll>("LairNewsPoll");
    // The social hub's mailbox button (its target the hub), whose screen a tutorial teaches: while that
    // tutorial has not been played its press runs the tutorial instead of opening the mailbox, as the
    // lair's scene-state buttons do; the mailbox is a substate of the state the hub was opened from.
    UI::UIClickAction::RegisterAction("SocialHub.OpenMailBox", [](Platform::GameObject& target) {
        auto* hub = target.GetComponent<UI::CVUIState>();
        UI::CVUIState* lair = hub != nullptr ? hub->ParentState() : nullptr;
        if (lair == nullptr) return;
        const int kind = static_cast<int>(Tutorials::TutorialType::Mail);
        if (UI::CVUISceneStateButton::TutorialPlayed && !UI::CVUISceneStateButton::TutorialPlayed(kind)) {
            if (UI::CVUISceneStateButton::RunTutorial) UI::CVUISceneStateButton::RunTutorial(kind);
            return;
        }
        lair->OpenSubstate(UI::CVUIPanelType::LairMailBox);
    });
    // The guild raid map, opened from the guild screen, with its own level detail panel.
    using RaidMap = GUI::WorldMap::GuildRaidMapPanel;
    ComponentTypeRegistry::Register<RaidMap>("GuildRaidMapPanel")
        .Link("InformationPanel", LairSocialRef(&RaidMap::InformationPanel))
        .Link("PlayButtonEnhanced", LairSocialRef(&RaidMap::PlayButtonEnhanced));
    ComponentTypeRegistry::Register<GuildRequestBadgeKey>("GuildRequestBadgeKey")
        .Link("Icon", LairSocialRef(&GuildRequestBadgeKey::Icon))
        .Link("Screen", LairSocialRef(&GuildRequestBadgeKey::Screen));
}

}  // namespace Corvane::Game
