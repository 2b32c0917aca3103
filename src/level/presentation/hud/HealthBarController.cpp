/*
 * Keeps one pooled record per shown health bar and drives all of them from a single per-frame
 * update. Registering a bar takes a record from the pool, subscribes the shared health callback to
 * the unit and adds the record to the active list. From then on health changes only set a target
 * fraction and a visibility state, and the frame update does the draining, the fading and the
 * removal of bars that have faded out. Bars over units also borrow a widget and a follower, while
 * the boss bar draws on sprites passed in by its caller. All state hangs off the running level
 * context, and Setup must come before any registration, since without it registrations are
 * ignored.
 */
#include "level/presentation/hud/HealthBarController.h"

#include <cmath>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChildren.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// Looks the state up in the running context on each call, so these static methods work on the
// current level's bars and keep nothing in globals.
HealthBarController::State& HealthBarController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

using GameLoop::GameLoopManager;
using Misc::VisibilityState;

namespace {

// Serves both the taking and the returning of a widget, so a record has to keep the type it was
// registered with. Null when the scene has no table for these widgets.
Pool::CVPool<EntityHealthBar>* WidgetPoolOf(HealthBarType type) {
    auto* table = Pool::Scene::ScenePool::Pools<EntityHealthBar>();
    return table != nullptr ? table->Item(static_cast<int32_t>(type), nullptr) : nullptr;
}

}  // namespace

// The negated test turns away a NaN maximum as well as zero and negative ones, so the division
// never runs with them. A NaN current value is caught before the clamp. For example, 150 of 200
// gives 0.75, and 250 of 200 gives 1.
float HealthBarController::HealthFraction(const Alive& alive) {
    const float max = alive.Health.DefaultValue;
    if (!(max > 0.0f)) return 0.0f;
    const float fraction = alive.Health.CurrentValue / max;
    if (std::isnan(fraction)) return 0.0f;
    return Platform::Mathf::Clamp01(fraction);
}

// The bar never gets narrower than minSize while the fraction is within 0..1: with sizes 20 and
// 220, a fraction of 0.5 gives 120 and an empty bar is still 20 wide.
int HealthBarController::BossBarWidth(int minSize, int maxSize, float fraction) {
    return minSize + Platform::Mathf::RoundToInt(static_cast<float>(maxSize - minSize) * fraction);
}

// May be called again while set up: the controller, pool, list and callback are made only the
// first time, while the parent, panel and fade speed are replaced on each call. Bars registered
// earlier stay under the parent they were given.
void HealthBarController::Setup(Platform::GameObject* healthBarParent, float fadeSpeed) {
    if (S()._instance == nullptr) {
        S()._instance = std::make_unique<HealthBarController>();
        S()._pool = std::make_unique<Pool::CVPool<HealthBarInstance>>();
        S()._pool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<HealthBarInstance>>(), nullptr, nullptr,
                      std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<HealthBarInstance>>(), Capacity);
        S()._instances = std::make_unique<Collections::CVList<HealthBarInstance*>>(Capacity);
        // This one stored callback is passed to both Register and Unregister, so a unit's
        // subscription can be found again when its bar goes.
        S()._onHealthChange = Callbacks::Action<Alive*>(&HealthBarController::OnHealthChange);
        EnsureContainer();
        GameLoopManager::RegisterUpdate(S()._instance.get());
    }
    S()._healthBarParent = healthBarParent;
    // Bars join the panel as units are spawned mid-fight and go back to the container as they
    // leave; with room for as many as the controller holds, neither list grows in a frame.
    if (healthBarParent != nullptr) Platform::TransformChildren::Reserve(healthBarParent->GetTransform(), Capacity);
    // The panel is optional. Without one the panel state still changes on show and hide, but
    // OnUpdate has nothing to fade and leaves that state where it is.
    S()._healthBarPanel = healthBarParent != nullptr ? healthBarParent->GetComponent<Platform::UI::Panel>() : nullptr;
    if (auto* panel = S()._healthBarPanel.Get()) panel->Alpha = 1.0f;
    S()._panelVisibility = VisibilityState::Visible;
    S()._fadeSpeed = fadeSpeed;
}

