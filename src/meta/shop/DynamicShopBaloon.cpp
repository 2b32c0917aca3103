/*
 * Shows one shop event's balloon: Setup hangs the decoration under it and starts the countdown,
 * and Fade drives the widget's alpha. Initialize is the way in and resets the alpha before fading
 * in. The countdown's end leads through EventEnded to a fade-out that keeps the object active,
 * while FadeOutAndRelease also removes the decoration and deactivates the object. Each kind of
 * task has its own handle, which is stopped before a new task is put into it.
 */
#include "meta/shop/DynamicShopBaloon.h"

#include "app/localization/LocalizeLabel.h"
#include "core/loop/JobManager.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace Corvane::Shop {

void DynamicShopBaloonReferences::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    // Setup takes the label from the instantiated decoration, so the copy needs its own label
    // here, not the template's.
    CountdownLabel = map.Map(CountdownLabel);
}

// Leaves the handle empty in every case; without a job manager the task is merely forgotten, not
// stopped.
void DynamicShopBaloon::Stop(Platform::TaskHandle& handle) {
    if (handle.IsRunning()) {
        if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) jobs->StopCoroutine(handle);
    }
    handle = {};
}

float DynamicShopBaloon::Alpha() const {
    const Platform::UI::Widget* widget = FadeWidget.Get();
    return widget != nullptr ? widget->Alpha() : 0.0f;
}

void DynamicShopBaloon::SetAlpha(float alpha) {
    if (Platform::UI::Widget* widget = FadeWidget.Get()) widget->SetAlpha(alpha);
}

void DynamicShopBaloon::Initialize(const DynamicShopBaloonData& baloon) {
    // A release still fading out from the last closing would hide the balloon shown now.
    Stop(_releaseTask);
    Setup(baloon);
    // Set before the fade starts, because Fade reads the alpha after its delay and takes its
    // starting point from it.
    SetAlpha(0.0f);
    FadeIn();
    GetGameObject()->SetActive(true);
}

void DynamicShopBaloon::Setup(const DynamicShopBaloonData& baloon) {
    // A second set-up replaces the first decoration and countdown.
    if (Platform::GameObject* old = _decorationObject.Get()) Platform::Object::Destroy(old);
    Stop(_descTask);
    Platform::GameObject* prefab = baloon.BaloonPrefab.Get();
    // Without a template the balloon has neither decoration nor countdown, yet Initialize still
    // fades it in.
    if (prefab == nullptr) return;
    Platform::GameObject* decoration = Platform::Object::Instantiate(prefab, &GetGameObject()->GetTransform());
    if (decoration == nullptr) return;
    Platform::Transform& t = decoration->GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetLocalRotation(Platform::Quaternion::identity);
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    _decorationObject = Platform::ObjectRef<Platform::GameObject>(decoration);
    _references = Platform::ObjectRef<DynamicShopBaloonReferences>(decoration->GetComponent<DynamicShopBaloonReferences>());
    // Stays empty when the decoration has no references; the countdown is started all the same,
    // and its text goes nowhere.
    Platform::ObjectRef<Platform::UI::Label> label;
    if (DynamicShopBaloonReferences* references = _references.Get()) {
        label = references->CountdownLabel;
        if (Platform::UI::Label* widget = label.Get()) {
            if (auto* localized = widget->GetGameObject()->GetComponent<Localization::LocalizeLabel>()) {
                localized->SetEnabled(false);
            }
        }
    }
    decoration->SetActive(true);
    // An end 90 seconds ahead gives 90; an end already past gives a negative number, passed on as
    // it is.
    const float seconds = static_cast<float>((baloon.EndDate - Utils::TimeUtil::ServerNow()).TotalSeconds());
    Platform::ObjectRef<DynamicShopBaloon> self(this);
    _descTask = Jobs::JobManager::CountdownTimer(
        Jobs::JobManager::Instance(), seconds,
        [self] {
            if (DynamicShopBaloon* balloon = self.Get()) balloon->EventEnded();
        },
        [label](const std::string& text) {
            if (Platform::UI::Label* widget = label.Get()) widget->SetText(text);
        },
        baloon.CountdownTextKey);
}

Platform::Task DynamicShopBaloon::Fade(float target, float delay) {
    if (delay > 0.0f) co_yield Platform::WaitForSeconds{delay};
    Platform::ObjectRef<DynamicShopBaloon> self(this);
    DynamicShopBaloon* balloon = self.Get();
    if (balloon == nullptr) co_return;
    float a = balloon->Alpha();
    // Progress starts from the present alpha, so a fade begun half-way is shorter: at alpha 0.6 a
    // fade-in starts with t = 0.6, and its first step already reaches 0.6 + 0.4 * 0.6 = 0.84.
    float t = target > 0.5f ? a : 1.0f - a;
    while (target > 0.5f ? a < 1.0f : a > 0.0f) {
        balloon = self.Get();
        if (balloon == nullptr) co_return;
        // No duration is no fade: the target at once, never a division by zero.
        if (!(balloon->FadeDuration > 0.0f)) {
            a = target;
        } else {
            // Each step starts from the last value, not from the first, so the alpha runs ahead of
            // t: with t at 0, 0.2 and 0.4 a fade-in from 0 passes 0, 0.2 and 0.52.
            a = Platform::Mathf::Lerp(a, target, Platform::Mathf::Clamp01(t));
            t += Platform::Time::deltaTime() / balloon->FadeDuration;
        }
        balloon->SetAlpha(a);
        if (a == target) break;
        co_yield nullptr;
    }
}

void DynamicShopBaloon::FadeIn() {
    Stop(_fadeTask);
    if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) _fadeTask = jobs->StartCoroutine(Fade(1.0f, FadeInDelay));
}

void DynamicShopBaloon::FadeOut() {
    Stop(_fadeTask);
    if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) _fadeTask = jobs->StartCoroutine(Fade(0.0f, 0.0f));
}

void DynamicShopBaloon::FadeOutInstant() { SetAlpha(0.0f); }

void DynamicShopBaloon::EventEnded() { FadeOut(); }

Platform::Task DynamicShopBaloon::FadeOutThenRelease() {
    Platform::ObjectRef<DynamicShopBaloon> self(this);
    co_yield Fade(0.0f, 0.0f);
    if (DynamicShopBaloon* balloon = self.Get()) {
        // The task is about to end, so its handle is dropped before the balloon is put away.
        balloon->_releaseTask = {};
        balloon->Release();
    }
}

void DynamicShopBaloon::FadeOutAndRelease() {
    // It leaves a running fade alone; its own handle is kept so that the balloon's end stops it.
    Stop(_releaseTask);
    if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) _releaseTask = jobs->StartCoroutine(FadeOutThenRelease());
}

void DynamicShopBaloon::Release() {
    if (Platform::GameObject* decoration = _decorationObject.Get()) Platform::Object::Destroy(decoration);
    _decorationObject = {};
    _references = {};
    // The count must not run on, or its end would start a fade on a released balloon.
    Stop(_descTask);
    GetGameObject()->SetActive(false);
}

void DynamicShopBaloon::OnDestroy() {
    Stop(_descTask);
    Stop(_fadeTask);
    Stop(_releaseTask);
}

void DynamicShopBaloon::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    FadeWidget = map.Map(FadeWidget);
}

}  // namespace Corvane::Shop
