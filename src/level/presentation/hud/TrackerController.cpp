/*
 * Attaches pooled tracker widgets to targets and fades them, and the panel that holds them, a step
 * each frame. RegisterTracker joins a widget, a follower and a record; Tracker's bounds and range
 * callbacks turn into ShowInstance and HideInstance, which change the record's Visibility and
 * leave the fading to OnUpdate. A Destroying record ends in InnerUnregisterTracker once it has
 * faded. Public methods that are handed a record look it up by address in the live list first, so
 * a null or unlisted pointer is ignored.
 */
#include "level/presentation/hud/TrackerController.h"

#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::UI::InGame::Trackers {

TrackerController::State& TrackerController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

using GameLoop::GameLoopManager;
using Misc::VisibilityState;

namespace {

// Null when the scene pool holds no tracker pools or none for this type; both callers test for it.
Pool::CVPool<Tracker>* TrackerPoolOf(TrackerType type) {
    auto* table = Pool::Scene::ScenePool::Pools<Tracker>();
    return table != nullptr ? table->Item(static_cast<int32_t>(type), nullptr) : nullptr;
}

}  // namespace

// Showing wins here when both off-screen flags are set, whereas hiding wins in
// OnEnterScreenBounds; with neither flag set the visibility stays as it is.
void Tracker::OnExitScreenBounds() {
    if (ShowIfOffScreen) {
        TrackerController::ShowInstance(Instance);
    } else if (HideIfOffScreen) {
        TrackerController::HideInstance(Instance);
    }
}

void Tracker::OnEnterScreenBounds() {
    if (HideIfOnScreen) {
        TrackerController::HideInstance(Instance);
    } else if (ShowIfOnScreen) {
        TrackerController::ShowInstance(Instance);
    }
}

void Tracker::OnEnterTrackingRange() {
    if (ShowIfInsideRange) TrackerController::ShowInstance(Instance);
}

void Tracker::OnExitTrackingRange() {
    if (HideIfOutOfRange) TrackerController::HideInstance(Instance);
}

void TrackerController::Setup(Platform::GameObject* trackerParent) {
    // A second Setup without a Release keeps the live records and only binds the parent and panel
    // anew, with the panel fully shown.
    if (S()._instance == nullptr) {
        S()._instance = std::make_unique<TrackerController>();
        S()._pool = std::make_unique<Pool::CVPool<TrackerInstance>>();
        S()._pool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<TrackerInstance>>(), nullptr, nullptr,
                      std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<TrackerInstance>>(), Capacity);
        S()._instances = std::make_unique<Collections::CVList<TrackerInstance*>>(Capacity);
        GameLoopManager::RegisterUpdate(S()._instance.get());
    }
    S()._trackerParent = trackerParent;
    S()._trackerPanel = trackerParent != nullptr ? trackerParent->GetComponent<Platform::UI::Panel>() : nullptr;
    if (auto* panel = S()._trackerPanel.Get()) panel->Alpha = 1.0f;
    S()._panelVisibility = VisibilityState::Visible;
}

// The controller leaves the loop first because OnUpdate reads _instances without a null check.
// Followers are stopped before their records are freed, and _registrations is not reset, so
// numbers handed out earlier do not come up again in the same level state.
void TrackerController::Release() {
    if (S()._instance != nullptr) GameLoopManager::UnregisterUpdate(S()._instance.get());
    if (S()._instances != nullptr) {
        // The widgets stay with the scene; they no longer point at records that are about to go.
        for (int32_t i = 0; i < S()._instances->Count; ++i) {
            TrackerInstance* record = (*S()._instances)[i];
            if (Tracker* tracker = record->Tracker.Get()) tracker->Instance = nullptr;
            UIFollowers::UIFollowerController::StopFollowing(record->FollowerInstance);
            record->FollowerInstance = nullptr;
            if (S()._pool != nullptr) S()._pool->FreeInstance(record);
        }
        S()._instances->Clear();
    }
    S()._instances.reset();
    if (S()._pool != nullptr) S()._pool->Release();
    S()._pool.reset();
    S()._trackerParent.Reset();
    S()._trackerPanel.Reset();
    S()._instance.reset();
}

