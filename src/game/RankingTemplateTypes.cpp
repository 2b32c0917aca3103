/*
 * Makes the ranked screens' components known to the template loader: which template key fills
 * which member, and which click action name calls which method. Register is the way in and does
 * its work once, taking the top hundred popup's name as the mark that the whole set is there.
 * Types shared with other registrars are added just when nobody has added them yet. The ranked
 * screen and the ranked level's panel follow at the end through RegisterRankedScreens, with
 * TopFive reading the one field whose links sit inside a list of objects.
 */
#include "game/RankingTemplateTypes.h"

#include <vector>

#include "app/localization/LabelGroup.h"
#include "app/popups/RankedRewardsPopup.h"
#include "game/TemplateLinks.h"
#include "meta/ranking/PlayerRankingItem.h"
#include "meta/ranking/RankedMapPanel.h"
#include "meta/ranking/RankedPanel.h"
#include "meta/ranking/RankingLabelGroups.h"
#include "meta/ranking/TopHundredRankedPopup.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"
#include "app/localization/LocalizeLabel.h"
#include "player/helpers/RewardItemGui.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Game {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;

namespace {

// The ranked screen's top five: one entry a position, [{"EntryHolder": link, "BossName": link,
// "Points": link}, ...], the two names those of the position's label groups.
void TopFive(Ranking::RankedPanel& panel, const nlohmann::json& v, const Platform::TemplateLinks& links) {
    // A single position written without the surrounding brackets is refused here, since the loop
    // below would otherwise walk over the object's values.
    if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of {\"EntryHolder\", \"BossName\", \"Points\"}");
    std::vector<Ranking::RankingLabelGroups> positions;
    for (const auto& entry : v) {
        // Resolves one link of the position to its object. An entry that is no object and an entry
        // that lacks the key give the same error, for example "a position without its BossName".
        const auto part = [&](const char* key) -> GameObject& {
            if (!entry.is_object() || !entry.contains(key)) throw Platform::TemplateFieldError(std::string("a position without its ") + key);
            return links.Resolve(Platform::TemplateValues::LinkName(entry[key]));
        };
        Ranking::RankingLabelGroups groups;
        // The holder is kept as the object itself, while the two names are looked up as label
        // group components on their objects, so those objects need a LabelGroup for the text to
        // have a place.
        groups.EntryHolder = &part("EntryHolder");
        groups.BossName = part("BossName").GetComponent<Localization::LabelGroup>();
        groups.Points = part("Points").GetComponent<Localization::LabelGroup>();
        positions.push_back(groups);
    }
    // Assigned after the loop, so an entry that throws leaves the panel's former list as it was,
    // and a repeated binding replaces the positions instead of adding five more.
    panel.TopFiveLabelGroups = std::move(positions);
}

// The ranked screen and the ranked level's panel, the lair's content with their buttons' actions.
void RegisterRankedScreens() {
    using Ranking::RankedMapPanel;
    using Ranking::RankedPanel;
    // The type name and the keys are what scene templates write, so renaming one here means
    // changing the templates with it. The C++ member may be renamed freely as long as its key
    // stays.
    ComponentTypeRegistry::Register<RankedPanel>("RankedPanel")
        .Link("PlayerPointsLabelGroup", TemplateLinks::Part(&RankedPanel::PlayerPointsLabelGroup))
        .Link("TimeToNextResetLabelGroup", TemplateLinks::Part(&RankedPanel::TimeToNextResetLabelGroup))
        .LinkedCustom("TopFiveLabelGroups", &TopFive)
        .Link("RewardsContainer", TemplateLinks::Part(&RankedPanel::RewardsContainer))
        .Link("RewardsGrid", TemplateLinks::Object(&RankedPanel::RewardsGrid))
        .Link("RewardsScrollView", TemplateLinks::Part(&RankedPanel::RewardsScrollView))
        .Field("RewardsClosedHeight", &RankedPanel::RewardsClosedHeight)
        .Field("RewardsOpenHeight", &RankedPanel::RewardsOpenHeight)
        .Link("ArrowsUDButton", TemplateLinks::Object(&RankedPanel::ArrowsUDButton))
        .Link("LeftRewardArrowButton", TemplateLinks::Object(&RankedPanel::LeftRewardArrowButton))
        .Link("RightRewardArrowButton", TemplateLinks::Object(&RankedPanel::RightRewardArrowButton))
        .LinkList("RewardsHardCurrencyLabel", TemplateLinks::Parts(&RankedPanel::RewardsHardCurrencyLabel))
        .Link("ModelHolder", TemplateLinks::Object(&RankedPanel::ModelHolder))
        .Link("ModelParent", TemplateLinks::Object(&RankedPanel::ModelParent))
        .LinkList("ModelPlaceholders", TemplateLinks::Objects(&RankedPanel::ModelPlaceholders))
        .Link("LoadingHandler", TemplateLinks::Part(&RankedPanel::LoadingHandler));
    // Buttons reach these methods by name through their click action. A button's template is
    // refused when its action name is unknown, so these have to be registered before a template
    // that uses them is read.
    UI::UIClickAction::RegisterMethod<RankedPanel, &RankedPanel::OnToggleRewards>("RankedPanel.OnToggleRewards");
    UI::UIClickAction::RegisterMethod<RankedPanel, &RankedPanel::PreviousRewardsGridItem>("RankedPanel.PreviousRewardsGridItem");
    UI::UIClickAction::RegisterMethod<RankedPanel, &RankedPanel::NextRewardsGridItem>("RankedPanel.NextRewardsGridItem");
    UI::UIClickAction::RegisterMethod<RankedPanel, &RankedPanel::OnPlayButton>("RankedPanel.OnPlayButton");
    UI::UIClickAction::RegisterMethod<RankedPanel, &RankedPanel::OnTopHundred>("RankedPanel.OnTopHundred");
    ComponentTypeRegistry::Register<RankedMapPanel>("RankedMapPanel")
        .Link("LocationNameLabel", TemplateLinks::Part(&RankedMapPanel::LocationNameLabel))
        .Link("LevelNameLabel", TemplateLinks::Part(&RankedMapPanel::LevelNameLabel))
        .Link("RewardsGrid", TemplateLinks::Part(&RankedMapPanel::RewardsGrid))
        .Link("LevelConditionsTable", TemplateLinks::Part(&RankedMapPanel::LevelConditionsTable))
        .Link("RewardsScrollView", TemplateLinks::Part(&RankedMapPanel::RewardsScrollView))
        .Link("LevelConditionsScrollView", TemplateLinks::Part(&RankedMapPanel::LevelConditionsScrollView))
        .Link("BoosterRewardPrefab", TemplateLinks::Object(&RankedMapPanel::BoosterRewardPrefab))
        .Link("LevelConditionObjectiveCompletedPrefab", TemplateLinks::Object(&RankedMapPanel::LevelConditionObjectiveCompletedPrefab))
        .Link("LevelConditionPrefab", TemplateLinks::Object(&RankedMapPanel::LevelConditionPrefab))
        .Link("SpecialObjectivesWidget", TemplateLinks::Part(&RankedMapPanel::SpecialObjectivesWidget))
        .Link("SpecialEventSpace", TemplateLinks::Object(&RankedMapPanel::SpecialEventSpace));
    UI::UIClickAction::RegisterMethod<RankedMapPanel, &RankedMapPanel::OnPlayButton>("RankedMapPanel.OnPlayButton");
}

}  // namespace

