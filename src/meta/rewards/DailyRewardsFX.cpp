/*
 * Tints and plays the particles of the selected login day and runs the timed show after a
 * collection. Three panel events drive it while the component is enabled: a selection recolours
 * the effect lists gathered in Awake and stores the reward kind in _rewardIndex, a reset stops the
 * idle particles, and a collection starts RunOnRewardCollect, which reads the stored kind to pick
 * the currency flight. A selection therefore has to come before a collection. The sequence and the
 * component share the _holdsLock flag, through which either can give the transition lock back.
 */
#include "meta/rewards/DailyRewardsFX.h"

#include <memory>

#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "meta/rewards/DailyRewardsPanel.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::LoginRewards {

namespace {

using Platform::ObjectRef;
using Platform::ParticleSystem;
using Platform::Tweening::TransformTweens;

// Keeps refs rather than raw pointers, because the lists stay with the component and an effect may
// be destroyed earlier. An unset root gives an empty list, and the recolouring loops then do
// nothing.
std::vector<ObjectRef<ParticleSystem>> EffectsUnder(const ObjectRef<ParticleSystem>& root) {
    std::vector<ObjectRef<ParticleSystem>> effects;
    if (const ParticleSystem* system = root.Get()) {
        for (ParticleSystem* effect : system->GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
            effects.emplace_back(effect);
        }
    }
    return effects;
}

void Play(const ObjectRef<ParticleSystem>& effect) {
    if (ParticleSystem* system = effect.Get()) system->Play();
}

void Stop(const ObjectRef<ParticleSystem>& effect) {
    if (ParticleSystem* system = effect.Get()) system->Stop();
}

// A curve of the editor eases a tween; an empty one leaves the library's default.
void EaseBy(Platform::Tweening::TweenHandle tween, const Platform::AnimationCurve& curve) {
    if (curve.length() > 0) tween.SetEase(curve);
}

// A missing transform counts as the world origin (0, 0, 0), so a currency flight still gets an end
// point.
Platform::Vector3 WorldPosition(const Platform::Transform* transform) {
    return transform != nullptr ? transform->Position() : Platform::Vector3{};
}

// Lets the interface's transition lock go when the sequence ends, on its last step or stopped midway.
// It shares the flag with the component, so it outlives either.
struct LockRelease {
    std::shared_ptr<bool> held;
    ~LockRelease() {
        // Whoever releases first clears the flag, so a later guard, such as the one in OnDestroy
        // after OnDisable, does not open a lock that something else has taken in the meantime.
        if (!held || !*held) return;
        *held = false;
        if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->LockTransitions = false;
    }
};

}  // namespace

// The lists are built once, so a particle system added under a root later is not tinted.
void DailyRewardsFX::Awake() {
    _idleRewardItemParticles = EffectsUnder(IdleRewardItemParticles);
    _explosionRewardItemParticles = EffectsUnder(ExplosionRewardItemParticles);
    _buildUpRewardItemParticles = EffectsUnder(BuildUpRewardItemParticles);
}

void DailyRewardsFX::OnEnable() {
    DailyRewardsPanel* panel = DailyRewardsPanel::Instance();
    if (panel == nullptr) return;
    panel->OnDailyRewardSelected.Register({this, &DailyRewardsFX::OnSelectReward});
    panel->OnDailyRewardResetSelection.Register({this, &DailyRewardsFX::OnResetSelection});
    panel->OnDailyRewardCollected.Register({this, &DailyRewardsFX::OnCollectReward});
}

void DailyRewardsFX::OnDisable() {
    if (DailyRewardsPanel* panel = DailyRewardsPanel::Instance()) {
        panel->OnDailyRewardSelected.Unregister({this, &DailyRewardsFX::OnSelectReward});
        panel->OnDailyRewardResetSelection.Unregister({this, &DailyRewardsFX::OnResetSelection});
        panel->OnDailyRewardCollected.Unregister({this, &DailyRewardsFX::OnCollectReward});
    }
    // The sequence stops with the component; its lock goes with it.
    StopCoroutine(_sequence);
    _sequence = {};
    ReleaseLock();
}

