#include "meta/ranking/RankedScreenLayout.h"

#include <string>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "meta/ranking/RankedMapPanel.h"
#include "meta/ranking/RankedPanel.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "player/helpers/RewardItemGui.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Ranking {

namespace {

using Platform::GameObject;

GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    go->SetActive(active);
    return go;
}

Localization::LabelGroup* Text(GameObject* parent, const std::string& name) {
    GameObject* go = Child(parent, name);
    go->AddComponent<Platform::UI::Label>();
    return go->AddComponent<Localization::LabelGroup>();
}

template <class P, class Press>
GameObject* Button(GameObject* parent, const std::string& name, P* panel, Press press, bool active = true) {
    GameObject* go = Child(parent, name, active);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<P> weak(panel);
    button->onClick.Subscribe([weak, press] {
        if (P* p = weak.Get()) press(*p);
    });
    return go;
}

Localization::LocalizeLabel* Localized(GameObject* parent, const std::string& name) {
    GameObject* go = Child(parent, name);
    auto* label = go->AddComponent<Platform::UI::Label>();
    auto* localized = go->AddComponent<Localization::LocalizeLabel>();
    localized->Label = label;
    return localized;
}

// An inactive row template with a widget, so a row fades in when laid out.
GameObject* RowTemplate(GameObject* parent, const std::string& name) {
    GameObject* row = Child(parent, name, false);
    row->AddComponent<Platform::UI::Widget>()->SetAlpha(0.0f);
    return row;
}

}  // namespace

RankedPanel* RankedScreenLayout::Build(GameObject* root) {
    auto* panel = root->AddComponent<RankedPanel>();
    panel->PlayerPointsLabelGroup = Text(root, "PlayerPoints");
    panel->TimeToNextResetLabelGroup = Text(root, "TimeToNextReset");
    GameObject* top = Child(root, "TopFive");
    for (int i = 0; i < RankedPanel::MAX_TOP_FIVE; ++i) {
        GameObject* entry = Child(top, "Position" + std::to_string(i + 1), false);
        panel->TopFiveLabelGroups.push_back({entry, Text(entry, "BossName"), Text(entry, "Points")});
    }
    GameObject* drawer = Child(root, "RewardsContainer");
    auto* drawerWidget = drawer->AddComponent<Platform::UI::Widget>();
    drawerWidget->SetHeight(panel->RewardsClosedHeight);
    panel->RewardsContainer = drawerWidget;
    GameObject* grid = Child(drawer, "RewardsGrid");
    for (int page = 0; page < RewardPages; ++page) Child(grid, "RewardsPage" + std::to_string(page + 1));
    panel->RewardsGrid = grid;
    for (int p = 0; p <= RankedPanel::MAX_TOP_FIVE; ++p) panel->RewardsHardCurrencyLabel.emplace_back(Text(drawer, "Reward" + std::to_string(p)));
    panel->ArrowsUDButton = Button(drawer, "ArrowsUDButton", panel, [](RankedPanel& p) { p.OnToggleRewards(); });
    panel->LeftRewardArrowButton = Button(drawer, "LeftRewardArrow", panel, [](RankedPanel& p) { p.PreviousRewardsGridItem(); }, false);
    panel->RightRewardArrowButton = Button(drawer, "RightRewardArrow", panel, [](RankedPanel& p) { p.NextRewardsGridItem(); }, false);
    GameObject* models = Child(root, "ModelHolder", false);
    panel->ModelHolder = models;
    panel->ModelParent = Child(models, "ModelParent");
    for (int i = 0; i < RankedPanel::MAX_TOP_FIVE; ++i) panel->ModelPlaceholders.emplace_back(Child(models, "ModelPlaceholder" + std::to_string(i + 1)));
    panel->LoadingHandler = UI::CVUILoadingHandler::AddTo(*Child(root, "Loading"));
    Button(root, "PlayButton", panel, [](RankedPanel& p) { p.OnPlayButton(); });
    Button(root, "TopHundredButton", panel, [](RankedPanel& p) { p.OnTopHundred(); });
    return panel;
}

RankedMapPanel* RankedScreenLayout::BuildMap(GameObject* root) {
    auto* panel = root->AddComponent<RankedMapPanel>();
    panel->LocationNameLabel = Localized(root, "LocationName");
    panel->LevelNameLabel = Localized(root, "LevelName");
    GameObject* templates = Child(root, "Templates", false);
    GameObject* conditions = Child(root, "LevelConditions");
    panel->LevelConditionsTable = conditions->AddComponent<Platform::UI::Table>();
    panel->LevelConditionPrefab = RowTemplate(templates, "LevelCondition");
    panel->LevelConditionObjectiveCompletedPrefab = RowTemplate(templates, "LevelConditionCompleted");
    panel->SpecialEventSpace = Child(root, "SpecialEventSpace");
    panel->SpecialObjectivesWidget = Child(root, "SpecialObjectives")->AddComponent<Platform::UI::Widget>();
    GameObject* rewards = Child(root, "Rewards");
    panel->RewardsGrid = rewards->AddComponent<Platform::UI::Grid>();
    GameObject* booster = RowTemplate(templates, "BoosterReward");
    auto* gui = booster->AddComponent<Players::RewardItemGui>();
    gui->IconSprite = Child(booster, "Icon")->AddComponent<Platform::UI::Sprite>();
    gui->RaritySprite = Child(booster, "Rarity")->AddComponent<Platform::UI::Sprite>();
    panel->BoosterRewardPrefab = booster;
    Button(root, "PlayButton", panel, [](RankedMapPanel& p) { p.OnPlayButton(); });
    return panel;
}

}  // namespace Corvane::Ranking
