/*
 * Starts the arena's fight and turns the health events of both parties into floating numbers.
 * Opening runs BeginBattle and then Setup, which fills the two side bars from the parties held by
 * MultiplayerGameplayManager and registers three handlers on each unit still present. The handlers
 * all end in ShowNumber, which borrows a DamageNumber from the pool and picks its angle from the
 * unit's row in the battle's state. The bars take no part in those events: Update reads the summed
 * health again each time it runs. The parties must be filled before the panel opens, and OnDestroy
 * takes the handlers off again.
 */
#include "pvp/match/MultiplayerGameplayPanel.h"

#include <cmath>
#include <limits>

#include "core/collections/Action.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/sound/MusicList.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/PlaylistController.h"
#include "platform/ui/Label.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerCameraController.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/match/DamageNumber.h"
#include "pvp/match/DomeController.h"
#include "app/localization/LabelGroup.h"
#include "net/records/pvp/Opponent.h"
#include "pvp/match/LifeBarContainer.h"
#include "pvp/match/TeamLifeBar.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerUnit.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/UnitUtil.h"

namespace Corvane::Multiplayer {

using Gameplay::Unit::Components::AliveEntityComponent;
using Gameplay::Unit::Components::CombatantComponent;
using Gameplay::Unit::DamageResult;

MultiplayerGameplayPanel::State& MultiplayerGameplayPanel::S() { return BattleContext::StateOf<State>(); }

// Searches the scene on each call and keeps no pointer, so a caller that needs it often should
// hold on to the result.
MultiplayerGameplayPanel* MultiplayerGameplayPanel::Instance() { return Platform::Object::FindObjectOfType<MultiplayerGameplayPanel>(); }

void MultiplayerGameplayPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    if (LifeBarContainer != nullptr) LifeBarContainer->ResetToOriginalPosition();
    BeginBattle();
    Setup();
    // The battle's music where the game keeps its music playlist (a headless run may have none).
    // The choice screen stepped the music back: the battle brings it up at once.
    if (Platform::Audio::PlaylistController* music = Platform::Audio::PlaylistController::InstanceByName(Gameplay::Sound::SoundUtil::MUSICS)) {
        music->FadeToVolume(MusicVolume, MusicFadeSeconds);
        Gameplay::Sound::SoundUtil::PlayMusicIfDifferent(Gameplay::Sound::SoundUtil::MUSICS, Corvane::Sound::MusicList::MultiplayerGameplay);
    }
}

void MultiplayerGameplayPanel::BeginBattle() {
    // Subscribed before the conditions are set up and the units released, so a result that comes
    // early is still heard.
    MultiplayerGameplayManager::WatchEndGame();
    // The camera is optional here: without its input the rules, the dome and the units still
    // start.
    if (auto* input = MultiplayerCameraInput::Instance()) {
        input->ChangeConfig(0);
        input->SetCanMove(true);
        if (input->Controller != nullptr) input->Controller->UseZoomOGameStart();
    }
    if (MultiplayerConditionManager* conditions = MultiplayerConditionManager::Instance()) {
        conditions->Setup();
    } else {
        Platform::Debug::LogError("MultiplayerGameplayPanel: the arena has no condition manager; the battle cannot end");
    }
    DomeController::Setup();
    // Comes last so that units stay paused until the end conditions and the dome are in place.
    Gameplay::Unit::UnitUtil::UnpauseAllUnits();
}

void MultiplayerGameplayPanel::OnDestroy() {
    UI::BasePanel::OnDestroy();
    Unsubscribe();
    // The numbers still out go back now: the frame loop that would time them out goes with the arena.
    MultiplayerPool::ReturnLentNumbers();
}

// Works from the units that SetupUnit recorded, not from the parties, so it undoes just the
// registrations this panel made. The handlers carry a raw pointer to the panel, so a unit that
// outlives it must not keep them. Each Unregister names the same object and method as its Register
// in SetupUnit; change the two together. Units already gone are passed over, and the list is
// emptied, so a second call does nothing.
void MultiplayerGameplayPanel::Unsubscribe() {
    for (const auto& handle : _subscribed) {
        MultiplayerUnit* unit = handle.Get();
        if (unit == nullptr) continue;
        AliveEntityComponent& alive = unit->BasicComponents.Alive;
        alive.OnHealthChange.Unregister(Gameplay::Callbacks::Action<AliveEntityComponent*>(this, &MultiplayerGameplayPanel::Handle_OnHealthChange));
        alive.OnTakeDamage.Unregister(Gameplay::Callbacks::Action<AliveEntityComponent*, CombatantComponent*, DamageResult>(
            this, &MultiplayerGameplayPanel::Handle_OnTakeDamage));
        alive.OnExtraEffectReceived.Unregister(
            Gameplay::Callbacks::Action<AliveEntityComponent*, float, int>(this, &MultiplayerGameplayPanel::Handle_OnExtraEffectReceived));
    }
    _subscribed.clear();
}

