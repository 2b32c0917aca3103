/*
 * Shows ground gizmos and animates them frame by frame. A Create method takes an instance from the
 * ally or enemy pool, numbers it, flattens it to zero size, enters it in the table of its kind and
 * shows it. OnUpdate then steps each table: plain gizmos grow, idle until their end time and
 * shrink, while filling ones shrink as soon as their inner part is full. A gizmo that has shrunk
 * away is removed and handed back to its pool. Setup must run before any Create, and Release
 * returns everything still shown.
 */
#include "level/presentation/effects/GizmoManager.h"

#include <cmath>

#include "core/loop/GameLoopManager.h"
#include "core/pools/GlobalPool.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "units/core/combat/TeamUtil.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Gizmos {

// The tables, speeds and id counter live in the level context, not in the manager object, so the
// static methods all reach them through this call.
GizmoManager::State& GizmoManager::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

using Platform::Vector3;
using Pool::GlobalPool;

namespace {

// Scales x and z only. Adding a multiple of it keeps a circle's y scale, but setting a multiple of
// it, as happens at full size, makes y zero.
constexpr Vector3 OneFlat(1.0f, 0.0f, 1.0f);
constexpr int TableCapacity = 10;

float Now() { return Platform::Time::time(); }
float Dt() { return Platform::Time::deltaTime(); }

// 6a: grows a circle to `target`; true when full.
bool ExpandOuterGauge(Platform::Transform& t, float target) {
    // The step is proportional to the target, so every size takes equally long to grow. At a speed
    // of 4, a target of 6 grows by 24 per second and is full after a quarter of a second.
    if (target > t.LocalScale().x) t.SetLocalScale(t.LocalScale() + OneFlat * (target * Dt() * GizmoManager::ExpandSpeed()));
    // Also catches an overshoot, which is cut back to the exact target. A target of zero counts as
    // full on the first step.
    if (target <= t.LocalScale().x) {
        t.SetLocalScale(OneFlat * target);
        return true;
    }
    return false;
}

// 6b: shrinks a circle of size `size`; true when gone.
bool ShrinkOuterGauge(Platform::Transform& t, float size) {
    // The step follows the full size, not the current one, so a circle cancelled at half size
    // vanishes in half the time. One that is still at zero is gone on its first shrinking step.
    const float step = GizmoManager::ShrinkSpeed() * size * Dt();
    t.SetLocalScale(t.LocalScale() - Vector3(step, 0.0f, step));
    // A NaN scale counts as gone rather than shrinking for ever.
    if (!(t.LocalScale().x > 0.0f)) {
        t.SetLocalScale(Vector3());
        return true;
    }
    return false;
}

// The fill velocity of a warm-up: a duration of zero or less (or NaN) fills at once.
bool InstantFill(float duration) { return !(duration > 0.0f) || !std::isfinite(1.0f / duration); }

// 6c: fills a disc at 1 / duration per second; true when full.
bool ExpandInnerGauge(Platform::Transform& t, float duration) {
    // With a duration of 2 s and a frame of 0.02 s this adds 0.01, about 100 frames to full. An
    // infinite duration adds nothing, so the disc stays empty until the gizmo is cancelled or
    // removed.
    if (!InstantFill(duration)) t.SetLocalScale(t.LocalScale() + OneFlat * (Dt() / duration));
    if (InstantFill(duration) || t.LocalScale().x >= 1.0f) {
        t.SetLocalScale(OneFlat);
        return true;
    }
    return false;
}

// 6d: grows a strip along z to `target`; true when full.
bool ExpandOuterLine(Platform::Transform& t, float target) {
    // Works on a copy and writes it back once, so the width in x and the height in y pass through
    // unchanged.
    Vector3 s = t.LocalScale();
    if (target > s.z) s.z += Dt() * target * GizmoManager::ExpandSpeed();
    if (target <= s.z) {
        s.z = target;
        t.SetLocalScale(s);
        return true;
    }
    t.SetLocalScale(s);
    return false;
}

// 6e: shrinks a strip of length `size`; true when gone.
bool ShrinkOuterLine(Platform::Transform& t, float size) {
    Vector3 s = t.LocalScale();
    s.z -= GizmoManager::ShrinkSpeed() * size * Dt();
    const bool gone = !(s.z > 0.0f);
    // Clamped so that the last step never leaves a negative length, which would turn the strip
    // inside out.
    if (gone) s.z = 0.0f;
    t.SetLocalScale(s);
    return gone;
}

// 6f: fills an inner strip along its y at 1 / duration per second; true when full.
bool ExpandInnerLine(Platform::Transform& t, float duration) {
    Vector3 s = t.LocalScale();
    // The inner strip fills along its own y, unlike the outer strip, which grows along z. The
    // creator therefore resets y, not z, to zero.
    if (!InstantFill(duration)) s.y += Dt() / duration;
    const bool full = InstantFill(duration) || s.y >= 1.0f;
    if (full) s.y = 1.0f;
    t.SetLocalScale(s);
    return full;
}

// 6g.
void Spin(Platform::Transform& t, float velocity) {
    t.SetLocalRotation(t.LocalRotation() * Platform::Quaternion::AngleAxis(Dt() * velocity, Vector3::up));
}

// 6h: half-way towards the followed object's ground position; a gone object is not followed.
void FollowGround(Platform::Transform& t, const Platform::ObjectRef<Platform::Transform>& follow) {
    Platform::Transform* target = follow.Get();
    if (target == nullptr) return;
    const Vector3 p = t.Position();
    // Keeps the gizmo's own height and takes only x and z from the target. With a fraction of one
    // half, a gizmo at x 0 following a target at x 8 moves to 4, then 6, then 7.
    const Vector3 goal(target->Position().x, p.y, target->Position().z);
    t.SetPosition(Vector3::Lerp(p, goal, GizmoManager::LerpDelta));
}

// 6i.
void LineFollowInput(LineGizmo& gizmo) {
    Platform::Transform& t = *gizmo.GetTransform();
    // Moves first, so the direction below is measured from the new position.
    FollowGround(t, gizmo.TransformToFollow);
    Platform::Transform* lookAt = gizmo.TransformToLookAt.Get();
    if (lookAt == nullptr) return;
    const Vector3 towards = lookAt->Position() - t.Position();
    // Standing on the point to look at gives no direction: keep the current one.
    if (towards.sqrMagnitude() < 1e-12f) return;
    const Vector3 forward = Vector3::Lerp(t.Forward(), towards.normalized(), GizmoManager::LerpDelta);
    // Blending towards a point directly behind can cancel out: half-way between (0, 0, 1) and (0,
    // 0, -1) is zero, which gives no rotation to look along. The strip then keeps its rotation for
    // this frame.
    if (forward.sqrMagnitude() < 1e-12f) return;
    t.SetRotation(Platform::Quaternion::LookRotation(forward));
}

}  // namespace

