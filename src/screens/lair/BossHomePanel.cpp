#include "screens/lair/BossHomePanel.h"

#include "app/localization/LocalizationUtil.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "player/helpers/BossUtil.h"
#include "screens/lair/LairPlayer.h"

namespace Corvane::Lair {

using POCO::Boss::BoostType;

void BossHomePanel::Awake() { _instance = this; }

void BossHomePanel::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
    BasePanel::OnDestroy();
}

void BossHomePanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss != nullptr) {
        if (Players::BossUtil::HasBoostActive(*boss, BoostType::XP)) OnBoostChanged(BoostType::XP);
        if (Players::BossUtil::HasBoostActive(*boss, BoostType::LOOT)) OnBoostChanged(BoostType::LOOT);
    }
    MoveBoostGrid(BoostGridOpenY);
    SetVipTierLabel();
}

void BossHomePanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    MoveBoostGrid(BoostGridClosedY);
}

void BossHomePanel::MoveBoostGrid(float y) {
    if (auto* grid = BoostGrid.Get()) {
        Platform::Tweening::TransformTweens::LocalMove(grid->GetTransform(), {BoostGridX, y, 0.0f}, BoostGridSeconds);
    }
}

void BossHomePanel::OnBoostChanged(BoostType type) {
    if (type != BoostType::XP && type != BoostType::LOOT) return;
    InGameBoostIcon* icon = nullptr;
    for (const auto& listed : BoostItems) {
        if (listed.Get() != nullptr && listed->BoostType == type) icon = listed.Get();
    }
    if (icon == nullptr) {
        auto* grid = BoostGrid.Get();
        auto* prototype = BoostTemplate.Get();
        if (grid == nullptr || prototype == nullptr) return;
        Platform::GameObject* made = Platform::Object::Instantiate(prototype, grid->GetTransform());
        made->SetActive(true);
        icon = made->GetComponent<InGameBoostIcon>();
        if (icon == nullptr) return;
        BoostItems.emplace_back(icon);
    }
    icon->Setup(type, true);
    if (auto* grid = BoostGrid.Get()) grid->Reposition();
}

void BossHomePanel::SetVipTierLabel() {
    auto* label = VIPTierLabel.Get();
    const auto* tier = VIP::VIPClientUtil::GetPlayerVipTierConfig();
    if (label == nullptr || tier == nullptr || !tier->VipName) return;
    label->SetText(Localization::LocalizationUtil::MainText(*tier->VipName));
}

void BossHomePanel::OpenShopOffers() { Offer::OfferClientUtil::OpenShopOfferPanel(); }

}  // namespace Corvane::Lair
