/*
 * Switches one blocker object on and off for two kinds of user: counted holds and a half-second
 * temporary block. ActivateNow and DeactivateNow both cancel a pending temporary wait first, so an
 * old wait cannot end a later block. The static helpers forward to the instance that Awake
 * registers.
 */
#include "ui/ScreenBlocker.h"

#include "core/loop/JobManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"

namespace Corvane::UI {

namespace {

Platform::Task HalfSecond(Platform::ObjectRef<ScreenBlocker> blocker) {
    co_yield Platform::WaitForSeconds{0.5f};
    if (ScreenBlocker* b = blocker.Get()) b->DeactivateNow();
}

}  // namespace

void ScreenBlocker::Awake() {
    _instance = this;
    // Inactive from creation on.
    GetGameObject()->SetActive(false);
}

void ScreenBlocker::OnDestroy() {
    DeactivateTemporaryActivation();
    if (_instance.Get() == this) _instance.Reset();
}

void ScreenBlocker::Activate() {
    ++_holds;
    ActivateNow();
}

void ScreenBlocker::Deactivate() {
    // A surplus call leaves the count at zero rather than negative, so the next Activate still
    // holds.
    if (_holds > 0) --_holds;
    if (_holds == 0) DeactivateNow();
}

void ScreenBlocker::ActivateNow() {
    DeactivateTemporaryActivation();
    GetGameObject()->SetActive(true);
}

// Ignores the count: holds stay as they are, so a later Deactivate still balances its Activate.
void ScreenBlocker::DeactivateNow() {
    DeactivateTemporaryActivation();
    GetGameObject()->SetActive(false);
}

void ScreenBlocker::TemporaryActivate() {
    // A held blocker is already up, and a timer would take it down under its holder.
    if (_holds > 0) return;
    ActivateNow();
    _temporaryBlocker = Jobs::JobManager::Instance()->StartCoroutine(HalfSecond(Platform::ObjectRef<ScreenBlocker>(this)));
}

void ScreenBlocker::DeactivateTemporaryActivation() {
    if (_temporaryBlocker.IsNone()) return;
    if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) jobs->StopCoroutine(_temporaryBlocker);
    _temporaryBlocker = {};
}

bool ScreenBlocker::IsActivated() const { return GetGameObject()->ActiveSelf(); }

void ScreenBlockerUtil::Activate() {
    if (ScreenBlocker* b = ScreenBlocker::Instance()) b->Activate();
}

void ScreenBlockerUtil::Deactivate() {
    if (ScreenBlocker* b = ScreenBlocker::Instance()) b->Deactivate();
}

void ScreenBlockerUtil::TemporaryActivate() {
    if (ScreenBlocker* b = ScreenBlocker::Instance()) b->TemporaryActivate();
}

bool ScreenBlockerUtil::IsActivated() {
    const ScreenBlocker* b = ScreenBlocker::Instance();
    return b != nullptr && b->IsActivated();
}

}  // namespace Corvane::UI