// Order matters here: the frame loop lets go of the controller first, then the records are removed
// while the pool, list and container they are returned to still exist. The instance goes last, and
// from then on the public calls that test it do nothing.
void HealthBarController::Release() {
    if (S()._instance != nullptr) GameLoopManager::UnregisterUpdate(S()._instance.get());
    if (S()._instances != nullptr) {
        // Walks from the end so that each removal takes the last entry and no remaining index
        // shifts.
        for (int32_t i = S()._instances->Count - 1; i >= 0; --i) {
            // The units may be gone already; the handler is a plain function that finds no
            // records once the controller is released, so their lists are left alone.
            InnerUnregisterHealthBar((*S()._instances)[i], i);
        }
    }
    S()._onHealthChange = Callbacks::Action<Alive*>();
    if (auto* container = S()._container.Get()) Platform::Object::Destroy(container);
    S()._container.Reset();
    if (S()._pool != nullptr) S()._pool->Release();
    S()._pool.reset();
    S()._instances.reset();
    S()._healthBarParent.Reset();
    S()._healthBarPanel.Reset();
    // The panel's last look and fade are the level's; the next one starts from the defaults.
    S()._panelVisibility = Misc::VisibilityState::Visible;
    S()._fadeSpeed = 4.0f;
    S()._instance.reset();
}

Platform::GameObject* HealthBarController::EnsureContainer() {
    Platform::GameObject* container = S()._container.Get();
    // A container that is already marked for destruction can still be reached through the handle,
    // so it counts as gone and a new one is made rather than parking widgets under it.
    if (container == nullptr || container->IsDestroyPending()) {
        container = Platform::GameObject::Create("HealthBarContainer");
        Platform::TransformChildren::Reserve(container->GetTransform(), Capacity);
        S()._container = container;
    }
    return container;
}

// Builds the bar in the order widget, follower, record, and joins the health callback and the
// active list only once all three steps are through. The type comes from the unit's own
// configuration, and a unit with type None gets no bar and no error.
void HealthBarController::RegisterEntityHealthBar(Alive* aliveComponent, Unit::Teams team) {
    if (S()._instance == nullptr || aliveComponent == nullptr) return;
    const auto type = static_cast<HealthBarType>(aliveComponent->HealthBar.HealthBarType);
    if (type == HealthBarType::None) return;
    if (EntityBarOf(aliveComponent) != nullptr) {
        // The unit keeps one bar over its head; a second registration would leave the first behind.
        Platform::Debug::LogError("HealthBarController: unit already has a health bar");
        return;
    }
    auto* widgetPool = WidgetPoolOf(type);
    EntityHealthBar* bar = widgetPool != nullptr ? widgetPool->UseInstance() : nullptr;
    if (bar == nullptr) {
        Platform::Debug::LogError("HealthBarController: no health bar widget of type " + std::to_string(static_cast<int>(type)));
        return;
    }
    Platform::GameObject* widget = bar->GetGameObject();
    Platform::Transform& t = widget->GetTransform();
    // A pooled widget may last have been parked under the container, so its parent, scale and
    // active flag are set afresh on each use.
    t.SetParent(S()._healthBarParent.Get() != nullptr ? &S()._healthBarParent->GetTransform() : nullptr, false);
    t.SetLocalScale(Platform::Vector3(1, 1, 1));
    widget->SetActive(true);
    HealthBarUtil::SetHealthBarColor(*bar, team);
    const auto& config = aliveComponent->HealthBar;
    if (config.HasIcon) {
        if (auto* icon = bar->Icon.Get()) icon->SpriteName = config.IconSpriteName;
    }
    if (config.HasName) {
        if (auto* name = bar->Name.Get()) name->SetText(config.Nameplate);
    }

    // Stays null when the unit has no entity, no dummy references or no health bar reference
    // point; the follower and the widget are then given a null target.
    Platform::GameObject* point = nullptr;
    if (Unit::IEntity* entity = aliveComponent->Entity()) {
        if (auto* dummies = Unit::EntityComponentCast::Get<Unit::Components::DummyReferencesComponent>(
                *entity, Unit::EntityComponentIds::DummyReferencesComponent)) {
            if (Platform::Transform* ref = Unit::DummyUtil::GetReference(*dummies, Unit::DummyReferenceType::DummyHealthBar)) {
                point = ref->GetGameObject();
            }
        }
    }
    UIFollowers::UIFollowerOptions options;
    options.Target = point;
    options.Transform = widget;
    options.FollowSpeed = 10.0f;
    options.Layer = UIFollowers::UIFollowerLayer::HealthBars;
    UIFollowers::UIFollowerInstance* follower = UIFollowers::UIFollowerController::StartFollowing(options);

    HealthBarInstance* record = S()._pool->UseInstance();
    // The unit's health callback and the active list have not been touched yet, so neither has to
    // be undone when no record is available.
    if (record == nullptr) {
        UIFollowers::UIFollowerController::StopFollowing(follower);
        widgetPool->FreeInstance(bar);
        return;
    }
    record->AliveComponent = aliveComponent;
    record->HealthBarSprite = bar->HealthBar.Get();
    record->BackgroundHealthBarSprite = bar->BackHealthBar.Get();
    const float fraction = HealthFraction(*aliveComponent);
    // All three values start equal, so a unit that enters already hurt shows its true health at
    // once instead of draining down from full.
    record->TargetPercentage = fraction;
    record->CurrentPercentage = fraction;
    record->CurrentBackgroundPercentage = fraction;
    if (auto* s = record->HealthBarSprite.Get()) s->FillAmount = fraction;
    if (auto* s = record->BackgroundHealthBarSprite.Get()) s->FillAmount = fraction;
    bar->Target = point;
    record->FollowerInstance = follower;
    record->HealthBar = bar;
    aliveComponent->OnHealthChange.Register(S()._onHealthChange);
    // The type is needed again at removal, where it selects the pool the widget goes back to.
    record->Type = type;
    record->Registered = true;
    // Sets this record apart from a HUD bar on the same unit; EntityBarOf returns only records
    // with this flag.
    record->OverUnit = true;
    auto* container = bar->Container.Get();
    // A bar that starts invisible is inactive with alpha 0, so the first ShowInstance fades it in
    // from nothing. That call comes from the first health change that leaves the unit below full,
    // or directly from a caller.
    if (config.StartInvisible) {
        record->Visibility = VisibilityState::Invisible;
        widget->SetActive(false);
        if (container != nullptr) container->SetAlpha(0.0f);
    } else {
        record->Visibility = VisibilityState::Visible;
        if (container != nullptr) container->SetAlpha(1.0f);
    }
    S()._instances->Add(record);
}

