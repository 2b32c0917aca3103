#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::UI {

// The on-screen back button, with a stack of custom back actions that screens push: a click runs the
// top action; with none, it closes the top popup, else goes back from the current UI state.
class CVUIBackButton : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    using BackAction = std::function<void()>;

    // Pushes unless the same action (by its key) is already on top.
    static void AddCustomAction(int key, BackAction action);
    // Takes the topmost action of the key off the stack, wherever it lies: a screen that closes or
    // goes by another way than the back button must not leave a back press to an action of its own.
    static void RemoveCustomAction(int key);
    static void ClearAllCustomActions() { _customActions.clear(); }
    static std::size_t CustomActionCount() { return _customActions.size(); }
    static void SetReturnActionBlockedStatus(bool blocked) { _blockReturnAction = blocked; }
    static bool GetIsReturnActionBlocked() { return _blockReturnAction; }
    static void CallButtonClick();

    void OnClick() override { CallButtonClick(); }

private:
    struct Entry {
        int Key = 0;
        BackAction Action;
    };
    static inline std::vector<Entry> _customActions;
    static inline bool _blockReturnAction = false;
};

}  // namespace Corvane::UI
