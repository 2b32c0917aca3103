#include "meta/ranking/RankedScreenLayout.h"

#include <string>

#include "app/localization/LabelGroup.h"
#include "meta/ranking/RankedPanel.h"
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

template <class Press>
GameObject* Button(GameObject* parent, const std::string& name, RankedPanel* panel, Press press, bool active = true) {
    GameObject* go = Child(parent, name, active);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<UI::UIButtonEnhanced>();
    Platform::ObjectRef<RankedPanel> weak(panel);
    button->onClick.Subscribe([weak, press] {
        if (RankedPanel* p = weak.Get()) press(*p);
    });
    return go;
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
    panel->LoadingHandler = Child(root, "Loading", false);
    Button(root, "PlayButton", panel, [](RankedPanel& p) { p.OnPlayButton(); });
    Button(root, "TopHundredButton", panel, [](RankedPanel& p) { p.OnTopHundred(); });
    return panel;
}

}  // namespace Corvane::Ranking
