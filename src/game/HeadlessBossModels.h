#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "items/equipment/IModelAssetSource.h"
#include "platform/engine/IFrameService.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Game {

// The boss models of the headless game, until boss bundles carry models: every boss model asked for
// is the one standard model a boss walks, strikes and carries with (an animator on the model's root
// whose movement state carries the boss forward by root motion, the attack, skill and carry clips with the events the boss
// skills listen to, the root-motion transferer and the carry point). Bundles and animation
// controllers are reported present. Every answer comes on the next frame, at most once, and never
// after Cancel, Uninstall or the engine's reset (which takes the shelf the models wait on, kept
// across scene loads).
//
// The game installs one for the run (the lair, the character creation and the chests dress their
// boss models through it); a level installs its own over it for the level's life, so the level's
// requests go with the level and the game's source is back once it is released.
class HeadlessBossModels final : public Units::Items::IModelAssetSource, public Platform::IFrameService {
public:
    // Installs this source as the model source over whatever is installed; a second call does nothing.
    void Install();
    // Withdraws every request and gives the slot back what this source replaced.
    void Uninstall();
    bool IsInstalled() const { return _slot.has_value(); }
    std::size_t PendingCount() const { return _pending.size(); }

    int RequestBundles(const std::vector<std::string>& bundles, std::function<void()> done) override;
    int LoadModel(const std::string& bundle, const std::string& asset, std::function<void(Platform::GameObject*)> done) override;
    int LoadController(const std::string& bundle, const std::string& asset, std::function<void(bool)> done) override;
    void Cancel(int handle) override;
    void StepFrame() override;

    // The standard boss model, named after the asset: a template that waits, asleep, on this source's
    // shelf until it is copied under its boss (and destroyed, or released with the source).
    Platform::GameObject* MakeModel(const std::string& name);

private:
    struct Pending {
        int Handle = 0;
        std::function<void()> Answer;
    };
    int Queue(std::function<void()> answer);
    void MakeShelf();

    std::optional<Util::ScopedSlot<Units::Items::IModelAssetSource*>> _slot;
    std::vector<Pending> _pending;
    Platform::ObjectRef<Platform::GameObject> _shelf;
    int _nextHandle = 0;
};

}  // namespace Corvane::Game