void MultiplayerGameplayPanel::Setup() {
    // Adds the fractions first and rounds once: two units at 10.4 health give 20.8 and so 21,
    // where rounding each would give 20. Units already gone add nothing.
    auto total = [](const Party& party) {
        float sum = 0.0f;
        for (const auto& handle : party) {
            if (MultiplayerUnit* unit = handle.Get()) sum += unit->BasicComponents.Alive.Health.CurrentValue;
        }
        return Platform::Mathf::RoundToInt(sum);
    };
    if (LifeBarContainer != nullptr) {
        if (TeamLifeBar* left = LifeBarContainer->LeftLifeBar.Get()) left->Setup(total(MultiplayerGameplayManager::BossParty()));
        if (TeamLifeBar* right = LifeBarContainer->RightLifeBar.Get()) right->Setup(total(MultiplayerGameplayManager::RivalParty()));
        if (Localization::LabelGroup* ally = LifeBarContainer->AllyNameLabel.Get()) ally->SetPlayerText(MultiplayerGameplayManager::AllyName);
        if (Localization::LabelGroup* rival = LifeBarContainer->OpponentNameLabel.Get()) {
            const auto& opponent = MultiplayerGameplayManager::CurrentOpponent;
            // The name is optional in the opponent's record; without an opponent or a name the
            // label gets an empty text.
            rival->SetPlayerText(opponent != nullptr && opponent->Name ? *opponent->Name : std::string());
        }
    }
    for (const Party* party : {&MultiplayerGameplayManager::BossParty(), &MultiplayerGameplayManager::RivalParty()}) {
        for (const auto& handle : *party) {
            if (MultiplayerUnit* unit = handle.Get()) SetupUnit(*unit);
        }
    }
    // The battle's first hit would otherwise be the first run of the numbers' code in the process
    // (the placement's trigonometry, the label, the frame loop's entry), several times a usual
    // frame's time; run it once here, where the set-up's time is not the fight's.
    for (const auto& handle : MultiplayerGameplayManager::BossParty()) {
        MultiplayerUnit* unit = handle.Get();
        if (unit == nullptr || unit->GetTransform() == nullptr) continue;
        WarmNumberOver(*unit->GetTransform());
        // One unit is enough for the warm-up, so the loop ends at the first that still exists and
        // has a transform.
        break;
    }
}

// Takes a number through the same calls as a real hit, but leaves the arch rows alone, so the
// unit's first hit still starts at step 0. Setup must precede OnUpdate, which needs a placed
// number to work on. An empty pool only costs the warm-up.
void MultiplayerGameplayPanel::WarmNumberOver(Platform::Transform& unit) {
    DamageNumber* number = MultiplayerPool::TakeNumber();
    if (number == nullptr) return;
    number->GetGameObject()->SetActive(true);
    number->Setup(&unit, 1, false, NumberSize, MinAngle * (Platform::Mathf::PI / 180.0f), TranslationDistance, DamageColor);
    number->OnUpdate();
    number->Unregister();
}

void MultiplayerGameplayPanel::SetupUnit(MultiplayerUnit& unit) {
    AliveEntityComponent& alive = unit.BasicComponents.Alive;
    alive.OnHealthChange.Register(Gameplay::Callbacks::Action<AliveEntityComponent*>(this, &MultiplayerGameplayPanel::Handle_OnHealthChange));
    alive.OnTakeDamage.Register(Gameplay::Callbacks::Action<AliveEntityComponent*, CombatantComponent*, DamageResult>(
        this, &MultiplayerGameplayPanel::Handle_OnTakeDamage));
    alive.OnExtraEffectReceived.Register(
        Gameplay::Callbacks::Action<AliveEntityComponent*, float, int>(this, &MultiplayerGameplayPanel::Handle_OnExtraEffectReceived));
    // Recorded together with the registrations above; a unit missing from this list would never
    // have its handlers removed.
    _subscribed.emplace_back(&unit);
    // A unit authored with its bar hidden until the fight shows it now.
    using HealthBars = Gameplay::UI::InGame::HealthBar::HealthBarController;
    HealthBars::ShowInstance(HealthBars::EntityBarOf(&alive));
    // The unit's row of the number arch is made now, not at its first hit in the fight; never hit
    // yet, that hit starts the arch from its first step.
    if (alive.Entity() != nullptr) S()._damages.try_emplace(alive.Entity()->Id(), IdTime{0, -std::numeric_limits<float>::infinity()});
}

void MultiplayerGameplayPanel::Update() {
    if (LifeBarContainer == nullptr) return;
    if (TeamLifeBar* left = LifeBarContainer->LeftLifeBar.Get()) left->SetCurrentHp(MultiplayerUtils::GetPartyHealth(MultiplayerGameplayManager::BossParty()));
    if (TeamLifeBar* right = LifeBarContainer->RightLifeBar.Get()) right->SetCurrentHp(MultiplayerUtils::GetPartyHealth(MultiplayerGameplayManager::RivalParty()));
}