void DailyRewardsFX::OnDestroy() {
    StopCoroutine(_sequence);
    _sequence = {};
    ReleaseLock();
}

// The destructor does the work: the local guard ends at the closing brace and lets the lock go if
// the flag is still set. With no sequence running the flag is false and nothing happens.
void DailyRewardsFX::ReleaseLock() { const LockRelease release{_holdsLock}; }

// The first match decides, in the order gold, rubies, potions, boosters, items: a day with 100
// gold and a potion gets the gold colour. A slot without a reward gives white.
Platform::Color DailyRewardsFX::FindRewardColor(const DailyRewardSlot* itemSlot) const {
    const Platform::Color white = Platform::Color::white;
    if (itemSlot == nullptr || !itemSlot->Reward()) return white;
    const DailyLoginReward& reward = *itemSlot->Reward();
    // The colour list may be shorter than the list of kinds. With three colours in it, Boosters
    // (3) lies past the end and falls back to white.
    const auto entry = [this, white](int index) {
        return static_cast<std::size_t>(index) < ParticleColors.size() ? ParticleColors[static_cast<std::size_t>(index)] : white;
    };
    if (reward.SoftCurrency() >= 1) return entry(Gold);
    if (reward.HardCurrency() >= 1) return entry(Rubies);
    if (!reward.Potions.empty()) return entry(Potions);
    if (!reward.Boosters.empty()) return entry(Boosters);
    if (!reward.ItemIds.empty()) return entry(Items);
    return white;
}

void DailyRewardsFX::TweenParticleColor(ParticleSystem* effect, const Platform::Color& colour, bool isExplosionParticle) {
    if (effect == nullptr) return;
    if (isExplosionParticle) {
        // The burst variants keep their own colours. The match is on the variant's own object, so
        // a particle system on a child of a variant is still tinted.
        for (const auto& variant : SpecificExplosionRewardParticles) {
            if (variant.Get() == effect->GetGameObject()) return;
        }
    }
    // Alpha comes from the effect itself, so the tint leaves its transparency as it was set up.
    const Platform::Color end(colour.r, colour.g, colour.b, effect->StartColor.a);
    // The tween runs on for 0.2 seconds after this call, so its lambdas hold a ref and check it
    // instead of keeping the raw pointer.
    const ObjectRef<ParticleSystem> target(effect);
    Platform::Tweening::Tweens::ToColor(
        [target] { return target.Get() != nullptr ? target->StartColor : Platform::Color::white; },
        [target](const Platform::Color& c) {
            if (ParticleSystem* system = target.Get()) system->StartColor = c;
        },
        end, 0.2f)
        .SetLink(effect->GetGameObject());
}

// The checks do not stop at a match, so the last one wins: a day with gold and an item ends as
// Items (4). The result stays in _rewardIndex until the next selection.
void DailyRewardsFX::SwitchExplosionParticles(const DailyRewardSlot* itemSlot) {
    _rewardIndex = -1;
    if (itemSlot != nullptr && itemSlot->Reward()) {
        const DailyLoginReward& reward = *itemSlot->Reward();
        if (reward.SoftCurrency() > 0) _rewardIndex = Gold;
        if (reward.HardCurrency() > 0) _rewardIndex = Rubies;
        if (!reward.Potions.empty()) _rewardIndex = Potions;
        if (!reward.Boosters.empty()) _rewardIndex = Boosters;
        if (!reward.ItemIds.empty()) _rewardIndex = Items;
    }
    // A reward of no known kind leaves the variants as the previous selection set them. Otherwise
    // one index is switched on and the others off: for Potions (2) only variant 2 is active.
    if (_rewardIndex == -1) return;
    for (std::size_t i = 0; i < SpecificExplosionRewardParticles.size(); ++i) {
        if (Platform::GameObject* variant = SpecificExplosionRewardParticles[i].Get()) {
            variant->SetActive(static_cast<int>(i) == _rewardIndex);
        }
    }
}

