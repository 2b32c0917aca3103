#include "screens/lair/BossStatsHandler.h"

#include "platform/log/LogSink.h"

#include "core/util/TextFormat.h"
#include "items/bosses/BossInformation.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/formulas/AttributeUtility.h"
#include "screens/lair/LairPlayer.h"
#include "ui/IUIContent.h"

namespace Corvane::Lair {

using Units::Items::AttributeUtility;
using Units::Items::Signal;

namespace {
std::string Boost(const std::string& text, bool boosted) {
    return boosted ? std::string(BossStatsHandler::BoostColour) + text + "[-]" : text;
}
}  // namespace

bool BossStatsHandler::IsPair(Index index) {
    switch (index) {
        case Index::AttackPower:
        case Index::DefensePower:
        case Index::Health:
        case Index::Speed:
        case Index::CriticalChance:
        case Index::LifeRegen: return true;
        default: return false;
    }
}

void BossStatsHandler::UpdateLabels(const Units::Items::BossInformation* boss,
                                    const std::unordered_map<int, float>* powerUps) {
    if (boss == nullptr) {
        auto* player = LairPlayer::Get();
        boss = player != nullptr ? player->CurrentBoss() : nullptr;
    }
    TotalLevelText = Util::TextFormat::Format(UI::UIContent::TextOrEmpty("BossInventoryItemLevel"),
                                              {std::to_string(boss != nullptr ? boss->TotalItemLevel() : 0)});
    if (boss == nullptr) return;
    for (const auto& attribute : boss->Attributes) {
        float bonus = 0.0f;
        if (powerUps != nullptr) {
            auto it = powerUps->find(static_cast<int>(attribute.Index));
            if (it != powerUps->end()) bonus = it->second;
        }
        const float value = attribute.CurrentValue * (1.0f + bonus);
        const bool boosted = 1.0f + bonus > 1.0f;
        const std::string shown = AttributeUtility::GetValueAdditive(attribute.Index, value, false, false, Signal::Zero);
        if (BossStatsInfo* line = StatsLine(attribute.Index)) line->SetValue(value, boosted, BoostColour);
        if (IsPair(attribute.Index)) {
            Pairs[attribute.Index] = {Boost(Units::Items::EquipmentUtil::GetShortAttributeName(attribute.Index) + ":", boosted),
                                      Boost(shown, boosted), boosted};
        }
    }
}

void BossStatsHandler::ResetLabels() {
    TotalLevelText = Util::TextFormat::Format(UI::UIContent::TextOrEmpty("BossInventoryItemLevel"), {"0"});
    for (int i = Units::Attributes::AttributeIndexFirst; i <= Units::Attributes::AttributeIndexLast; ++i) {
        if (BossStatsInfo* line = StatsLine(static_cast<Index>(i))) line->SetValue(0.0f, false, BoostColour);
    }
    for (auto& [index, line] : Pairs) line = {Units::Items::EquipmentUtil::GetShortAttributeName(index) + ":", "0", false};
}

void BossStatsHandler::ToggleStats() {
    if (_animating) return;
    _animating = true;
    if (_statsVisible) {
        StartCoroutine(Switch(false));
    } else {
        StartCoroutine(Switch(true));
    }
}

void BossStatsHandler::DisplayShortStatsStart() {
    _animating = true;
    StartCoroutine(Switch(false));
}

void BossStatsHandler::DisplayLongStatsStart() {
    _animating = true;
    StartCoroutine(Switch(true));
}

Platform::Task BossStatsHandler::Switch(bool toFull) {
    auto* height = PanelFullHeightAnimation.Get();
    auto* shortAlpha = StatsShortAlphaAnimation.Get();
    if (toFull) {
        if (shortAlpha != nullptr) shortAlpha->StartAnimation(true);
        if (height != nullptr) height->StartAnimation(false);
        while (StatsShortAlphaAnimation && StatsShortAlphaAnimation->IsAnimating()) co_yield nullptr;
        _statsVisible = true;
    } else {
        if (height != nullptr) height->StartAnimation(true);
        while (PanelFullHeightAnimation && PanelFullHeightAnimation->IsAnimating()) co_yield nullptr;
        if (shortAlpha != nullptr) shortAlpha->StartAnimation(false);
        while (StatsShortAlphaAnimation && StatsShortAlphaAnimation->IsAnimating()) co_yield nullptr;
        _statsVisible = false;
    }
    _animating = false;
}

BossStatsInfo* BossStatsHandler::StatsLine(Index index) const {
    auto it = _bossStatsInfos.find(index);
    return it != _bossStatsInfos.end() ? it->second.Get() : nullptr;
}

void BossStatsHandler::Awake() {
    _bossStatsInfos.clear();
    for (BossStatsInfo* line : GetGameObject()->GetComponentsInChildren<BossStatsInfo>(true)) {
        if (_bossStatsInfos.contains(line->Attribute)) {
            Platform::Debug::LogError("There is a duplicate in Boss Stats Info.");
            continue;
        }
        _bossStatsInfos.emplace(line->Attribute, line);
    }
}

void BossStatsHandler::RemapReferences(const Platform::CloneMap& map) {
    for (auto& [index, line] : _bossStatsInfos) line = map.Map(line);
}

void BossStatsHandler::OnDisable() {
    // The switch's task stops with the component; a later toggle must not find it still running.
    _animating = false;
}

}  // namespace Corvane::Lair
