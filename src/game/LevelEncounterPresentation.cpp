/*
 * Turns the encounters' requests into calls on the level's presentation objects, looked up anew in
 * each call, so nothing is kept between calls. A missing target ends the call quietly. Only a
 * delayed shake outlives its call: it is queued on the job manager and finds its target again when
 * the wait is over.
 */
#include "game/LevelEncounterPresentation.h"

#include <algorithm>
#include <cmath>

#include "core/loop/JobManager.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/cameras/CameraEffectsHandler.h"
#include "level/presentation/followers/DialogUtil.h"
#include "level/presentation/hud/HealthBarController.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Game {

using Gameplay::Cameras::CameraEffectsHandler;
using Gameplay::UI::InGame::HealthBar::HealthBarController;

void LevelEncounterPresentation::ShowDialog(Gameplay::Unit::IEntity& unit, const std::string& textKey, float seconds, bool important) {
    Dialogue::DialogUtil::ShowDialog(unit, textKey, seconds, important);
}

void LevelEncounterPresentation::PlaySound(const std::string& soundGroup) {
    if (soundGroup.empty()) return;
    Platform::Audio::AudioManager::PlaySound(soundGroup);
}

void LevelEncounterPresentation::ShakeCamera(float intensity, int quantity, float interval, float delay) {
    CameraEffectsHandler* effects = CameraEffectsHandler::Instance();
    if (effects == nullptr) return;
    // Written as a negated comparison so that NaN, for which every comparison is false, shakes at
    // once like zero or a negative delay. An infinite delay does too, as its wait would never end.
    if (!(delay > 0.0f) || !std::isfinite(delay)) {
        effects->ShakeCamera(intensity, quantity, interval, 0.0f);
        return;
    }
    const Platform::ObjectRef<CameraEffectsHandler> target(effects);
    // The shake's numbers are captured by value because the parameters are gone when the callback
    // runs. It passes a delay of 0, the wait having been served already.
    Jobs::JobManager::WaitForAndCallback(
        Platform::WaitForSecondsRealtime{delay},
        [target, intensity, quantity, interval] {
            if (CameraEffectsHandler* live = target.Get()) live->ShakeCamera(intensity, quantity, interval, 0.0f);
        },
        effects);
}

void LevelEncounterPresentation::SetHealthBarAlpha(Gameplay::Unit::IEntity& unit, float alpha) {
    auto* alive = unit.GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(
        Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
    // Each link from the unit to its bar's container can be absent, so each is tested before the
    // next is followed.
    if (alive == nullptr) return;
    auto* record = HealthBarController::EntityBarOf(alive);
    auto* bar = record != nullptr ? record->HealthBar.Get() : nullptr;
    Platform::UI::Widget* container = bar != nullptr ? bar->Container.Get() : nullptr;
    if (container == nullptr) return;
    // NaN is caught before the clamp, whose comparisons would let it through. Otherwise 1.5
    // becomes 1 and -0.2 becomes 0.
    container->SetAlpha(std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace Corvane::Game
