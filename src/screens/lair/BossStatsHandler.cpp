/*
 * Fills the stats box from a boss and runs the coroutines that switch between its two views.
 * UpdateLabels settles which boss is shown, moves the item level callback to it and sends its
 * attributes to the full view's lines and, where IsPair agrees, to SetPair. A boss the player owns
 * is also held by a weak pointer, which UpdateItemLevelLabel prefers to the plain one. _animating
 * is raised before a switch starts and lowered at its end, and turns toggles away in between.
 * Callbacks are added on enabling and removed on disabling or destruction.
 */
#include "screens/lair/BossStatsHandler.h"

#include "platform/log/LogSink.h"

#include "core/util/TextFormat.h"
#include "items/bosses/BossInformation.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/formulas/AttributeUtility.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "player/model/Player.h"
#include "screens/lair/LairPlayer.h"
#include "ui/IUIContent.h"

namespace Corvane::Lair {

using Units::Items::AttributeUtility;
using Units::Items::Signal;

namespace {

using Changed = Callback<>::ActionType;

// The colour goes in front as label markup and "[-]" ends it: a boosted "95" becomes
// "[c6ff1c]95[-]".
std::string Boost(const std::string& text, bool boosted) {
    return boosted ? std::string(BossStatsHandler::BoostColour) + text + "[-]" : text;
}

// The six pairs of the short view and their labels.
struct PairLabels {
    Units::Attributes::AttributeIndex Index;
    Platform::ObjectRef<Platform::UI::Label> BossStatsHandler::*Name;
    Platform::ObjectRef<Platform::UI::Label> BossStatsHandler::*Value;
};
// Pointers to members let one table serve any box. SetPair, ResetLabels and RemapReferences all
// walk these rows, so a pair added here is filled, reset and remapped without further code there.
constexpr PairLabels PairsOfLabels[] = {
    {Units::Attributes::AttributeIndex::AttackPower, &BossStatsHandler::AttackPowerLabel, &BossStatsHandler::AttackPowerValueLabel},
    {Units::Attributes::AttributeIndex::DefensePower, &BossStatsHandler::DefensePowerLabel, &BossStatsHandler::DefensePowerValueLabel},
    {Units::Attributes::AttributeIndex::Health, &BossStatsHandler::HealthLabel, &BossStatsHandler::HealthValueLabel},
    {Units::Attributes::AttributeIndex::Speed, &BossStatsHandler::SpeedLabel, &BossStatsHandler::SpeedValueLabel},
    {Units::Attributes::AttributeIndex::CriticalChance, &BossStatsHandler::CriticalChanceLabel, &BossStatsHandler::CriticalChanceValueLabel},
    {Units::Attributes::AttributeIndex::LifeRegen, &BossStatsHandler::LifeRegenerationLabel, &BossStatsHandler::LifeRegenerationValueLabel},
};

// The player's own record of a boss shown by pointer; a hired or inspected boss has none.
std::shared_ptr<Units::Items::BossInformation> OwnRecordOf(const Units::Items::BossInformation* boss) {
    // The match is by address, so a copy of one of the player's bosses does not count as owned.
    // The shared pointer is returned because Subscribe needs it for its weak one.
    auto* player = LairPlayer::Get();
    if (player == nullptr || boss == nullptr) return nullptr;
    for (const auto& own : player->Bosses) {
        if (own.get() == boss) return own;
    }
    return nullptr;
}

}  // namespace

// Must accept the same attributes as the rows of PairsOfLabels: one accepted here without a row
// there would be entered in Pairs but reach no label.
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
    // Subscribe and the assignment below come before the item level label, which reads both
    // references; in the other order it would show the total of the previous boss.
    Subscribe(OwnRecordOf(boss));
    _shownBoss = boss;
    UpdateItemLevelLabel();
    // With no boss the item level reads 0, while the attribute labels keep their last texts;
    // ResetLabels is what sets those to zero.
    if (boss == nullptr) return;
    for (const auto& attribute : boss->Attributes) {
        float bonus = 0.0f;
        if (powerUps != nullptr) {
            auto it = powerUps->find(static_cast<int>(attribute.Index));
            if (it != powerUps->end()) bonus = it->second;
        }
        // A bonus is a fraction: a value of 200 with a bonus of 0.25 shows as 250 and boosted, and
        // with -0.1 as 180 and not boosted. An attribute missing from powerUps keeps its value.
        const float value = attribute.CurrentValue * (1.0f + bonus);
        const bool boosted = 1.0f + bonus > 1.0f;
        if (BossStatsInfo* line = StatsLine(attribute.Index)) line->SetValue(value, boosted, BoostColour);
        if (IsPair(attribute.Index)) SetPair(attribute.Index, value, boosted);
    }
}