// The sprites belong to the caller and are only resized here. The record has no widget, so
// ShowInstance and HideInstance leave it alone and UnregisterHealthBar removes it at once without
// a fade. No check is made for an existing bar, which lets a unit have this one besides the bar
// over its head. Returns null when the controller is not set up, the unit is null or no record is
// available.
HealthBarInstance* HealthBarController::RegisterBossHealthBar(Alive* aliveComponent, int minSize, int maxSize,
                                                              Platform::UI::Sprite* healthBarSprite,
                                                              Platform::UI::Sprite* backgroundHealthBarSprite) {
    if (S()._instance == nullptr || aliveComponent == nullptr) return nullptr;
    HealthBarInstance* record = S()._pool->UseInstance();
    if (record == nullptr) return nullptr;
    record->AliveComponent = aliveComponent;
    record->MaxSize = maxSize;
    record->MinSize = minSize;
    record->HealthBarSprite = healthBarSprite;
    record->BackgroundHealthBarSprite = backgroundHealthBarSprite;
    // Records are reused, so the fields a boss bar does not use are emptied explicitly; a widget
    // left here would make the other methods treat it as a bar over a unit.
    record->HealthBar.Reset();
    record->FollowerInstance = nullptr;
    const float fraction = HealthFraction(*aliveComponent);
    record->TargetPercentage = fraction;
    record->CurrentPercentage = fraction;
    record->CurrentBackgroundPercentage = fraction;
    const int width = BossBarWidth(minSize, maxSize, fraction);
    if (healthBarSprite != nullptr) healthBarSprite->SetWidth(width);
    if (backgroundHealthBarSprite != nullptr) backgroundHealthBarSprite->SetWidth(width);
    aliveComponent->OnHealthChange.Register(S()._onHealthChange);
    record->Type = HealthBarType::Boss;
    record->OverUnit = false;
    record->Visibility = VisibilityState::Visible;
    record->Registered = true;
    S()._instances->Add(record);
    return record;
}

