/*
 * Plays the stages of the CvEffectInfo on its own object in order. Enabling resets the index to -1
 * and starts NextStage, which advances the index and stamps the start time. LateUpdate turns the
 * time since that stamp into a rate for UpdateAnimation, and starts NextStage again once a
 * non-repeating stage is done.
 */
#include "level/presentation/effects/CvEffectHandler.h"

#include "level/presentation/effects/CvBaseStage.h"
#include "level/presentation/effects/CvEffectInfo.h"
#include "level/presentation/effects/GFXUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Corvane::Gameplay::Gfx {

void CvEffectHandler::RemapReferences(const Platform::CloneMap& map) { _effectInfos = map.Map(_effectInfos); }

void CvEffectHandler::InitAnimationBake() { _effectInfos = GetGameObject()->GetComponent<CvEffectInfo>(); }

// Null covers a lost reference, the -1 before the first stage and the index one past the last, so
// callers must test the result.
const CvBaseStage* CvEffectHandler::Stage(int index) const {
    const CvEffectInfo* info = _effectInfos.Get();
    if (info == nullptr || index < 0 || index >= static_cast<int>(info->Stages.size())) return nullptr;
    return &info->Stages[static_cast<std::size_t>(index)];
}

int CvEffectHandler::StageCount() const {
    const CvEffectInfo* info = _effectInfos.Get();
    return info != nullptr ? static_cast<int>(info->Stages.size()) : 0;
}

void CvEffectHandler::OnEnable() {
    ClearAnimation();
    _currentStage = -1;
    _stageBlocked = false;
    StartCoroutine(NextStage());
}

Platform::Task CvEffectHandler::BaseNextStage() {
    if (_stageBlocked) co_return;
    _changingStage = true;
    if (_currentStage != -1) {
        // The pause belongs to the stage being left; from -1 the first stage starts without one.
        if (const CvBaseStage* stage = Stage(_currentStage)) co_yield Platform::WaitForSeconds{stage->NextStageInterval};
    }
    ++_currentStage;
    if (_currentStage < StageCount()) _startTime = Platform::Time::time();
}

Platform::Task CvEffectHandler::NextStage() { return BaseNextStage(); }

void CvEffectHandler::LateUpdate() {
    if (_currentStage == -1 || _changingStage) return;
    const CvBaseStage* stage = Stage(_currentStage);
    if (stage == nullptr) return;
    const float now = Platform::Time::time();
    float rate = GFXUtil::Rate(now - _startTime, stage->Duration);
    _elapsedRate = rate;
    if (rate >= 1.0f && !stage->Repeat) {
        StartCoroutine(NextStage());
        return;
    }
    if (rate >= 1.0f) {
        // Starts the next pass in the future: ending at 10 with a LoopInterval of 0.5 gives 10.5.
        // This frame still shows rate 1.
        _startTime = now + stage->LoopInterval;
        _elapsedRate = 0.0f;
        rate = 1.0f;
    }
    UpdateAnimation(rate);
}

void CvEffectHandler::Stop(bool immediate) {
    if (immediate) {
        // Only bars later advances; LateUpdate keeps driving the current stage, and OnEnable lifts
        // the block.
        _stageBlocked = true;
        return;
    }
    if (_currentStage >= StageCount() - 1) _currentStage = 1;
    if (IsActiveAndEnabled()) StartCoroutine(NextStage());
}

}  // namespace Corvane::Gameplay::Gfx