void GizmoManager::Setup() {
    // A repeated Setup first hands back what is still shown and unregisters the update, so the
    // manager is not registered twice and no gizmo is lost with its old table.
    if (S()._instance != nullptr) Release();
    // The object is made once and kept through Release. Whether the manager is set up is told by
    // _instance alone.
    if (S()._manager == nullptr) S()._manager = std::make_unique<GizmoManager>();
    S()._instance = S()._manager.get();
    S()._gaugeGizmos = std::make_unique<Table<GaugeGizmo>>(TableCapacity);
    S()._fillingGaugeGizmos = std::make_unique<Table<FillingGaugeGizmo>>(TableCapacity);
    S()._lineGizmos = std::make_unique<Table<LineGizmo>>(TableCapacity);
    S()._fillingLineGizmos = std::make_unique<Table<FillingLineGizmo>>(TableCapacity);
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance);
    // Speeds return to their defaults on every Setup, but the id counter is left alone, so records
    // from before it do not match new gizmos.
    S()._shrinkSpeed = DEFAULT_SHRINK_SPEED;
    S()._expandSpeed = DEFAULT_EXPAND_SPEED;
}

template <class T>
T* GizmoManager::Add(Table<T>& table, T* gizmo) {
    // The id is stored beside the weak reference because it can no longer be read from the gizmo
    // once that object is gone.
    table.Add(gizmo->Instance.InstanceId, Entry<T>{Platform::ObjectRef<T>(gizmo), gizmo->Instance.InstanceId});
    return gizmo;
}

