#include "meta/achievements/AchievementScreenLayout.h"

#include <string>

#include "app/localization/LocalizeLabel.h"
#include "meta/achievements/AchievementItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchArea.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Achievements {

namespace {

Platform::GameObject* Child(Platform::GameObject* parent, const std::string& name) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

Localization::LocalizeLabel* Text(Platform::GameObject* parent, const char* name) {
    Platform::GameObject* go = Child(parent, name);
    auto* localized = go->AddComponent<Localization::LocalizeLabel>();
    localized->Label = go->AddComponent<Platform::UI::Label>();
    return localized;
}

// A reward widget and its amount label.
void Reward(Platform::GameObject* parent, const char* name, Platform::ObjectRef<Platform::GameObject>& widget,
            Platform::ObjectRef<Platform::UI::Label>& text) {
    Platform::GameObject* go = Child(parent, name);
    widget = go;
    text = Child(go, std::string(name) + "Txt")->AddComponent<Platform::UI::Label>();
}

}  // namespace

AchievementPanel* AchievementScreenLayout::Build(Platform::GameObject* root) {
    auto* panel = root->AddComponent<AchievementPanel>();
    Platform::GameObject* list = Child(root, "AchievementsList");
    panel->AchievementsPanel = list->AddComponent<Platform::UI::Panel>();
    panel->ScrollView = list->AddComponent<Platform::UI::ScrollView>();
    Platform::GameObject* grid = Child(list, "AchievementsGrid");
    panel->AchievementsGrid = grid->AddComponent<Platform::UI::Table>();
    panel->AchievementsGrid->Sort = Platform::UI::Table::Sorting::Alphabetic;
    panel->LoadingHandler = UI::CVUILoadingHandler::AddTo(*Child(root, "Loading"));
    panel->GoldGFXTarget = &Child(root, "GoldTarget")->GetTransform();
    panel->RubyGFXTarget = &Child(root, "RubyTarget")->GetTransform();

    Platform::GameObject* row = Child(root, "AchievementItem");
    row->SetActive(false);
    auto* item = row->AddComponent<AchievementItem>();
    item->MainSprite = row->AddComponent<Platform::UI::Sprite>();
    item->Icon = Child(row, "Icon")->AddComponent<Platform::UI::Texture>();
    Platform::UI::Sprite* bar = Child(row, "ProgressBar")->AddComponent<Platform::UI::Sprite>();
    bar->SetWidth(BarWidth);
    item->ProgressionBar = bar;
    for (int i = 0; i < Pips; ++i) {
        Platform::UI::Sprite* pip = Child(row, "Tier" + std::to_string(i + 1))->AddComponent<Platform::UI::Sprite>();
        pip->SetColor(Platform::Color{0.3f, 0.3f, 0.3f, 1.0f});
        item->AchievementProgression.emplace_back(pip);
    }
    item->Title = Text(row, "Title");
    item->Description = Text(row, "Description");
    item->Progression = Child(row, "Percentage")->AddComponent<Platform::UI::Label>();
    Reward(row, "GoldReward", item->GoldReward, item->GoldRewardTxt);
    Reward(row, "RubyReward", item->RubyReward, item->RubyRewardTxt);
    Reward(row, "VipPointsReward", item->VipPointsReward, item->VipPointsRewardTxt);
    Platform::GameObject* collect = Child(row, "CollectButton");
    collect->AddComponent<Platform::UI::TouchArea>();
    collect->AddComponent<UI::UIButtonEnhanced>();
    collect->SetActive(false);
    item->CollectButton = collect;
    item->CollectGfx = Child(row, "CollectGfx");
    item->NotificationIcon = Child(row, "Badge");
    panel->AchievementItemPrefab = row;
    return panel;
}

}  // namespace Corvane::Achievements