// Shows rises only. Drops are left to Handle_OnTakeDamage, so one hit does not bring up two
// numbers.
void MultiplayerGameplayPanel::Handle_OnHealthChange(AliveEntityComponent* alive) {
    if (alive == nullptr) return;
    float delta = alive->Delta;
    if (delta <= 0.0f) return;
    // A heal below 1 shows as 1, and the unit's change is recorded as that 1.
    if (delta < 1.0f) {
        // Left at 0.4, the heal would round up from -0.4 to 0 in ShowNumber and appear as a 0 in
        // the damage colour.
        alive->Delta = 1.0f;
        delta = 1.0f;
    }
    DamageResult result;
    // The minus sign is what marks a heal for ShowNumber, which picks the heal colour for values
    // below zero.
    result.DamageDealt = -delta;
    ShowNumber(alive, result, ExtraEffectReceived::None);
}

void MultiplayerGameplayPanel::Handle_OnTakeDamage(AliveEntityComponent* alive, CombatantComponent*, DamageResult result) {
    ShowNumber(alive, result, ExtraEffectReceived::None);
}

void MultiplayerGameplayPanel::Handle_OnExtraEffectReceived(AliveEntityComponent* alive, float effectResult, int extraEffect) {
    DamageResult result;
    result.DamageDealt = effectResult;
    // The number is cast without a range check; a kind other than Red or None ends up in the
    // damage colour.
    ShowNumber(alive, result, static_cast<ExtraEffectReceived>(extraEffect));
}

// Returns what was put on screen, or nothing when no number was placed. Each early return comes
// before the arch row is written, so a zero result, a unit without a place or an empty pool does
// not advance the fan.
std::optional<MultiplayerGameplayPanel::Shown> MultiplayerGameplayPanel::ShowNumber(AliveEntityComponent* alive, DamageResult result,
                                                                                   ExtraEffectReceived kind) {
    if (alive == nullptr || alive->Entity() == nullptr || result.DamageDealt == 0.0f) return std::nullopt;
    auto* world = alive->Entity()->GetEntityComponent<Gameplay::Unit::Components::WorldEntityComponent>(
        Gameplay::Unit::EntityComponentIds::WorldEntityComponent);
    // Checked before a number is taken: a unit without a place would keep it from the pool for good.
    if (world == nullptr || world->Transform == nullptr) return std::nullopt;
    DamageNumber* number = MultiplayerPool::TakeNumber();
    if (number == nullptr) return std::nullopt;
    number->GetGameObject()->SetActive(true);

    const int id = alive->Entity()->Id();
    const float now = Platform::Time::time();
    int step = 0;
    if (auto it = S()._damages.find(id); it != S()._damages.end()) {
        // The gap is measured from the unit's previous number, not from the first of the run, and
        // a gap of exactly TimeDiffToArch still continues it. With ArchCount 4, quick hits take
        // steps 0, 1, 2, 3, 4 and then 0 again: five places, one more than ArchCount.
        step = (now - it->second.Time > TimeDiffToArch || it->second.Count >= ArchCount) ? 0 : it->second.Count + 1;
    }
    S()._damages[id] = {step, now};

    Shown shown;
    shown.Step = step;
    // Rounds up, so a hit of 0.3 shows 1 and one of 2.1 shows 3. For a negative value up means
    // towards zero: a heal of 2.6 shows as -2.
    shown.Value = Platform::Mathf::CeilToInt(result.DamageDealt);
    if (IsTestingCritical) {
        // The display's own test switch: the battle's platform source, not the seeded generator.
        BattleContext* battle = BattleContext::Current();
        // Without a running battle the draw is 1.0, which is never below 0.15, so nothing turns
        // critical. In this mode the hit's own critical flag is ignored, and a critical 10 becomes
        // 13.5 and shows as 14.
        const double draw = battle != nullptr ? battle->BattleRandom().NextDouble() : 1.0;
        shown.Critical = draw < 0.15;
        if (shown.Critical) shown.Value = Platform::Mathf::CeilToInt(static_cast<float>(shown.Value) * 1.35f);
    } else {
        shown.Critical = result.CriticalHit;
    }
    // The guard avoids a division by zero: with ArchCount 0 the step stays 0 and numbers all leave
    // at MinAngle. With the default values, steps 0 to 4 give 60, 75, 90, 105 and 120 degrees,
    // turned into radians below.
    const float t = ArchCount > 0 ? static_cast<float>(step) / static_cast<float>(ArchCount) : 0.0f;
    const float angle = Platform::Mathf::Lerp(MinAngle, MaxAngle, t) * (Platform::Mathf::PI / 180.0f);
    // Points at the panel's own colour lists, so a returned Shown must not be used after the panel
    // is gone.
    shown.Colors = &DamageColor;
    if (kind == ExtraEffectReceived::Red) {
        shown.Colors = &RedEffectColor;
    } else if (kind == ExtraEffectReceived::None) {
        // The check for at least 1 keeps a heal flagged critical out of the critical colour; the
        // next line gives it the heal colour. Red effects skip both tests, whatever their sign.
        if (shown.Value >= 1 && shown.Critical) shown.Colors = &CriticalColor;
        if (shown.Value < 0) shown.Colors = &HealColor;
    }
    number->Setup(world->Transform, shown.Value, shown.Critical, NumberSize, angle, TranslationDistance, *shown.Colors);
    return shown;
}

}  // namespace Corvane::Multiplayer
