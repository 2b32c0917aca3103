/*
 * Shows, hides and removes a follower by fading the widgets collected in Bake. Widgets, their
 * original depths and their fades sit in three lists that share one index, so they must keep the
 * same length. HideFollower and ShowFollower replace each other's running fades, while coroutines
 * do the delayed switching off. The forced-hidden mark blocks ShowFollower until ForceShowFollower
 * or ClearForcedHidden lifts it.
 */
#include "level/presentation/followers/UIFollowTargetEnhanced.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Followers {

namespace {

// The widgets of the follower's object and of its children that are switched on (a template's own
// object may be inactive while it is baked).
void CollectWidgets(Platform::Transform& t, std::vector<Platform::ObjectRef<Platform::UI::Widget>>& out, bool root) {
    // An inactive child leaves out its whole subtree, including children that are themselves
    // switched on.
    if (!root && !t.GetGameObject()->ActiveSelf()) return;
    for (auto* widget : t.GetGameObject()->GetComponents<Platform::UI::Widget>()) out.emplace_back(widget);
    for (std::size_t i = 0; i < t.ChildCount(); ++i) CollectWidgets(*t.GetChild(i), out, false);
}

}  // namespace

void UIFollowTargetEnhanced::Bake() {
    _innerWidgets.clear();
    _innerWidgetOriginalDepths.clear();
    CollectWidgets(GetGameObject()->GetTransform(), _innerWidgets, true);
    // Depths have to be read before CreateFollower shifts them, or the shifted values would become
    // the originals.
    for (const auto& widget : _innerWidgets) _innerWidgetOriginalDepths.push_back(widget->Depth);
    _fadeTweens.assign(_innerWidgets.size(), Platform::Tweening::TweenHandle());
    IsBaked = true;
}

void UIFollowTargetEnhanced::Awake() {
    if (!IsBaked) Bake();
}

void UIFollowTargetEnhanced::RemapReferences(const Platform::CloneMap& map) {
    MovementWidget = map.Map(MovementWidget);
    BoundingBoxWidget = map.Map(BoundingBoxWidget);
    Content = map.Map(Content);
    for (auto& widget : _innerWidgets) widget = map.Map(widget);
    // A clone's fades are its own.
    _fadeTweens.assign(_innerWidgets.size(), Platform::Tweening::TweenHandle());
}

void UIFollowTargetEnhanced::Setup(Platform::GameObject* target, Platform::Camera* gameCam, Platform::Camera* uiCam,
                                   const Platform::Vector3& offset) {
    Target = target;
    if (target != nullptr) {
        if (auto* entity = target->GetComponent<Corvane::Gameplay::Unit::Entity>()) Entity = entity;
    }
    GameCamera = gameCam;
    UICamera = uiCam;
    TargetOffset = offset;
}

void UIFollowTargetEnhanced::CreateFollower(int followerIndex) {
    for (std::size_t i = 0; i < _innerWidgets.size(); ++i) {
        // Computed from the baked depth, so repeated calls do not add up: index 3 with an original
        // depth of 5 gives 305.
        if (auto* widget = _innerWidgets[i].Get()) widget->Depth = followerIndex * 100 + _innerWidgetOriginalDepths[i];
    }
    IsActive = true;
}

void UIFollowTargetEnhanced::RemoveFollower(bool instant) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (instant) {
        GetGameObject()->SetActive(false);
        return;
    }
    StartCoroutine(DelayedRemoveFollower());
}

// The wait is as long as the fade. A ShowFollower that takes effect meanwhile stops this
// coroutine, and the object stays on.
Platform::Task UIFollowTargetEnhanced::DelayedRemoveFollower() {
    HideFollower(false);
    co_yield Platform::WaitForSeconds{RemoveDelay};
    GetGameObject()->SetActive(false);
}

