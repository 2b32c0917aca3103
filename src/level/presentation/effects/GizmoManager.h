#pragma once

#include <memory>

#include "core/collections/CVCollection.h"
#include "core/loop/IUpdatable.h"
#include "level/presentation/FillingGaugeGizmo.h"
#include "level/presentation/FillingLineGizmo.h"
#include "level/presentation/GaugeGizmo.h"
#include "level/presentation/LineGizmo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/Teams.h"
#include "core/loop/LoopForget.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::Gizmos {

// The ground markers of skill warm-ups: circles and strips, plain or filling, taken from the global
// pools (enemy or ally templates by the caster's team), grown in, held, and shrunk out every frame.
// Set up and released by the level scene. Gizmo ids count up for the whole run and are never
// reused, so a caller's record of a gizmo that has already gone names nothing.
class GizmoManager final : public GameLoop::IUpdatable {
public:
    static constexpr float DEFAULT_SHRINK_SPEED = 15.0f;
    static constexpr float DEFAULT_EXPAND_SPEED = 15.0f;
    static constexpr float LerpDelta = 0.5f;
    static constexpr const char* ShowSound = "Area-Gizmo-Show";

    // The running level's speeds (each set-up starts them at their defaults).
    static float& ShrinkSpeed() { return S()._shrinkSpeed; }
    static float& ExpandSpeed() { return S()._expandSpeed; }

    static void Setup();
    static void Release();
    static bool IsSetUp() { return S()._instance != nullptr; }

    // Without the manager or a pool the result is the empty record (id 0) and nothing is shown.
    static GizmoInstance<GaugeGizmo> CreateGaugeGizmo(Unit::Teams casterTeam, const Platform::Vector3& position,
                                                      float duration, float radius);
    static GizmoInstance<GaugeGizmo> CreateFollowerGaugeGizmo(Unit::Teams casterTeam, const Platform::Vector3& position,
                                                              float duration, float radius,
                                                              Platform::Transform* transformToFollow);
    static GizmoInstance<FillingGaugeGizmo> CreateFillingGaugeGizmo(Unit::Teams casterTeam,
                                                                    const Platform::Vector3& position, float duration,
                                                                    float radius);
    static GizmoInstance<LineGizmo> CreateLineGizmo(Unit::Teams casterTeam, const Platform::Vector3& position,
                                                    const Platform::Quaternion& rotation, float duration, float length,
                                                    float width);
    static GizmoInstance<LineGizmo> CreateFollowerLineGizmo(Unit::Teams casterTeam, const Platform::Vector3& position,
                                                            const Platform::Quaternion& rotation, float duration,
                                                            float length, float width,
                                                            Platform::Transform* transformToLookAt,
                                                            Platform::Transform* transformToFollow);
    static GizmoInstance<FillingLineGizmo> CreateFillingLineGizmo(Unit::Teams casterTeam,
                                                                  const Platform::Vector3& position,
                                                                  const Platform::Quaternion& rotation, float duration,
                                                                  float length, float width);

    // Shrinks it out from where it is; nothing when it has gone.
    template <class T>
    static void CancelGizmo(const GizmoInstance<T>& instance) {
        CancelById(instance.Type, instance.InstanceId);
    }
    // Back to its pool at once; nothing when it has gone.
    template <class T>
    static void RemoveGizmo(const GizmoInstance<T>& instance) {
        RemoveById(instance.Type, instance.InstanceId);
    }

    // The shown gizmo of a kind with that id, or null.
    static GaugeGizmo* FindGauge(int instanceId);
    static FillingGaugeGizmo* FindFillingGauge(int instanceId);
    static LineGizmo* FindLine(int instanceId);
    static FillingLineGizmo* FindFillingLine(int instanceId);
    // Gizmos whose objects went with their scene are not counted.
    static int ShownCount();
    static int NextId() { return S()._nextId; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    // A shown gizmo under its id. The id is kept beside the weak handle, so an entry whose object went
    // with its scene can still be found and dropped.
    template <class T>
    struct Entry {
        Platform::ObjectRef<T> Gizmo;
        int Id = 0;
    };
    template <class T>
    using Table = Collections::CVCollection<Entry<T>>;

    static void CancelById(GizmoType type, int id);
    static void RemoveById(GizmoType type, int id);
    template <class T>
    static T* Take(Unit::Teams casterTeam, Pool::CVPool<T>* ally, Pool::CVPool<T>* enemy, Pool::CVPool<T>*& from);
    template <class T>
    static void SetupGizmoInstance(T* gizmo, float duration, GizmoType type, Pool::CVPool<T>* pool);
    template <class T>
    static void Remove(Table<T>& table, int id);
    template <class T>
    static bool LivePool(const Pool::CVPool<T>* pool);
    template <class T>
    static T* Add(Table<T>& table, T* gizmo);
    // The gizmo of the walk's current entry; an entry whose object has gone is dropped (null).
    template <class T>
    static T* CurrentOrDrop(Table<T>& table);

    static void StepGauges();
    static void StepFillingGauges();
    static void StepLines();
    static void StepFillingLines();

    bool _registeredOnUpdate = false;

    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::GizmoManager;
        // A context that ends before its release takes the manager off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance); }
        std::unique_ptr<GizmoManager> _manager;
        GizmoManager* _instance = nullptr;
        float _shrinkSpeed = DEFAULT_SHRINK_SPEED;
        float _expandSpeed = DEFAULT_EXPAND_SPEED;
        std::unique_ptr<Table<GaugeGizmo>> _gaugeGizmos;
        std::unique_ptr<Table<FillingGaugeGizmo>> _fillingGaugeGizmos;
        std::unique_ptr<Table<LineGizmo>> _lineGizmos;
        std::unique_ptr<Table<FillingLineGizmo>> _fillingLineGizmos;
        int _nextId = 1;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Gizmos