template <class T>
T* GizmoManager::CurrentOrDrop(Table<T>& table) {
    // Used inside the step loops, which rely on the table allowing its current entry to be removed
    // during iteration. A null result means the entry was dropped and the loop should go on to the
    // next one.
    const Entry<T>& entry = table.Current();
    T* gizmo = entry.Gizmo.Get();
    if (gizmo == nullptr) table.Remove(entry.Id);
    return gizmo;
}

template <class T>
void GizmoManager::Remove(Table<T>& table, int id) {
    // An unknown id is ignored, so removing the same gizmo twice does nothing the second time.
    if (!table.Contains(id)) return;
    T* gizmo = table.Item(id).Gizmo.Get();
    table.Remove(id);
    if (gizmo == nullptr) return;  // gone with its scene: nothing to hand back
    // Read before the record is cleared below. The followed transforms are cleared as well, so a
    // pooled instance does not carry them into its next use.
    Pool::CVPool<T>* pool = gizmo->Instance.Pool;
    if constexpr (std::is_same_v<T, GaugeGizmo>) gizmo->TransformToFollow = nullptr;
    if constexpr (std::is_same_v<T, LineGizmo>) {
        gizmo->TransformToFollow = nullptr;
        gizmo->TransformToLookAt = nullptr;
    }
    gizmo->Instance.Pool = nullptr;
    // An instance whose pool is no longer one of the current global pools cannot go back to it, so
    // it is only hidden.
    if (LivePool(pool)) pool->FreeInstance(gizmo);
    else gizmo->GetGameObject()->SetActive(false);
}

template <class T>
bool GizmoManager::LivePool(const Pool::CVPool<T>* pool) {
    // Needed because a global pool slot can itself be null, and a null pool would then compare
    // equal to it. The checks below compare addresses only and never look inside the given pool.
    if (pool == nullptr) return false;
    if constexpr (std::is_same_v<T, GaugeGizmo>) {
        return pool == GlobalPool::Pool<Slots::AllyGaugeGizmo>() || pool == GlobalPool::Pool<Slots::EnemyGaugeGizmo>();
    } else if constexpr (std::is_same_v<T, FillingGaugeGizmo>) {
        return pool == GlobalPool::Pool<Slots::AllyFillingGaugeGizmo>() || pool == GlobalPool::Pool<Slots::EnemyFillingGaugeGizmo>();
    } else if constexpr (std::is_same_v<T, LineGizmo>) {
        return pool == GlobalPool::Pool<Slots::AllyLineGizmo>() || pool == GlobalPool::Pool<Slots::EnemyLineGizmo>();
    } else {
        return pool == GlobalPool::Pool<Slots::AllyFillingLineGizmo>() || pool == GlobalPool::Pool<Slots::EnemyFillingLineGizmo>();
    }
}

void GizmoManager::Release() {
    auto clear = [](auto& table) {
        if (!table) return;
        table->StartIterator();
        // Ids are gathered first and removed afterwards, so removal does not disturb the
        // iteration. Entries whose object is gone are included, and Remove just drops them.
        std::vector<int> ids;
        while (table->Next()) ids.push_back(table->Current().Id);
        for (int id : ids) Remove(*table, id);
        table->Clear();
        table.reset();
    };
    clear(S()._gaugeGizmos);
    clear(S()._fillingGaugeGizmos);
    clear(S()._lineGizmos);
    clear(S()._fillingLineGizmos);
    // After this the tables and _instance are null, so a second Release does nothing and Take
    // refuses to show gizmos until the next Setup.
    if (S()._instance != nullptr) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance);
    S()._instance = nullptr;
}

