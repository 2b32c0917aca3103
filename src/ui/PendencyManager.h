#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace Corvane::UI {

// The question asked before every scene or substate change when a screen has registered a pending
// action: leave anyway, or stay. With nothing registered the change goes on at once.
class PendencyManager : public Platform::Component {
public:
    using PendencySkipConfirmation = std::function<void(bool skip)>;

    std::string DefaultTitle;
    std::string DefaultDescription;
    std::string DefaultConfirmationText;
    std::string DefaultReturnText;

    // The one in the loaded scenes, or none.
    static PendencyManager* Instance();

    void RegisterPendency(std::string title, std::string description, std::string confirmationText,
                          std::string returnText);
    void UnregisterPendency() { _pendencyRegistered = false; }
    bool HasPendency() const { return _pendencyRegistered; }
    void CheckPendency(PendencySkipConfirmation skipCallback);

    // Without a manager in the scene a change is never held up.
    static void Check(PendencySkipConfirmation skipCallback);

private:
    std::string _title;
    std::string _description;
    std::string _confirmationText;
    std::string _returnText;
    bool _pendencyRegistered = false;
};

}  // namespace Corvane::UI
