#pragma once

#include <functional>
#include <string>

namespace Corvane::Gameplay::UI::Ingame {

struct BossSkillInstance;

// What the boss skill bar needs of the boss controller, the skill catalogue and the bundles; the
// level scene installs the implementation with the bar.
class IBossSkillBarHost {
public:
    virtual ~IBossSkillBarHost() = default;
    // A click is only a request: the controller decides whether the skill is cast.
    virtual void SkillButtonClicked(BossSkillInstance& skill) = 0;
    // Whether the boss carries a unit, and the active skill id that throws it.
    virtual bool IsCarrying() const = 0;
    virtual int ThrowSkillId() const = 0;
    // The catalogue entry of an active skill: its icon name and whether it is a dynamic skill.
    virtual std::string SkillSpriteName(int activeSkillId) const = 0;
    virtual bool IsDynamicSkill(int activeSkillId) const = 0;
    // Loads an icon texture from the skill icon bundle; `done` gets the texture name (empty when it
    // could not be loaded), now or in a later frame.
    virtual void LoadIcon(const std::string& spriteName, std::function<void(const std::string&)> done) = 0;
};

}  // namespace Corvane::Gameplay::UI::Ingame