template <class T>
T* GizmoManager::Take(Unit::Teams casterTeam, Pool::CVPool<T>* ally, Pool::CVPool<T>* enemy,
                      Pool::CVPool<T>*& from) {
    // Both failures are logged and give null, which the Create methods turn into a default record.
    if (S()._instance == nullptr) {
        Platform::Debug::LogError("GizmoManager: not set up; no gizmo shown");
        return nullptr;
    }
    // A caster of no team counts as an enemy of the player here.
    from = Unit::TeamUtil::IsEnemy(Unit::Teams::PlayerTeam, casterTeam) ? enemy : ally;
    if (from == nullptr) {
        Platform::Debug::LogError("GizmoManager: the global pool has no gizmo pool of this kind");
        return nullptr;
    }
    return from->UseInstance();
}

template <class T>
void GizmoManager::SetupGizmoInstance(T* gizmo, float duration, GizmoType type, Pool::CVPool<T>* pool) {
    GizmoInstance<T>& r = gizmo->Instance;
    // One counter serves all four kinds, so an id is unique across the tables and not just within
    // one.
    r.InstanceId = S()._nextId++;
    r.GizmoObject = gizmo->GetGameObject();
    r.TargetScale = 0.0f;
    r.OriginalScale = Vector3();
    r.StartTime = Now();
    r.Duration = duration;
    // Counted from creation, so the growing time is part of the duration. A plain gizmo created at
    // 10 s with a duration of 3 s starts to shrink at 13 s, provided it has finished growing.
    r.EndTime = Now() + duration;
    r.CurrentState = GizmoState::Filling;
    r.Pool = pool;
    r.Type = type;
}

namespace {
template <class T>
void Show(T* gizmo, const Vector3& position) {
    gizmo->GetGameObject()->SetActive(true);
    Sound::SoundUtil::Play3DSoundAtPositionAndForget(GizmoManager::ShowSound, position);
}
}  // namespace

GizmoInstance<GaugeGizmo> GizmoManager::CreateGaugeGizmo(Unit::Teams casterTeam, const Vector3& position,
                                                         float duration, float radius) {
    Pool::CVPool<GaugeGizmo>* pool = nullptr;
    GaugeGizmo* g = Take(casterTeam, GlobalPool::Pool<Slots::AllyGaugeGizmo>(), GlobalPool::Pool<Slots::EnemyGaugeGizmo>(), pool);
    if (g == nullptr) return {};
    SetupGizmoInstance(g, duration, GizmoType::Gauge, pool);
    Platform::Transform& t = *g->GetTransform();
    t.SetPosition(position);
    // The scale is a diameter, so a radius of 3 gives a target of 6. It is set after
    // SetupGizmoInstance, which resets it to zero.
    g->Instance.TargetScale = radius + radius;
    // Flattened before it is activated, so a reused instance does not appear at its previous size.
    t.SetLocalScale(Vector3(0.0f, t.LocalScale().y, 0.0f));
    Add(*S()._gaugeGizmos, g);
    Show(g, position);
    // A reused instance may still have this on from a follower, so a plain gizmo turns it off.
    g->FollowInput = false;
    // The caller gets a copy: later state changes do not show in it, and its id is what finds the
    // live gizmo again.
    return g->Instance;
}

GizmoInstance<GaugeGizmo> GizmoManager::CreateFollowerGaugeGizmo(Unit::Teams casterTeam, const Vector3& position,
                                                                 float duration, float radius,
                                                                 Platform::Transform* transformToFollow) {
    GizmoInstance<GaugeGizmo> r = CreateGaugeGizmo(casterTeam, position, duration, radius);
    // Looks up the live gizmo because the record is only a copy. Following begins once the gizmo
    // is idle; while it grows it stays at the given position.
    if (GaugeGizmo* g = FindGauge(r.InstanceId)) {
        g->FollowInput = true;
        g->TransformToFollow = transformToFollow;
    }
    return r;
}