// Builds both texts once, writes them to whichever of the two labels exist and keeps them in Pairs
// even when neither does.
void BossStatsHandler::SetPair(Index index, float value, bool boosted) {
    Line line{Boost(Units::Items::EquipmentUtil::GetShortAttributeName(index) + ":", boosted),
              Boost(AttributeUtility::GetValueAdditive(index, value, false, false, Signal::Zero), boosted), boosted};
    for (const PairLabels& pair : PairsOfLabels) {
        if (pair.Index != index) continue;
        if (Platform::UI::Label* name = (this->*pair.Name).Get()) {
            name->SetText(line.Name);
            Localization::LocalizationUtil::ChangeLabelFont(name, Localization::LocalizationLabelType::RondaSeven);
        }
        if (Platform::UI::Label* shown = (this->*pair.Value).Get()) {
            shown->SetText(line.Value);
            Localization::LocalizationUtil::ChangeLabelFont(shown, Localization::LocalizationLabelType::RondaSeven);
        }
    }
    // Moved only here, since the loop above still reads the texts.
    Pairs[index] = std::move(line);
}

void BossStatsHandler::UpdateItemLevelLabel() {
    const auto own = _currentBossInformation.lock();
    const Units::Items::BossInformation* boss = own != nullptr ? own.get() : _shownBoss;
    TotalLevelText = Util::TextFormat::Format(UI::UIContent::TextOrEmpty("BossInventoryItemLevel"),
                                              {std::to_string(boss != nullptr ? boss->TotalItemLevel() : 0)});
    if (Platform::UI::Label* label = TotalLevelInfoLabel.Get()) label->SetText(TotalLevelText);
}

void BossStatsHandler::UpdateLabelsOnLanguageChange() { UpdateLabels(nullptr, nullptr); }

// The old callback has to come off first, because Unsubscribe finds its boss through
// _currentBossInformation. A boss given while the box is disabled is remembered but not
// registered; OnEnable does that later.
void BossStatsHandler::Subscribe(const std::shared_ptr<Units::Items::BossInformation>& boss) {
    Unsubscribe();
    _currentBossInformation = boss;
    if (boss == nullptr || !IsActiveAndEnabled()) return;
    boss->Equipments.OnItemLevelChange.Register(Changed(this, &BossStatsHandler::UpdateItemLevelLabel));
    _registered = true;
}

void BossStatsHandler::Unsubscribe() {
    if (!_registered) return;
    _registered = false;
    // If the boss no longer exists there is nothing to unregister from, and clearing the flag is
    // enough.
    if (const auto boss = _currentBossInformation.lock()) {
        boss->Equipments.OnItemLevelChange.Unregister(Changed(this, &BossStatsHandler::UpdateItemLevelLabel));
    }
}

void BossStatsHandler::ResetLabels() {
    Unsubscribe();
    // Both references are emptied before the label is updated, so that it shows a total of 0.
    _currentBossInformation.reset();
    _shownBoss = nullptr;
    UpdateItemLevelLabel();
    for (int i = Units::Attributes::AttributeIndexFirst; i <= Units::Attributes::AttributeIndexLast; ++i) {
        if (BossStatsInfo* line = StatsLine(static_cast<Index>(i))) line->SetValue(0.0f, false, BoostColour);
    }
    for (const PairLabels& pair : PairsOfLabels) SetPair(pair.Index, 0.0f, false);
}

