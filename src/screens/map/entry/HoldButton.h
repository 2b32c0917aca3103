#pragma once

#include "meta/vip/LuckyCharmAmmountWidget.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Entry {

// The press and release of a button that counts while it is held (the lucky-charm choosers' + and −):
// `onHoldStart` when a finger comes down on it, `onHoldEnd` when it is lifted, slides off or the
// button goes away while held. A template puts it beside the button's UIButtonEnhanced.
class HoldButton : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    Platform::EngineEvent<> onHoldStart;
    Platform::EngineEvent<> onHoldEnd;

    bool Held() const { return _held; }

    void OnLongPress(bool pressed, bool released) override;
    void OnDisable() override;

    // Joins a chooser's step button to its popup: a button that holds counts from its press to its
    // release (its press takes the first step, so its click takes none); one that does not takes one
    // step per click. The handlers reach the popup through a weak handle.
    template <class T, class Step, class Start, class Stop>
    static void BindStepper(const Platform::ObjectRef<UI::UIButtonEnhanced>& button, T* target, Step step, Start start,
                            Stop stop) {
        UI::UIButtonEnhanced* b = button.Get();
        if (b == nullptr || target == nullptr) return;
        HoldButton* hold = b->GetGameObject()->GetComponent<HoldButton>();
        if (hold == nullptr) {
            ButtonBinding::Bind(button, target, step);
            return;
        }
        const Platform::ObjectRef<T> self(target);
        hold->onHoldStart.Subscribe([self, start] {
            if (T* t = self.Get()) start(*t);
        });
        hold->onHoldEnd.Subscribe([self, stop] {
            if (T* t = self.Get()) stop(*t);
        });
    }

    // A lucky-charm chooser's + and − joined to their popup's one-step, hold-start and hold-stop
    // operations.
    template <class T>
    struct ChooserOperations {
        void (T::*Increase)();
        void (T::*IncreaseStart)();
        void (T::*IncreaseStop)();
        void (T::*Decrease)();
        void (T::*DecreaseStart)();
        void (T::*DecreaseStop)();
    };
    template <class T>
    static void BindChooser(const VIP::LuckyCharmAmmountWidget& widget, T* target, ChooserOperations<T> operations) {
        auto call = [](void (T::*operation)()) { return [operation](T& t) { (t.*operation)(); }; };
        BindStepper(widget.References.IncreaseQuantityButton, target, call(operations.Increase), call(operations.IncreaseStart),
                    call(operations.IncreaseStop));
        BindStepper(widget.References.DecreaseQuantityButton, target, call(operations.Decrease), call(operations.DecreaseStart),
                    call(operations.DecreaseStop));
    }

private:
    void End();

    bool _held = false;
};

}  // namespace Corvane::GUI::Entry