GizmoInstance<FillingGaugeGizmo> GizmoManager::CreateFillingGaugeGizmo(Unit::Teams casterTeam,
                                                                       const Vector3& position, float duration,
                                                                       float radius) {
    Pool::CVPool<FillingGaugeGizmo>* pool = nullptr;
    FillingGaugeGizmo* g =
        Take(casterTeam, GlobalPool::Pool<Slots::AllyFillingGaugeGizmo>(), GlobalPool::Pool<Slots::EnemyFillingGaugeGizmo>(), pool);
    if (g == nullptr) return {};
    SetupGizmoInstance(g, duration, GizmoType::FillingGauge, pool);
    Platform::Transform& t = *g->GetTransform();
    t.SetPosition(position);
    g->Instance.TargetScale = radius + radius;
    t.SetLocalScale(Vector3(0.0f, t.LocalScale().y, 0.0f));
    // The inner disc is also reset, since a completed fill leaves it at full scale. Its y is taken
    // from the outer circle.
    if (Platform::Transform* inner = g->InnerGauge.Get()) inner->SetLocalScale(Vector3(0.0f, t.LocalScale().y, 0.0f));
    Add(*S()._fillingGaugeGizmos, g);
    Show(g, position);
    return g->Instance;
}

GizmoInstance<LineGizmo> GizmoManager::CreateLineGizmo(Unit::Teams casterTeam, const Vector3& position,
                                                       const Platform::Quaternion& rotation, float duration,
                                                       float length, float width) {
    Pool::CVPool<LineGizmo>* pool = nullptr;
    LineGizmo* g = Take(casterTeam, GlobalPool::Pool<Slots::AllyLineGizmo>(), GlobalPool::Pool<Slots::EnemyLineGizmo>(), pool);
    if (g == nullptr) return {};
    SetupGizmoInstance(g, duration, GizmoType::Line, pool);
    Platform::Transform& t = *g->GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    g->Instance.TargetScale = length;
    // The width applies from the start; only the length in z grows from zero towards TargetScale.
    t.SetLocalScale(Vector3(width, t.LocalScale().y, 0.0f));
    Add(*S()._lineGizmos, g);
    Show(g, position);
    g->FollowInput = false;
    return g->Instance;
}

GizmoInstance<LineGizmo> GizmoManager::CreateFollowerLineGizmo(Unit::Teams casterTeam, const Vector3& position,
                                                               const Platform::Quaternion& rotation, float duration,
                                                               float length, float width,
                                                               Platform::Transform* transformToLookAt,
                                                               Platform::Transform* transformToFollow) {
    GizmoInstance<LineGizmo> r = CreateLineGizmo(casterTeam, position, rotation, duration, length, width);
    if (LineGizmo* g = FindLine(r.InstanceId)) {
        // The two transforms have separate jobs: one pulls the position, the other turns the
        // strip. Either may be null, and that part of the following is then skipped.
        g->TransformToFollow = transformToFollow;
        g->TransformToLookAt = transformToLookAt;
        g->FollowInput = true;
    }
    return r;
}

GizmoInstance<FillingLineGizmo> GizmoManager::CreateFillingLineGizmo(Unit::Teams casterTeam, const Vector3& position,
                                                                     const Platform::Quaternion& rotation,
                                                                     float duration, float length, float width) {
    Pool::CVPool<FillingLineGizmo>* pool = nullptr;
    FillingLineGizmo* g =
        Take(casterTeam, GlobalPool::Pool<Slots::AllyFillingLineGizmo>(), GlobalPool::Pool<Slots::EnemyFillingLineGizmo>(), pool);
    if (g == nullptr) return {};
    SetupGizmoInstance(g, duration, GizmoType::FillingLine, pool);
    Platform::Transform& t = *g->GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    g->Instance.TargetScale = length;
    t.SetLocalScale(Vector3(width, t.LocalScale().y, 0.0f));
    // The fill restarts at y zero with full relative width in x, while z keeps the scale the
    // instance already has.
    if (Platform::Transform* inner = g->InnerLine.Get()) inner->SetLocalScale(Vector3(1.0f, 0.0f, inner->LocalScale().z));
    Add(*S()._fillingLineGizmos, g);
    Show(g, position);
    return g->Instance;
}

