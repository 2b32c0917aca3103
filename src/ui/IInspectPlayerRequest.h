#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/IInspectedPlayer.h"

namespace Corvane::UI {

// How the popup handler asks the server about a player before it makes an inspection popup: the
// inspection is made only from the answer, and a refusal makes none. The social screens implement it
// on the player service; the composition root installs it. Without one, no inspection opens (logged).
class IInspectPlayerRequest {
public:
    virtual ~IInspectPlayerRequest() = default;
    // Exactly one of `answered` and `refused` runs, on a later frame, and neither once `target` is gone.
    virtual void Inspect(const std::string& playerId, const Platform::Object* target,
                         std::function<void(std::shared_ptr<const IInspectedPlayer>)> answered,
                         std::function<void()> refused) = 0;

    static inline IInspectPlayerRequest* Current = nullptr;
};

}  // namespace Corvane::UI
