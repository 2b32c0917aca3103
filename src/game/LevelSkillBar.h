#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "level/presentation/hud/BossSkillBarWrapper.h"
#include "level/presentation/hud/IBossSkillBarHost.h"

namespace Platform {
class AssetBundle;
class SceneTemplate;
}

namespace Corvane::Game {

// The skill bar of the game's levels: its button and row templates are the content's
// "scenes/game/SkillBar" (objects named after the wrapper's templates, each button a BossSkillItem
// with its icon and cooldown icon), its row is made under the level scene's SkillBarParent, a click
// asks the player's boss controller to cast (an aimed skill then waits for the player's floor tap,
// through the gizmo host), and each icon is the skill's catalogue sprite out of "sprites/skillicons".
//
// Lifetime contract: the templates are loaded once and kept for the run (the level scene copies
// them); nothing of a level is kept: the boss, its carrier and the catalogue are read at each call,
// so a click or a readiness query after the boss has gone does nothing.
class LevelSkillBar final : public Gameplay::UI::Ingame::IBossSkillBarHost {
public:
    static constexpr std::string_view TemplatesFolder = "scenes/game";
    static constexpr std::string_view TemplatesAsset = "SkillBar";
    static constexpr std::string_view IconBundle = "sprites/skillicons";
    static constexpr std::string_view ParentName = "SkillBarParent";

    // The templates, with the level scene's parent of the row; empty (no bar) when the content has
    // no such templates.
    Gameplay::UI::Ingame::BossSkillBarWrapper Templates();

    void SkillButtonClicked(Gameplay::UI::Ingame::BossSkillInstance& skill) override;
    bool IsCarrying() const override;
    int ThrowSkillId() const override;
    std::string SkillSpriteName(int activeSkillId) const override;
    bool IsDynamicSkill(int activeSkillId) const override;
    // Answers at once: the icon's name when the bundle holds it, else empty (logged).
    void LoadIcon(const std::string& spriteName, std::function<void(const std::string&)> done) override;

private:
    // The loader keeps the templates with the level's content, so a released level leaves no dormant
    // prototype alive; the next level reads them again.
    std::weak_ptr<Platform::SceneTemplate> _templates;
    std::shared_ptr<Platform::AssetBundle> _icons;
    bool _loadFailed = false;
};

}  // namespace Corvane::Game
