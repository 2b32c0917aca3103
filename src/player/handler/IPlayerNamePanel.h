#pragma once

#include <string>

#include "core/collections/Callback.h"

namespace Corvane::Players {

// The first-start name panel as the player handler drives it. The lair screens (or the runner)
// install the real panel in Current. OnConfirm is raised only for a valid name.
class IPlayerNamePanel {
public:
    virtual ~IPlayerNamePanel() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void ClearNameInput() = 0;
    // Opens the first-start account-link popup (the account-link button beside the panel).
    virtual void LinkAccount() {}

    Callback<const std::string&> OnConfirm{1, false};

    static inline IPlayerNamePanel* Current = nullptr;
};

}  // namespace Corvane::Players
