#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/assets/SceneTemplate.h"
#include "items/equipment/IModelAssetSource.h"
#include "platform/engine/IFrameService.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Game {

// The boss models of the headless game, read from content: a boss model bundle
// ("boss/{race}{class}/base") holds one model template, "Model", whatever the specialisation the
// asset name gives (the specialisation only chooses the weapon placeholders its equipment switcher
// shows), with its attachment points, placeholders, drawn body and dialogue point; an equipment
// bundle holds each piece's model under its part name. Every boss model gets the one standard motion
// a boss walks, strikes and carries with (an animator on the model's root whose movement state
// carries the boss forward by root motion, the attack, skill and carry states (the skills' events come
// from the boss's animation bundle), the root-motion transferer and the carry point); a boss bundle without a model
// template gives that motion alone, undressed. A piece that content lacks is reported missing (a
// warning, and no object), which the dressing counts as arrived. Bundles and animation controllers
// are reported present. Every answer comes on the next frame, at most once, and never after Cancel,
// Uninstall or the engine's reset (which takes the shelf the models wait on, kept across scene
// loads).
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
    // The model of a bundle's asset as content ships it, on the shelf the same way; a boss model with
    // the standard motion. Null when content has none.
    Platform::GameObject* MakeShippedModel(const std::string& bundle, const std::string& asset);
    // Whether a bundle is a boss model bundle, whose one template is BossModelTemplate.
    static bool IsBossModelBundle(const std::string& bundle);
    static constexpr const char* BossModelTemplate = "Model";

private:
    struct Pending {
        int Handle = 0;
        std::function<void()> Answer;
    };
    int Queue(std::function<void()> answer);
    void MakeShelf();
    const Platform::SceneTemplate* Template(const std::string& folder, const std::string& name);
    static void AddStandardMotion(Platform::GameObject& root);

    std::optional<Util::ScopedSlot<Units::Items::IModelAssetSource*>> _slot;
    std::vector<Pending> _pending;
    Platform::ObjectRef<Platform::GameObject> _shelf;
    // Read once per run; a name content lacks is remembered as none.
    std::map<std::string, std::shared_ptr<Platform::SceneTemplate>> _templates;
    int _nextHandle = 0;
};

}  // namespace Corvane::Game