// Compares record ids rather than addresses. Gives -1 for a null record, for one not in the list
// and when the list does not exist.
int32_t HealthBarController::IndexOf(const HealthBarInstance* instance) {
    if (S()._instances == nullptr || instance == nullptr) return -1;
    for (int32_t i = 0; i < S()._instances->Count; ++i) {
        if ((*S()._instances)[i]->Id() == instance->Id()) return i;
    }
    return -1;
}

// Removes a bar at once or lets it fade out first. With a fade, the record stays in the list as
// Destroying until OnUpdate has brought its alpha to zero. An instant call on a bar that is
// already fading out is still accepted and cuts the fade short.
void HealthBarController::UnregisterHealthBar(HealthBarInstance* instance, bool instantly) {
    if (instance == nullptr || instance->Type == HealthBarType::None) return;
    const int32_t index = IndexOf(instance);
    // A record already removed, or already on its way out, is not unregistered a second time.
    if (index < 0 || !instance->Registered) return;
    if (!instantly && instance->Visibility == VisibilityState::Destroying) return;
    // Has to run while the record still points at the unit, because both branches below clear that
    // pointer. It is already null for a bar on its way out, whose subscription was removed when
    // the fade began.
    if (instance->AliveComponent != nullptr) instance->AliveComponent->OnHealthChange.Unregister(S()._onHealthChange);
    // Without a widget there is nothing to fade, as with the boss bar or a widget that has been
    // destroyed, so the record goes right away.
    if (instantly || instance->HealthBar.Get() == nullptr) {
        InnerUnregisterHealthBar(instance, index);
    } else {
        instance->Visibility = VisibilityState::Destroying;
        // The unit may be released before the fade ends; the record no longer reads it.
        instance->AliveComponent = nullptr;
    }
}

HealthBarInstance* HealthBarController::EntityBarOf(const Alive* aliveComponent) {
    if (S()._instances == nullptr || aliveComponent == nullptr) return nullptr;
    for (int32_t i = 0; i < S()._instances->Count; ++i) {
        HealthBarInstance* record = (*S()._instances)[i];
        if (record->AliveComponent == aliveComponent && record->OverUnit &&
            record->Visibility != VisibilityState::Destroying) {
            return record;
        }
    }
    return nullptr;
}

// Only sets the state; OnUpdate raises the alpha. An invisible bar had its widget switched off
// when its fade ended and must be switched on again. One caught while fading out is still active
// and turns around from its current alpha: at 0.4 with a fade speed of 4 it is fully visible after
// 0.15 seconds.
void HealthBarController::ShowInstance(HealthBarInstance* instance) {
    if (instance == nullptr) return;
    EntityHealthBar* bar = instance->HealthBar.Get();
    if (bar == nullptr) return;
    switch (instance->Visibility) {
        case VisibilityState::Visible:
        case VisibilityState::FadingIn:
        // A bar on its way out stays on its way out: its unit is gone.
        case VisibilityState::Destroying: return;
        case VisibilityState::Invisible: bar->GetGameObject()->SetActive(true); break;
        case VisibilityState::FadingOut: break;
    }
    instance->Visibility = VisibilityState::FadingIn;
}

// The widget stays active until OnUpdate has finished the fade, and health changes go on being
// recorded meanwhile.
void HealthBarController::HideInstance(HealthBarInstance* instance) {
    if (instance == nullptr || instance->HealthBar.Get() == nullptr) return;
    if (instance->Visibility == VisibilityState::FadingOut || instance->Visibility == VisibilityState::Invisible) return;
    // Hiding a bar on its way out would turn its removal into a plain fade and leak it.
    if (instance->Visibility == VisibilityState::Destroying) return;
    instance->Visibility = VisibilityState::FadingOut;
}

// With no controller set up there is no panel: a cutscene played outside a level changes nothing
// that the next level would start from.
void HealthBarController::ShowHealthBarPanel() {
    if (S()._instance == nullptr) return;
    // Leaving a fade that already runs the right way untouched makes repeated calls harmless, and
    // a panel caught fading out reverses from its current alpha.
    if (S()._panelVisibility == VisibilityState::Visible || S()._panelVisibility == VisibilityState::FadingIn) return;
    S()._panelVisibility = VisibilityState::FadingIn;
}

