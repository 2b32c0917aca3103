#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/collections/Action.h"
#include "core/collections/CVList.h"
#include "core/loop/IUpdatable.h"
#include "level/presentation/hud/BossSkillBarWrapper.h"
#include "level/presentation/hud/IBossSkillBarHost.h"
#include "level/presentation/hud/InitialTutorialBossSkillInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Tutorials {

// The first level's skill bar: one container per skill of the player's boss (basic attacks left out)
// holding that skill's button alone, then one container with the whole row, all kept below the screen
// until the tutorial's script shows one of them at a time. Both buttons of a skill cast it through the
// tutorial's boss controller and show its cooldown as the fill of their icon.
//
// A component of the tutorial level's script object, which the level brings and takes away; the
// tutorial's scene sets it up with each tutorial level (through the seam the composition root
// installs) and releases it with the level, which forgets everything of that level: the build still
// running, the icons still loading (they find a newer bar and are dropped), the frame-loop
// registration and the boss. The boss is held through a weak handle, so a boss gone before the release
// leaves the bar's frame step idle.
class InGameSkillHandlerTutorial final : public Platform::Component, public Gameplay::GameLoop::IUpdatable {
public:
    using Wrapper = Gameplay::UI::Ingame::BossSkillBarWrapper;
    using Skill = Gameplay::UI::Ingame::InitialTutorialBossSkillInstance;

    // Where a container waits below the screen, and how long it takes to slide.
    static constexpr float HiddenY = -500.0f;
    static constexpr float SlideSeconds = 0.2f;

    // The icons come from the game's skill bar host (its catalogue and the icon bundle); none: no icons.
    explicit InGameSkillHandlerTutorial(Gameplay::UI::Ingame::IBossSkillBarHost* icons = nullptr) : _icons(icons) {}
    ~InGameSkillHandlerTutorial() override;
    InGameSkillHandlerTutorial(const InGameSkillHandlerTutorial&) = delete;
    InGameSkillHandlerTutorial& operator=(const InGameSkillHandlerTutorial&) = delete;

    // The bar of the level in play: set as it is created, empty once released or gone.
    static InGameSkillHandlerTutorial* Instance() { return _instance.Get(); }
    // The bar the loaded scenes hold, Instance or not: a release empties Instance, and a scene set
    // up again still brings its bar (a new scene's bar can be released by the old level's end).
    static InGameSkillHandlerTutorial* InScene();
    void SetIcons(Gameplay::UI::Ingame::IBossSkillBarHost* icons) { _icons = icons; }

    void Awake() override;
    void OnDestroy() override;
    // A copy of the level's template is a new bar: nothing of a set-up is carried over.
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<InGameSkillHandlerTutorial>(_icons); }

    void Setup(const Wrapper& wrapper);
    void Release();

    // The player's boss has come in: builds the bar for its skills (once per set-up).
    void OnBossAdded(Gameplay::Unit::Bosses::Boss* boss);

    // Slides the container shown last down and, unless index is -1, container index up. Asked before
    // the bar is built, the last such request is kept and applied once it is.
    void ShowBar(int index);
    void HideBar(int index);
    void OnSkillClicked(int index);

    bool IsBuilt() const { return _built; }
    int LastShownSkill() const { return _lastShownSkill; }
    const Gameplay::Collections::CVList<Skill>* Skills() const { return _skills.get(); }
    // Entry i is skill i's own container, the last one the whole row.
    const std::vector<Platform::ObjectRef<Platform::GameObject>>& Containers() const { return _containers; }

    // The fill of an icon: 1 when ready, else the share of the cooldown that has passed, within 0 and 1.
    static float Fill(float currentCooldown, float maxCooldown);

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    Platform::Task Build(std::uint32_t generation);
    void OnPlayerBossAdded();
    Gameplay::UI::Ingame::BossSkillItem* MakeButton(Platform::GameObject* templ, Platform::GameObject* container, int index,
                                                    std::uint32_t generation, std::shared_ptr<int>& pending);
    void Slide(int index, float y);
    void SetFill(Skill& skill, float fill);
    void StopBuild();

    static inline Platform::ObjectRef<InGameSkillHandlerTutorial> _instance;
    Gameplay::UI::Ingame::IBossSkillBarHost* _icons = nullptr;
    Wrapper _templateWrapper;
    bool _setUp = false;
    bool _built = false;
    bool _buildStarted = false;
    bool _registered = false;
    bool _listening = false;
    // Raised by each set-up and release, so an icon of an earlier bar finds it gone; the icons hold it
    // weakly, so one that arrives after the bar itself has gone finds nothing.
    std::shared_ptr<std::uint32_t> _generation = std::make_shared<std::uint32_t>(0);
    Gameplay::Callbacks::Action<> _onBossAdded;
    Gameplay::Callbacks::Action<int> _onSkillClicked;
    Platform::ObjectRef<Gameplay::Unit::Bosses::Boss> _boss;
    std::unique_ptr<Gameplay::Collections::CVList<Skill>> _skills;
    Platform::ObjectRef<Platform::GameObject> _skillContainer;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _containers;
    int _lastShownSkill = -1;
    std::optional<int> _requestedBeforeBuild;
    Platform::TaskHandle _buildTask{};
};

}  // namespace Corvane::Tutorials