void BossStatsHandler::ToggleStats() {
    if (_animating) return;
    // Raised before the coroutine starts, so a second toggle right after this one is already
    // turned away.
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

// Opening fades the short view out while the height grows, waits for the fade alone, then fades
// the full panel in. Closing runs in sequence: height, arrow, panel, short view. The waiting loops
// read the members afresh on each pass, so an animation destroyed meanwhile ends the wait instead
// of blocking the switch.
Platform::Task BossStatsHandler::Switch(bool toFull) {
    auto* height = PanelFullHeightAnimation.Get();
    auto* shortAlpha = StatsShortAlphaAnimation.Get();
    if (toFull) {
        if (shortAlpha != nullptr) shortAlpha->StartAnimation(true);
        if (height != nullptr) height->StartAnimation(false);
        while (StatsShortAlphaAnimation && StatsShortAlphaAnimation->IsAnimating()) co_yield nullptr;
        // When the full view already shows, activating it, fading it in and turning the arrow are
        // skipped.
        if (!_statsVisible) {
            if (Platform::GameObject* full = StatsFull.Get()) full->SetActive(true);
            co_yield FadePanelFull(1.0f);
            if (Platform::Transform* arrow = ArrowButton.Get()) arrow->SetLocalScale(Platform::Vector3{-1.0f, 1.0f, 1.0f});
        }
        _statsVisible = true;
    } else {
        if (height != nullptr) height->StartAnimation(true);
        while (PanelFullHeightAnimation && PanelFullHeightAnimation->IsAnimating()) co_yield nullptr;
        if (Platform::Transform* arrow = ArrowButton.Get()) arrow->SetLocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
        co_yield FadePanelFull(0.0f);
        // Deactivated only after the fade, which would otherwise not be seen.
        if (Platform::GameObject* full = StatsFull.Get()) full->SetActive(false);
        const Platform::GameObject* shortView = StatsShort.Get();
        // A short view that is inactive in the hierarchy is not animated, and the switch goes
        // straight to its end.
        if (shortAlpha != nullptr && (shortView == nullptr || shortView->ActiveInHierarchy())) {
            shortAlpha->StartAnimation(false);
            while (StatsShortAlphaAnimation && StatsShortAlphaAnimation->IsAnimating()) co_yield nullptr;
        }
        _statsVisible = false;
    }
    _animating = false;
}

Platform::Task BossStatsHandler::FadePanelFull(float to) {
    if (PanelFull.Get() == nullptr) co_return;
    const float from = PanelFull->Alpha;
    for (float elapsed = 0.0f; elapsed < PanelFullFadeSeconds;) {
        co_yield nullptr;
        // The panel can be destroyed during the yield, so it is checked again before each write.
        if (PanelFull.Get() == nullptr) co_return;
        elapsed += Platform::Time::deltaTime();
        const float t = elapsed >= PanelFullFadeSeconds ? 1.0f : elapsed / PanelFullFadeSeconds;
        PanelFull->Alpha = from + (to - from) * t;
    }
}

BossStatsInfo* BossStatsHandler::StatsLine(Index index) const {
    auto it = _bossStatsInfos.find(index);
    return it != _bossStatsInfos.end() ? it->second.Get() : nullptr;
}

void BossStatsHandler::Awake() {
    // Cleared first so that a repeated call builds the map anew. Of two lines with the same
    // attribute the first one found is kept and the other is logged.
    _bossStatsInfos.clear();
    for (BossStatsInfo* line : GetGameObject()->GetComponentsInChildren<BossStatsInfo>(true)) {
        if (_bossStatsInfos.contains(line->Attribute)) {
            Platform::Debug::LogError("There is a duplicate in Boss Stats Info.");
            continue;
        }
        _bossStatsInfos.emplace(line->Attribute, line);
    }
}

// Exchanges the references to other scene objects through the map, so that a cloned box drives its
// own parts. A new reference member needs a line here, unless it is a label in PairsOfLabels.
void BossStatsHandler::RemapReferences(const Platform::CloneMap& map) {
    for (auto& [index, line] : _bossStatsInfos) line = map.Map(line);
    for (const PairLabels& pair : PairsOfLabels) {
        this->*pair.Name = map.Map(this->*pair.Name);
        this->*pair.Value = map.Map(this->*pair.Value);
    }
    TotalLevelInfoLabel = map.Map(TotalLevelInfoLabel);
    ArrowButton = map.Map(ArrowButton);
    StatsShort = map.Map(StatsShort);
    StatsFull = map.Map(StatsFull);
    PanelFull = map.Map(PanelFull);
    PanelFullHeightAnimation = map.Map(PanelFullHeightAnimation);
    StatsShortAlphaAnimation = map.Map(StatsShortAlphaAnimation);
}

void BossStatsHandler::OnEnable() {
    // Picks up a boss that was set, or was unsubscribed by OnDisable, while the box was disabled.
    if (!_registered) Subscribe(_currentBossInformation.lock());
    Localization::LocalizationUtil::OnLanguageChanged.Register(Changed(this, &BossStatsHandler::UpdateLabelsOnLanguageChange));
}

void BossStatsHandler::OnDisable() {
    // The switch's task stops with the component; a later toggle must not find it still running.
    _animating = false;
    Unsubscribe();
    Localization::LocalizationUtil::OnLanguageChanged.Unregister(Changed(this, &BossStatsHandler::UpdateLabelsOnLanguageChange));
}

void BossStatsHandler::OnDestroy() {
    // Does nothing if OnDisable has already run, as the flag is then down.
    Unsubscribe();
    Localization::LocalizationUtil::OnLanguageChanged.Unregister(Changed(this, &BossStatsHandler::UpdateLabelsOnLanguageChange));
}

}  // namespace Corvane::Lair