void DailyRewardsFX::OnSelectReward(DailyRewardSlot* itemSlot) {
    const Platform::Color colour = FindRewardColor(itemSlot);
    for (const auto& effect : _idleRewardItemParticles) TweenParticleColor(effect.Get(), colour, false);
    for (const auto& effect : _explosionRewardItemParticles) TweenParticleColor(effect.Get(), colour, true);
    for (const auto& effect : _buildUpRewardItemParticles) TweenParticleColor(effect.Get(), colour, false);
    SwitchExplosionParticles(itemSlot);
    Play(IdleRewardItemParticles);
}

void DailyRewardsFX::OnResetSelection() { Stop(IdleRewardItemParticles); }

void DailyRewardsFX::OnCollectReward() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // A sequence still running is stopped first, so two of them do not move the same transforms.
    StopCoroutine(_sequence);
    _sequence = StartCoroutine(RunOnRewardCollect());
}

// Times from the start: build-up and pivot move at 0 s, sound at 0.6 s, shrink from 1.5 s, burst
// at 3.0 s (0.6 + 0.9 + 1.5), then the currency flight or a 1 second pause, the return to rest,
// and 1 more second. The tweens are not awaited; only the waits keep the steps in line, so a
// changed tween length needs its wait changed too.
Platform::Task DailyRewardsFX::RunOnRewardCollect() {
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->LockTransitions = true;
    *_holdsLock = true;
    // The guard lives in the coroutine's frame, so it runs at the normal end and also when the
    // frame of a stopped sequence is destroyed.
    const LockRelease release{_holdsLock};
    Platform::Transform* pivot = SelectedDailyRewardItemPivot.Get();
    Platform::Transform* item = SelectedDailyRewardItem.Get();
    const Platform::Transform* target = SelectedDailyRewardItemTargetPlaceholder.Get();
    if (Platform::UI::Sprite* fade = ScreenBlackFade.Get()) {
        // Alpha is zeroed only if the object was off, so a fade still on screen darkens on from
        // its present value. It reaches 0.8 after 3 seconds, just as the burst starts.
        if (!fade->GetGameObject()->ActiveSelf()) {
            fade->GetGameObject()->SetActive(true);
            fade->SetAlpha(0.0f);
        }
        Platform::UI::WidgetTweens::Alpha(fade, 0.8f, 3.0f);
    }
    Stop(IdleRewardItemParticles);
    if (pivot != nullptr && target != nullptr) {
        EaseBy(TransformTweens::LocalRotate(pivot, target->LocalEulerAngles(), 1.5f), SelectedDailyRewardRotationMovementCurve);
        TransformTweens::LocalMove(pivot, target->LocalPosition(), 1.0f).SetEase(Platform::Tweening::Ease::InOutQuad);
    }
    Play(BuildUpRewardItemParticles);
    co_yield Platform::WaitForSeconds{0.6f};
    Platform::Audio::AudioManager::PlaySound("Crafting-Button", 1.0f, std::nullopt, 0.0f);
    co_yield Platform::WaitForSeconds{0.9f};
    // The pointer was taken before the waits. If the ref no longer yields the same object, the
    // shrink is skipped.
    if (item != nullptr && SelectedDailyRewardItem.Get() == item) {
        if (target != nullptr) {
            EaseBy(TransformTweens::LocalRotate(item, target->LocalEulerAngles(), 1.5f), SelectedDailyRewardRotationCurve);
        }
        TransformTweens::Scale(item, Platform::Vector3(0.5f, 0.5f, 0.5f), 1.5f).SetEase(Platform::Tweening::Ease::InQuad);
    }
    co_yield Platform::WaitForSeconds{1.5f};
    Play(ExplosionRewardItemParticles);
    Platform::UI::Sprite* picture = SelectedDailyRewardItemSprite.Get();
    // The picture is hidden through alpha and its object stays active, so its position can still
    // serve as the start of the flight.
    if (picture != nullptr) picture->SetAlpha(0.0f);
    const Platform::Vector3 from = picture != nullptr ? WorldPosition(picture->GetTransform()) : Platform::Vector3{};
    const auto curve = [this](float t) { return GFXCurve.Evaluate(t); };
    if (_rewardIndex == Gold) {
        co_yield Gameplay::Gfx::CurrencyGFXUtil::PlayGoldGfx(from, WorldPosition(GoldGFXTarget.Get()), curve, 3950);
    } else if (_rewardIndex == Rubies) {
        co_yield Gameplay::Gfx::CurrencyGFXUtil::PlayRubyGfx(from, WorldPosition(RubyGFXTarget.Get()), curve, 3950);
    } else {
        co_yield Platform::WaitForSeconds{1.0f};
    }
    // The refs are read again because time has passed since the start. Pivot and item jump back to
    // rest while the picture is still transparent, so the jump is not seen.
    if (Platform::Transform* p = SelectedDailyRewardItemPivot.Get()) {
        p->SetLocalEulerAngles(Platform::Vector3(0.0f, 0.0f, 0.0f));
        if (const Platform::Transform* home = SelectedDailyRewardItemOriginalPlaceholder.Get()) p->SetLocalPosition(home->LocalPosition());
    }
    if (Platform::Transform* i = SelectedDailyRewardItem.Get()) i->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    if (Platform::UI::Sprite* fade = ScreenBlackFade.Get()) Platform::UI::WidgetTweens::Alpha(fade, 0.0f, 0.5f);
    // This comes back to OnResetSelection through the panel's event. It runs before
    // OnFinishAnimations, so a popup opened from there finds no day selected.
    if (DailyRewardsPanel* panel = DailyRewardsPanel::Instance()) panel->ResetSelection();
    OnFinishAnimations.Call();
    co_yield Platform::WaitForSeconds{1.0f};
    // The 0.5 second fade-out is over after the 1 second wait, so switching the object off cuts
    // nothing short.
    if (Platform::UI::Sprite* fade = ScreenBlackFade.Get()) fade->GetGameObject()->SetActive(false);
    if (Platform::UI::Sprite* p = SelectedDailyRewardItemSprite.Get()) p->SetAlpha(1.0f);
}