void HealthBarController::HideHealthBarPanel() {
    if (S()._instance == nullptr) return;
    if (S()._panelVisibility == VisibilityState::FadingOut || S()._panelVisibility == VisibilityState::Invisible) return;
    S()._panelVisibility = VisibilityState::FadingOut;
}

// Sets the target fraction of each matching bar and leaves the movement to AnimateBars. One change
// can reach several records, for example a bar over the unit and a boss bar for the same unit, so
// the loop does not stop at the first match.
void HealthBarController::OnHealthChange(Alive* alive) {
    // Heard on every health change of every unit (a summon's drain, each tick of a heal or poison):
    // the state and the changed unit's id are looked up once, not once a shown bar.
    State& state = S();
    if (state._instances == nullptr || alive == nullptr) return;
    const Gameplay::Unit::IEntity* changed = alive->Entity();
    const int changedId = changed != nullptr ? changed->Id() : 0;
    for (int32_t i = 0; i < state._instances->Count; ++i) {
        HealthBarInstance* record = (*state._instances)[i];
        const Alive* shown = record->AliveComponent;
        // Bars on their way out have dropped their unit and keep the last target they were given.
        if (shown == nullptr) continue;
        if (shown != alive) {
            // A bar is the changed unit's when its component is that one or belongs to a unit of the
            // same id.
            const Gameplay::Unit::IEntity* owner = changed != nullptr ? shown->Entity() : nullptr;
            if (owner == nullptr || owner->Id() != changedId) continue;
        }
        record->TargetPercentage = HealthFraction(*alive);
        // Any loss brings the bar into view: 50 of 100 gives 0.5 and shows it. Back at 100 of 100
        // it fades out again, but only if the unit's configuration hides full bars and the record
        // has a widget.
        if (record->TargetPercentage < 1.0f) {
            ShowInstance(record);
        } else if (alive->HealthBar.HideAtMaxHealth && record->HealthBar.Get() != nullptr &&
                   record->Visibility != VisibilityState::FadingOut && record->Visibility != VisibilityState::Invisible &&
                   record->Visibility != VisibilityState::Destroying) {
            record->Visibility = VisibilityState::FadingOut;
        }
    }
}

// Null for a boss record as well as for a widget without a container; OnUpdate then treats a fade
// as finished at once.
Platform::UI::Widget* HealthBarController::ContainerOf(const HealthBarInstance& instance) {
    EntityHealthBar* bar = instance.HealthBar.Get();
    return bar != nullptr ? bar->Container.Get() : nullptr;
}

// Boss bars change their width between MinSize and MaxSize; other types keep their size and change
// how much of the sprite is filled.
void HealthBarController::ApplyFraction(const HealthBarInstance& instance, Platform::UI::Sprite* sprite, float fraction) {
    if (sprite == nullptr) return;
    if (instance.Type == HealthBarType::Boss) {
        sprite->SetWidth(BossBarWidth(instance.MinSize, instance.MaxSize, fraction));
    } else {
        sprite->FillAmount = fraction;
    }
}

void HealthBarController::AnimateBars(HealthBarInstance& instance, float dt) {
    const float target = instance.TargetPercentage;
    if (instance.CurrentPercentage != target) {
        if (instance.CurrentPercentage > target) instance.CurrentPercentage -= 2.0f * dt;
        // Covers two cases: a gain, and a drain step that went past the target. Assigning the
        // exact target is what lets the inequality test above end the animation and stop the
        // sprite updates.
        if (instance.CurrentPercentage < target) instance.CurrentPercentage = target;
        ApplyFraction(instance, instance.HealthBarSprite.Get(), instance.CurrentPercentage);
    }
    if (instance.CurrentBackgroundPercentage != target) {
        if (instance.CurrentBackgroundPercentage > target) instance.CurrentBackgroundPercentage -= 0.2f * dt;
        if (instance.CurrentBackgroundPercentage < target) instance.CurrentBackgroundPercentage = target;
        ApplyFraction(instance, instance.BackgroundHealthBarSprite.Get(), instance.CurrentBackgroundPercentage);
    }
}