void RankingTemplateTypes::Register() {
    using Ranking::PlayerRankingItem;
    using Ranking::TopHundredRankedPopup;
    // This one name stands for the whole set. It is registered further down in the same call, so a
    // repeated call stops here and none of the types and actions below is registered a second
    // time.
    if (ComponentTypeRegistry::Find("TopHundredRankedPopup") != nullptr) return;
    // The settings' popups usually register the label group first; the top hundred must not depend on them.
    if (ComponentTypeRegistry::Find("LabelGroup") == nullptr) {
        ComponentTypeRegistry::Register<Localization::LabelGroup>("LabelGroup")
            .Field("Size", &Localization::LabelGroup::Size)
            .LinkList("Labels", [](Localization::LabelGroup& group, const std::vector<Platform::Transform*>& targets) {
                // Links are bound again on each instance of a template, so the list starts empty
                // each time; without this, two passes over three labels would leave six entries.
                group.Labels.clear();
                // One entry is added per target in the template's order, even for a target without
                // a Label, so positions in the list match positions in the template.
                for (Platform::Transform* t : targets) group.Labels.emplace_back(t->GetGameObject()->GetComponent<Platform::UI::Label>());
            });
    }
    // Guarded like the label group, because another registrar may have added the type already; the
    // first registration stands.
    if (ComponentTypeRegistry::Find("CVUILoadingHandler") == nullptr) {
        ComponentTypeRegistry::Register<UI::CVUILoadingHandler>("CVUILoadingHandler")
            .Link("Widget", TemplateLinks::Part(&UI::CVUILoadingHandler::Widget));
    }
    // The popup's own links are chained onto what RegisterPopup returns, so the part common to
    // popups stays in that one place.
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
        // The item is looked up at the tap; a target without one is ignored.
        if (auto* item = target.GetComponent<PlayerRankingItem>()) item->InspectPlayer();
    });
    // Runs behind the guard at the top, so the screens' types and actions are registered exactly
    // when the popup's are.
    RegisterRankedScreens();
}

}  // namespace Corvane::Game