// Returns null when nothing is set up, when no widget of the type can be had, or when the record
// pool gives nothing. The result is a pooled pointer: a caller that keeps it needs its
// Registration too, to ask IsLive later.
TrackerInstance* TrackerController::RegisterTracker(TrackerType type, Platform::GameObject* target) {
    if (S()._instance == nullptr) return nullptr;
    auto* widgetPool = TrackerPoolOf(type);
    Tracker* tracker = widgetPool != nullptr ? widgetPool->UseInstance() : nullptr;
    if (tracker == nullptr) {
        Platform::Debug::LogError("TrackerController: no tracker widget of type " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    Platform::GameObject* widget = tracker->GetGameObject();
    widget->GetTransform().SetParent(S()._trackerParent.Get() != nullptr ? &S()._trackerParent->GetTransform() : nullptr, false);
    widget->GetTransform().SetLocalScale(Platform::Vector3(1, 1, 1));
    widget->SetActive(true);

    UIFollowers::UIFollowerOptions options;
    options.Target = target;
    options.Transform = widget;
    options.FollowSpeed = 10.0f;
    options.Layer = UIFollowers::UIFollowerLayer::Trackers;
    // The widget itself receives the bounds events and passes them on to the record through
    // tracker->Instance.
    options.BoundsCallbacks = tracker;
    options.LimitToScreenBounds = true;
    options.BoundingBox = tracker->BoundingBox.Get();
    UIFollowers::UIFollowerInstance* follower = UIFollowers::UIFollowerController::StartFollowing(options);

    TrackerInstance* record = S()._pool->UseInstance();
    if (record == nullptr) {
        UIFollowers::UIFollowerController::StopFollowing(follower);
        widgetPool->FreeInstance(tracker);
        return nullptr;
    }
    tracker->Target = target;
    tracker->Instance = record;
    record->FollowerInstance = follower;
    record->Tracker = tracker;
    record->Type = type;
    record->Visibility = VisibilityState::Visible;
    // The number rises with each registration, so a record handed out again at the same address
    // can be told from its earlier use.
    record->Registration = ++S()._registrations;
    if (auto* container = tracker->Container.Get()) container->SetAlpha(1.0f);
    S()._instances->Add(record);
    return record;
}

// The list is searched first, so Registration is read only from a record still in it. Say a holder
// keeps a record with number 7 and the pool reuses that record as number 8: the address is found,
// but 8 is not 7 and the answer is false.
bool TrackerController::IsLive(const TrackerInstance* instance, std::uint32_t registration) {
    return IndexOf(instance) >= 0 && instance->Registration == registration;
}

int32_t TrackerController::IndexOf(const TrackerInstance* instance) {
    if (S()._instances == nullptr || instance == nullptr) return -1;
    // By address: a stale pointer is never read.
    for (int32_t i = 0; i < S()._instances->Count; ++i) {
        if ((*S()._instances)[i] == instance) return i;
    }
    return -1;
}

void TrackerController::UnregisterTracker(TrackerInstance* instance, bool instantly) {
    const int32_t index = IndexOf(instance);
    if (index < 0) return;
    if (instantly) {
        InnerUnregisterTracker(instance, index);
    } else {
        // OnUpdate fades it from its present alpha and then frees it; one that is already
        // invisible has alpha 0 and goes at the next update.
        instance->Visibility = VisibilityState::Destroying;
    }
}

void TrackerController::ShowInstance(TrackerInstance* instance) {
    if (IndexOf(instance) < 0) return;
    switch (instance->Visibility) {
        case VisibilityState::Visible:
        case VisibilityState::FadingIn:
        // A tracker on its way out stays on its way out.
        case VisibilityState::Destroying: return;
        case VisibilityState::Invisible:
            // The finished fade-out switched the widget off, so it has to be on again before its
            // alpha rises. A tracker still fading out is active and turns back from the alpha it
            // has.
            if (Tracker* tracker = instance->Tracker.Get()) tracker->GetGameObject()->SetActive(true);
            break;
        case VisibilityState::FadingOut: break;
    }
    instance->Visibility = VisibilityState::FadingIn;
}

void TrackerController::HideInstance(TrackerInstance* instance) {
    if (IndexOf(instance) < 0) return;
    // Destroying is left alone because FadingOut would end in Invisible, and the record would stay
    // registered.
    if (instance->Visibility == VisibilityState::FadingOut || instance->Visibility == VisibilityState::Invisible ||
        instance->Visibility == VisibilityState::Destroying) {
        return;
    }
    instance->Visibility = VisibilityState::FadingOut;
}

// Acts on the tracker panel, whose fade is separate from that of the records: their Visibility is
// not touched.
void TrackerController::ShowHealthBarPanel() {
    if (S()._panelVisibility == VisibilityState::Visible || S()._panelVisibility == VisibilityState::FadingIn) return;
    S()._panelVisibility = VisibilityState::FadingIn;
}

void TrackerController::HideHealthBarPanel() {
    if (S()._panelVisibility == VisibilityState::FadingOut || S()._panelVisibility == VisibilityState::Invisible) return;
    S()._panelVisibility = VisibilityState::FadingOut;
}

void TrackerController::OnUpdate() {
    // The same step serves the panel and the records, which makes FadeSpeed the change in alpha
    // per second.
    const float step = FadeSpeed * Platform::Time::deltaTime();
    if (auto* panel = S()._trackerPanel.Get()) {
        if (S()._panelVisibility == VisibilityState::FadingOut) {
            panel->Alpha -= step;
            if (panel->Alpha <= 0.0f) {
                panel->Alpha = 0.0f;
                S()._panelVisibility = VisibilityState::Invisible;
            }
        } else if (S()._panelVisibility == VisibilityState::FadingIn) {
            panel->Alpha += step;
            if (panel->Alpha >= 1.0f) {
                panel->Alpha = 1.0f;
                S()._panelVisibility = VisibilityState::Visible;
            }
        }
    }
    for (int32_t i = 0; i < S()._instances->Count; ++i) {
        TrackerInstance* record = (*S()._instances)[i];
        Tracker* tracker = record->Tracker.Get();
        Platform::UI::Widget* container = tracker != nullptr ? tracker->Container.Get() : nullptr;
        switch (record->Visibility) {
            case VisibilityState::Invisible:
            case VisibilityState::Visible: break;
            case VisibilityState::FadingIn:
                if (container != nullptr) container->SetAlpha(container->Alpha() + step);
                // Without a container there is nothing to fade, so the record becomes Visible at
                // once.
                if (container == nullptr || container->Alpha() >= 1.0f) {
                    if (container != nullptr) container->SetAlpha(1.0f);
                    record->Visibility = VisibilityState::Visible;
                }
                break;
            case VisibilityState::FadingOut:
            case VisibilityState::Destroying: {
                // A missing container counts as alpha 0, so the record of a lost widget is still
                // finished. With a step of 0.25, an alpha of 0.2 gives -0.05, which is written as
                // 0 and ends the fade.
                const float alpha = container != nullptr ? container->Alpha() - step : 0.0f;
                if (container != nullptr) container->SetAlpha(alpha <= 0.0f ? 0.0f : alpha);
                if (alpha <= 0.0f) {
                    if (tracker != nullptr) tracker->GetGameObject()->SetActive(false);
                    if (record->Visibility == VisibilityState::FadingOut) {
                        record->Visibility = VisibilityState::Invisible;
                    } else {
                        // The call takes entry i out of the list and hands the record back to its
                        // pool, so the record is not read again after it; stepping i back keeps
                        // the entry that moves into its place from being skipped.
                        InnerUnregisterTracker(record, i);
                        --i;
                    }
                }
                break;
            }
        }
    }
}

// The index has to be the record's place in _instances, since RemoveAt goes by it alone. The
// widget forgets its record before either returns to its pool, so a late callback carries null and
// IndexOf turns it away.
void TrackerController::InnerUnregisterTracker(TrackerInstance* instance, int32_t index) {
    if (Tracker* tracker = instance->Tracker.Get()) {
        tracker->Target.Reset();
        tracker->Instance = nullptr;
        Platform::GameObject* widget = tracker->GetGameObject();
        widget->GetTransform().SetParent(nullptr, false);
        widget->SetActive(false);
        if (auto* widgetPool = TrackerPoolOf(instance->Type)) widgetPool->FreeInstance(tracker);
    }
    instance->Tracker.Reset();
    UIFollowers::UIFollowerController::StopFollowing(instance->FollowerInstance);
    instance->FollowerInstance = nullptr;
    S()._instances->RemoveAt(index);
    S()._pool->FreeInstance(instance);
}

}  // namespace Corvane::Gameplay::UI::InGame::Trackers