namespace {
template <class T, class Table>
T* FindIn(const std::unique_ptr<Table>& table, int id) {
    // A null table, as before Setup or after Release, reads as not found. An entry whose object is
    // gone gives null too, although it stays in the table until the next step.
    if (!table || !table->Contains(id)) return nullptr;
    return table->Item(id).Gizmo.Get();
}
}  // namespace

GaugeGizmo* GizmoManager::FindGauge(int id) { return FindIn<GaugeGizmo>(S()._gaugeGizmos, id); }
FillingGaugeGizmo* GizmoManager::FindFillingGauge(int id) { return FindIn<FillingGaugeGizmo>(S()._fillingGaugeGizmos, id); }
LineGizmo* GizmoManager::FindLine(int id) { return FindIn<LineGizmo>(S()._lineGizmos, id); }
FillingLineGizmo* GizmoManager::FindFillingLine(int id) { return FindIn<FillingLineGizmo>(S()._fillingLineGizmos, id); }

int GizmoManager::ShownCount() {
    int n = 0;
    auto count = [&n](const auto& table) {
        // Skips entries whose object is gone but which no step has dropped yet. Shrinking gizmos
        // still count.
        if (table) table->ExecuteOnAll([&n](const auto& entry) { n += entry.Gizmo.Get() != nullptr ? 1 : 0; });
    };
    count(S()._gaugeGizmos);
    count(S()._fillingGaugeGizmos);
    count(S()._lineGizmos);
    count(S()._fillingLineGizmos);
    return n;
}

void GizmoManager::CancelById(GizmoType type, int id) {
    auto cancel = [](auto* gizmo) {
        // Only changes the state, so the gizmo leaves over the next frames through its shrinking
        // step. Cancelling one that already shrinks changes nothing.
        if (gizmo != nullptr) gizmo->Instance.CurrentState = GizmoState::Shrinking;
    };
    switch (type) {
        case GizmoType::Gauge: cancel(FindGauge(id)); break;
        case GizmoType::FillingGauge: cancel(FindFillingGauge(id)); break;
        case GizmoType::Line: cancel(FindLine(id)); break;
        case GizmoType::FillingLine: cancel(FindFillingLine(id)); break;
    }
}

// Takes the gizmo away at once, without shrinking. The type must match the one in the record,
// since only that kind's table is searched.
void GizmoManager::RemoveById(GizmoType type, int id) {
    switch (type) {
        case GizmoType::Gauge: if (S()._gaugeGizmos) Remove(*S()._gaugeGizmos, id); break;
        case GizmoType::FillingGauge: if (S()._fillingGaugeGizmos) Remove(*S()._fillingGaugeGizmos, id); break;
        case GizmoType::Line: if (S()._lineGizmos) Remove(*S()._lineGizmos, id); break;
        case GizmoType::FillingLine: if (S()._fillingLineGizmos) Remove(*S()._fillingLineGizmos, id); break;
    }
}

void GizmoManager::StepGauges() {
    if (!S()._gaugeGizmos || S()._gaugeGizmos->Count() == 0) return;
    S()._gaugeGizmos->StartIterator();
    while (S()._gaugeGizmos->Next()) {
        GaugeGizmo* g = CurrentOrDrop(*S()._gaugeGizmos);
        if (g == nullptr) continue;
        GizmoInstance<GaugeGizmo>& r = g->Instance;
        Platform::Transform& t = *g->GetTransform();
        switch (r.CurrentState) {
            case GizmoState::Filling:
                if (ExpandOuterGauge(t, r.TargetScale)) r.CurrentState = GizmoState::Idle;
                break;
            case GizmoState::Idle:
                if (Now() >= r.EndTime) r.CurrentState = GizmoState::Shrinking;
                else Spin(t, g->SpinVelocity);
                // Runs on the frame that ends the idle time too, but not while growing or
                // shrinking.
                if (g->FollowInput) FollowGround(t, g->TransformToFollow);
                break;
            case GizmoState::Shrinking:
                // After Remove the instance may already be back in its pool, so neither the gizmo
                // nor its record is touched again in this pass.
                if (ShrinkOuterGauge(t, r.TargetScale)) Remove(*S()._gaugeGizmos, r.InstanceId);
                break;
        }
    }
}