void HealthBarController::OnUpdate() {
    // Fades and drains both use this unscaled time, so neither slows down with the game's time
    // scale.
    const float dt = Platform::Time::unscaledDeltaTime();
    if (auto* panel = S()._healthBarPanel.Get()) {
        if (S()._panelVisibility == VisibilityState::FadingOut) {
            // The fade speed is alpha per second, so at a speed of 4 a full fade takes a quarter
            // of a second.
            panel->Alpha -= dt * S()._fadeSpeed;
            if (panel->Alpha <= 0.0f) {
                panel->Alpha = 0.0f;
                S()._panelVisibility = VisibilityState::Invisible;
            }
        } else if (S()._panelVisibility == VisibilityState::FadingIn) {
            panel->Alpha += dt * S()._fadeSpeed;
            if (panel->Alpha >= 1.0f) {
                panel->Alpha = 1.0f;
                S()._panelVisibility = VisibilityState::Visible;
            }
        }
    }
    // The list is used without a null check because the controller is on the frame loop only while
    // set up; Release leaves the loop before it drops the list.
    for (int32_t i = 0; i < S()._instances->Count; ++i) {
        HealthBarInstance* record = (*S()._instances)[i];
        Platform::UI::Widget* container = ContainerOf(*record);
        switch (record->Visibility) {
            // Hidden bars are not animated and keep their old percentages. A bar hidden at 1.0
            // whose unit falls to 0.7 therefore starts fading in full and drains in view.
            case VisibilityState::Invisible: continue;
            case VisibilityState::FadingIn:
                if (container != nullptr) {
                    container->SetAlpha(container->Alpha() + dt * S()._fadeSpeed);
                    if (container->Alpha() >= 1.0f) {
                        container->SetAlpha(1.0f);
                        record->Visibility = VisibilityState::Visible;
                    }
                } else {
                    record->Visibility = VisibilityState::Visible;
                }
                break;
            case VisibilityState::FadingOut:
            case VisibilityState::Destroying: {
                // Starting from 0 means a record without a container ends its fade in this same
                // frame.
                float alpha = 0.0f;
                if (container != nullptr) {
                    alpha = container->Alpha() - dt * S()._fadeSpeed;
                    container->SetAlpha(alpha <= 0.0f ? 0.0f : alpha);
                }
                if (alpha <= 0.0f) {
                    if (EntityHealthBar* bar = record->HealthBar.Get()) bar->GetGameObject()->SetActive(false);
                    // Both states share the fade and differ only in how it ends: a hidden bar
                    // keeps its record and can be shown again, while a bar being destroyed gives
                    // up record and widget.
                    if (record->Visibility == VisibilityState::FadingOut) {
                        record->Visibility = VisibilityState::Invisible;
                    } else {
                        InnerUnregisterHealthBar(record, i);
                        // The removal closes the gap at i, so the index steps back to keep the
                        // record now in that place from being skipped this frame.
                        --i;
                    }
                    // Must not fall through to AnimateBars, since a destroyed bar's record is back
                    // in the pool by now.
                    continue;
                }
                break;
            }
            case VisibilityState::Visible: break;
        }
        // Also reached by bars that are still fading, so a final blow goes on draining while the
        // bar disappears.
        AnimateBars(*record, dt);
    }
}

// The index must be the record's current place in the list, as RemoveAt relies on it alone. The
// health subscription is not touched here; UnregisterHealthBar ends it beforehand, and Release
// leaves it. If the widget no longer exists, only the record is cleaned up.
void HealthBarController::InnerUnregisterHealthBar(HealthBarInstance* instance, int32_t index) {
    if (EntityHealthBar* bar = instance->HealthBar.Get()) {
        Platform::GameObject* widget = bar->GetGameObject();
        widget->SetActive(false);
        if (auto* widgetPool = WidgetPoolOf(instance->Type)) widgetPool->FreeInstance(bar);
        // Moves the widget out of the health bar panel, making the container first if it is
        // missing.
        widget->GetTransform().SetParent(&EnsureContainer()->GetTransform(), false);
        bar->Target.Reset();
    }
    instance->AliveComponent = nullptr;
    instance->HealthBar.Reset();
    instance->HealthBarSprite.Reset();
    instance->BackgroundHealthBarSprite.Reset();
    UIFollowers::UIFollowerController::StopFollowing(instance->FollowerInstance);
    instance->FollowerInstance = nullptr;
    instance->Registered = false;
    instance->OverUnit = false;
    S()._instances->RemoveAt(index);
    // Comes last: once freed, the record can be handed out for another bar, so its references are
    // cleared and it has left the list by then.
    S()._pool->FreeInstance(instance);
}

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
