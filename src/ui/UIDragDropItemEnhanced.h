#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/DragDropItem.h"

namespace Corvane::UI {

// A drag-drop item that asks its owner whether it may be dragged, drags a copy of itself on the drag
// panel while the item stays in place, tells its owner when the drag starts, passes over or out of
// objects and is released, and leaves the released copy to its owner.
class UIDragDropItemEnhanced : public Platform::UI::DragDropItem {
public:
    using DragStart = std::function<void(UIDragDropItemEnhanced* clone)>;
    using Release = std::function<void(UIDragDropItemEnhanced* clone, Platform::GameObject* surface)>;
    using Validation = std::function<bool()>;
    using OverOut = std::function<void(UIDragDropItemEnhanced* dragged, Platform::GameObject* target)>;

    Platform::ObjectRef<Platform::GameObject> Original;
    Release DragRelease;
    Validation Validate;

    void GenerateCallbacks(DragStart dragStart, Release dragRelease, Validation validation);
    // The three callbacks reach the owner's members through a weak handle: once the owner is gone a
    // drag is refused, and a copy released meanwhile is destroyed (its item is still in the model).
    template <class T, class Start, class Drop, class Valid>
    void GenerateCallbacksFor(T* owner, Start start, Drop drop, Valid valid) {
        const Platform::ObjectRef<T> self(owner);
        GenerateCallbacks(
            [self, start](UIDragDropItemEnhanced* clone) {
                if (T* o = self.Get()) (o->*start)(clone);
            },
            [self, drop](UIDragDropItemEnhanced* clone, Platform::GameObject* surface) {
                if (T* o = self.Get()) {
                    (o->*drop)(clone, surface);
                } else if (clone != nullptr) {
                    Platform::Object::Destroy(clone->GetGameObject());
                }
            },
            [self, valid] {
                T* o = self.Get();
                return o != nullptr && (o->*valid)();
            });
    }
    void GenerateOverOut(OverOut onDragOver, OverOut onDragOut);

    void StartDragging() override;
    void OnDragDropRelease(Platform::GameObject* surface) override;
    void OnDragOverOriginal(Platform::GameObject* surface) override;
    void OnDragOutOriginal(Platform::GameObject* surface) override;

    // The owner's callbacks belong to the item, not to its copies (the drag copy gets its own).
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    DragStart _dragStart;
    OverOut _onDragOver;
    OverOut _onDragOut;
};

}  // namespace Corvane::UI