void UIFollowTargetEnhanced::ForceHideFollower(bool instant) {
    if (isForcedHidden) return;
    // Set even when the follower is already hidden, so that an ordinary ShowFollower cannot bring
    // it back.
    isForcedHidden = true;
    HideFollower(instant);
}

void UIFollowTargetEnhanced::ForceShowFollower() {
    if (!isForcedHidden) return;
    // Cleared first, because ShowFollower returns at once while the mark is set.
    isForcedHidden = false;
    ShowFollower();
}

void UIFollowTargetEnhanced::KillFades() {
    for (auto& fade : _fadeTweens) {
        if (fade.IsActive()) fade.Kill(false);
        fade = Platform::Tweening::TweenHandle();
    }
}

void UIFollowTargetEnhanced::HideFollower(bool instant) {
    if (isHidden) return;
    isHidden = true;
    if (instant) {
        // A fade still running would write its own alpha over the zero set below.
        KillFades();
        for (auto& widget : _innerWidgets) {
            if (auto* w = widget.Get()) w->SetAlpha(0.0f);
        }
        if (auto* content = Content.Get()) content->SetActive(false);
        return;
    }
    for (std::size_t i = 0; i < _innerWidgets.size(); ++i) {
        if (_fadeTweens[i].IsActive()) _fadeTweens[i].Kill(false);
        Platform::ObjectRef<Platform::UI::Widget> ref = _innerWidgets[i];
        if (!ref) continue;
        auto fade = Platform::Tweening::Tweens::To(
            [ref]() { return ref ? ref->Alpha() : 0.0f; }, [ref](float a) {
                if (auto* w = ref.Get()) w->SetAlpha(a);
            },
            0.0f, FadeTime);
        fade.SetEase(Platform::Tweening::Ease::InOutSine).SetUpdate(true).SetLink(ref->GetGameObject());
        // One fade carries the completion, so five widgets still start the switching off of
        // Content once.
        if (i == 0) {
            Platform::ObjectRef<UIFollowTargetEnhanced> self = this;
            fade.OnComplete([self]() {
                if (auto* follower = self.Get()) follower->FinishHidingFollower();
            });
        }
        _fadeTweens[i] = fade;
    }
}

void UIFollowTargetEnhanced::FinishHidingFollower() {
    // The object may have been switched off by the time the fade ends, so the coroutine is started
    // only while it is active in the hierarchy.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(DeactivateContentNextFrame());
}

Platform::Task UIFollowTargetEnhanced::DeactivateContentNextFrame() {
    // Content goes off a frame later; a ShowFollower in between stops this coroutine and keeps
    // Content on.
    co_yield nullptr;
    if (auto* content = Content.Get()) content->SetActive(false);
}

void UIFollowTargetEnhanced::ShowFollower() {
    if (!isHidden || isForcedHidden) return;
    // Must come before the fades start, or a pending removal or Content switch-off would still
    // strike the follower while it is being shown.
    StopAllCoroutines();
    if (auto* content = Content.Get()) {
        if (!content->ActiveSelf()) content->SetActive(true);
    }
    isHidden = false;
    IsActive = true;
    for (std::size_t i = 0; i < _innerWidgets.size(); ++i) {
        // Cutting the hide fade short leaves the alpha where it was: stopped at 0.4, the widget's
        // getter reports 0.4 to the new fade, not 0.
        if (_fadeTweens[i].IsActive()) _fadeTweens[i].Kill(false);
        Platform::ObjectRef<Platform::UI::Widget> ref = _innerWidgets[i];
        if (!ref) continue;
        auto fade = Platform::Tweening::Tweens::To(
            [ref]() { return ref ? ref->Alpha() : 0.0f; }, [ref](float a) {
                if (auto* w = ref.Get()) w->SetAlpha(a);
            },
            1.0f, FadeTime);
        fade.SetEase(Platform::Tweening::Ease::InOutSine).SetUpdate(true).SetLink(ref->GetGameObject());
        _fadeTweens[i] = fade;
    }
}

}  // namespace Corvane::Followers
