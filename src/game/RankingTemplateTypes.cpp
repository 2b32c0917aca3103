#include "game/RankingTemplateTypes.h"

#include <vector>

#include "app/localization/LabelGroup.h"
#include "app/popups/RankedRewardsPopup.h"
#include "game/TemplateLinks.h"
#include "meta/ranking/PlayerRankingItem.h"
#include "meta/ranking/TopHundredRankedPopup.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Texture.h"
#include "player/helpers/RewardItemGui.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Game {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;

void RankingTemplateTypes::Register() {
    using Ranking::PlayerRankingItem;
    using Ranking::TopHundredRankedPopup;
    if (ComponentTypeRegistry::Find("TopHundredRankedPopup") != nullptr) return;
    // The settings' popups usually register the label group first; the top hundred must not depend on them.
    if (ComponentTypeRegistry::Find("LabelGroup") == nullptr) {
        ComponentTypeRegistry::Register<Localization::LabelGroup>("LabelGroup")
            .Field("Size", &Localization::LabelGroup::Size)
            .LinkList("Labels", [](Localization::LabelGroup& group, const std::vector<Platform::Transform*>& targets) {
                group.Labels.clear();
                for (Platform::Transform* t : targets) group.Labels.emplace_back(t->GetGameObject()->GetComponent<Platform::UI::Label>());
            });
    }
    if (ComponentTypeRegistry::Find("CVUILoadingHandler") == nullptr) {
        ComponentTypeRegistry::Register<UI::CVUILoadingHandler>("CVUILoadingHandler")
            .Link("Widget", TemplateLinks::Part(&UI::CVUILoadingHandler::Widget));
    }
    UI::UITemplateTypes::RegisterPopup<TopHundredRankedPopup>("TopHundredRankedPopup")
        .Link("TopHundredScrollView", TemplateLinks::Part(&TopHundredRankedPopup::TopHundredScrollView))
        .Link("TopHundredGrid", TemplateLinks::Part(&TopHundredRankedPopup::TopHundredGrid))
        .Link("TopHundredItemTemplate", TemplateLinks::Object(&TopHundredRankedPopup::TopHundredItemTemplate))
        .Link("PlayerPositionLabelGroup", TemplateLinks::Part(&TopHundredRankedPopup::PlayerPositionLabelGroup))
        .Link("PlayerPointsLabelGroup", TemplateLinks::Part(&TopHundredRankedPopup::PlayerPointsLabelGroup))
        .Link("LoadingHandler", TemplateLinks::Part(&TopHundredRankedPopup::LoadingHandler));
    // The last season's reward: its rubies and, for the top five, the place's flag.
    using Rewards = App::RankedRewardsPopup;
    UI::UITemplateTypes::RegisterPopup<Rewards>("RankedRewardsPopup")
        .Link("RewardGrid", TemplateLinks::Part(&Rewards::RewardGrid))
        .Link("HardCurrencyReward", TemplateLinks::Part(&Rewards::HardCurrencyReward))
        .Link("FlagCurrencyReward", TemplateLinks::Part(&Rewards::FlagCurrencyReward))
        .Link("FlagTexture", TemplateLinks::Part(&Rewards::FlagTexture));
    ComponentTypeRegistry::Register<PlayerRankingItem>("PlayerRankingItem")
        .Link("PlayerPositionLabelGroup", TemplateLinks::Part(&PlayerRankingItem::PlayerPositionLabelGroup))
        .Link("PlayerPointsLabelGroup", TemplateLinks::Part(&PlayerRankingItem::PlayerPointsLabelGroup))
        .Link("PlayerNameLabelGroup", TemplateLinks::Part(&PlayerRankingItem::PlayerNameLabelGroup));
    // A line's tap inspects its player's boss.
    UI::UIClickAction::RegisterAction("PlayerRankingItem.InspectPlayer", [](GameObject& target) {
        if (auto* item = target.GetComponent<PlayerRankingItem>()) item->InspectPlayer();
    });
}

}  // namespace Corvane::Game