void GizmoManager::StepFillingGauges() {
    if (!S()._fillingGaugeGizmos || S()._fillingGaugeGizmos->Count() == 0) return;
    S()._fillingGaugeGizmos->StartIterator();
    while (S()._fillingGaugeGizmos->Next()) {
        FillingGaugeGizmo* g = CurrentOrDrop(*S()._fillingGaugeGizmos);
        if (g == nullptr) continue;
        GizmoInstance<FillingGaugeGizmo>& r = g->Instance;
        Platform::Transform& t = *g->GetTransform();
        switch (r.CurrentState) {
            case GizmoState::Filling: {
                // The result is ignored because the inner disc alone decides when the warm-up
                // ends. A short duration can therefore start the shrinking before the outer circle
                // is full.
                ExpandOuterGauge(t, r.TargetScale);
                Platform::Transform* inner = g->InnerGauge.Get();
                // Without an inner disc there is nothing to fill, so the gizmo goes straight on to
                // shrinking.
                const bool full = inner == nullptr || ExpandInnerGauge(*inner, r.Duration);
                if (full) r.CurrentState = GizmoState::Shrinking;
                else Spin(t, g->SpinVelocity);
                break;
            }
            // The steps here never enter this state for a filling gauge, which goes from Filling
            // directly to Shrinking.
            case GizmoState::Idle:
                break;
            case GizmoState::Shrinking:
                if (ShrinkOuterGauge(t, r.TargetScale)) Remove(*S()._fillingGaugeGizmos, r.InstanceId);
                break;
        }
    }
}

void GizmoManager::StepLines() {
    if (!S()._lineGizmos || S()._lineGizmos->Count() == 0) return;
    S()._lineGizmos->StartIterator();
    while (S()._lineGizmos->Next()) {
        LineGizmo* g = CurrentOrDrop(*S()._lineGizmos);
        if (g == nullptr) continue;
        GizmoInstance<LineGizmo>& r = g->Instance;
        Platform::Transform& t = *g->GetTransform();
        switch (r.CurrentState) {
            case GizmoState::Filling:
                if (ExpandOuterLine(t, r.TargetScale)) r.CurrentState = GizmoState::Idle;
                break;
            case GizmoState::Idle:
                if (Now() >= r.EndTime) r.CurrentState = GizmoState::Shrinking;
                else if (g->FollowInput) LineFollowInput(*g);
                break;
            case GizmoState::Shrinking:
                if (ShrinkOuterLine(t, r.TargetScale)) Remove(*S()._lineGizmos, r.InstanceId);
                break;
        }
    }
}

void GizmoManager::StepFillingLines() {
    if (!S()._fillingLineGizmos || S()._fillingLineGizmos->Count() == 0) return;
    S()._fillingLineGizmos->StartIterator();
    while (S()._fillingLineGizmos->Next()) {
        FillingLineGizmo* g = CurrentOrDrop(*S()._fillingLineGizmos);
        if (g == nullptr) continue;
        GizmoInstance<FillingLineGizmo>& r = g->Instance;
        Platform::Transform& t = *g->GetTransform();
        switch (r.CurrentState) {
            case GizmoState::Filling: {
                ExpandOuterLine(t, r.TargetScale);
                Platform::Transform* inner = g->InnerLine.Get();
                // The outer strip grows alongside, but only the inner fill, or its absence, ends
                // this phase.
                if (inner == nullptr || ExpandInnerLine(*inner, r.Duration)) r.CurrentState = GizmoState::Shrinking;
                break;
            }
            case GizmoState::Idle:
                break;
            case GizmoState::Shrinking:
                if (ShrinkOuterLine(t, r.TargetScale)) Remove(*S()._fillingLineGizmos, r.InstanceId);
                break;
        }
    }
}

// Called through the game loop registration made in Setup. The four tables are independent of each
// other, so no step needs the result of another.
void GizmoManager::OnUpdate() {
    StepGauges();
    StepFillingGauges();
    StepLines();
    StepFillingLines();
}

}  // namespace Corvane::Gameplay::Gizmos