// The private effect lists are left out, since Awake builds them from the three particle roots
// mapped here.
void DailyRewardsFX::RemapReferences(const Platform::CloneMap& map) {
    ScreenBlackFade = map.Map(ScreenBlackFade);
    SelectedDailyRewardItemSprite = map.Map(SelectedDailyRewardItemSprite);
    SelectedDailyRewardItemPivot = map.Map(SelectedDailyRewardItemPivot);
    SelectedDailyRewardItem = map.Map(SelectedDailyRewardItem);
    SelectedDailyRewardItemOriginalPlaceholder = map.Map(SelectedDailyRewardItemOriginalPlaceholder);
    SelectedDailyRewardItemTargetPlaceholder = map.Map(SelectedDailyRewardItemTargetPlaceholder);
    BuildUpRewardItemParticles = map.Map(BuildUpRewardItemParticles);
    ExplosionRewardItemParticles = map.Map(ExplosionRewardItemParticles);
    for (auto& variant : SpecificExplosionRewardParticles) variant = map.Map(variant);
    IdleRewardItemParticles = map.Map(IdleRewardItemParticles);
    GoldGFXTarget = map.Map(GoldGFXTarget);
    RubyGFXTarget = map.Map(RubyGFXTarget);
}

}  // namespace Corvane::LoginRewards
