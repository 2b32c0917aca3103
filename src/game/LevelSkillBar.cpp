/*
 * Supplies a level's skill bar with its button templates, its icons and answers about the player's
 * boss. Templates() prefers the scene's own holder and falls back to a template asset held through
 * a weak pointer. The queries look up the boss or the skill entry afresh each time and answer
 * false, 0 or empty text when there is none. An icon takes two steps: SkillSpriteName turns the id
 * into a sprite name, and LoadIcon checks that name against the bundle.
 */
#include "game/LevelSkillBar.h"

#include "core/registry/Alias.h"
#include "level/presentation/hud/BossSkillInstance.h"
#include "platform/assets/AssetBundle.h"
#include "game/LevelSceneLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "screens/map/ingame/InGameSkillReferences.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/rules/CarrierUtil.h"
#include "units/skills/SkillCollectionAsset.h"
#include "items/bosses/BossInformation.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Game {

namespace {
using Gameplay::Unit::Controllers::BossController;

// Searches depth first and tests an object before its children, so among duplicate names the first
// in that order wins. The root itself can match; null means no object has the name.
Platform::GameObject* Named(Platform::GameObject* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    if (root->Name() == name) return root;
    Platform::Transform& t = root->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        if (Platform::GameObject* found = Named(t.GetChild(i)->GetGameObject(), name)) return found;
    }
    return nullptr;
}

// The catalogue wins when both sources hold the id. Null slots among the equipped skills are
// skipped, and an unknown id gives null. The entry is borrowed: callers read one field and do not
// keep it.
const Units::ActiveSkillInfo* CatalogueEntry(int activeSkillId) {
    const auto catalogue = Util::Alias::Get<Units::SkillCollectionAsset>();
    if (const Units::ActiveSkillInfo* entry = catalogue != nullptr ? catalogue->ActiveSkillById(activeSkillId) : nullptr) return entry;
    // A level's own skills (the first level's warrior's) are records of the player's boss, not of the catalogue.
    const auto* boss = Players::PlayerHandler::CurrentPlayer() != nullptr ? Players::PlayerHandler::CurrentPlayer()->CurrentBoss() : nullptr;
    if (boss == nullptr) return nullptr;
    for (const Units::ActiveSkillInfo* skill : boss->EquippedActiveSkills) {
        if (skill != nullptr && skill->Id == activeSkillId) return skill;
    }
    return nullptr;
}
}  // namespace

Gameplay::UI::Ingame::BossSkillBarWrapper LevelSkillBar::Templates() {
    // The level scene's holder carries the templates as the content authors them.
    if (GUI::Panels::InGameSkillReferences::Instance() != nullptr) return GUI::Panels::InGameSkillReferences::GetBossSkillBarPrefabs();
    // A scene without one (none of the game's) gets them from the same template directly.
    std::shared_ptr<Platform::SceneTemplate> templates = _templates.lock();
    // The weak pointer is empty on first use and again once the templates have been released; both
    // cases load anew. After a failure the flag blocks further attempts, and the null root below
    // gives an empty wrapper.
    if (templates == nullptr && !_loadFailed) {
        auto loaded = Platform::SceneTemplate::Load(TemplatesFolder, TemplatesAsset);
        if (!loaded) {
            // Said once: every later level goes without a bar the same way.
            _loadFailed = true;
            Platform::Debug::LogError("LevelSkillBar: " + loaded.Error + "; the levels have no skill bar");
            return {};
        }
        templates = std::move(loaded.Asset);
        // The loader has to take its share before this method returns: the member is weak, so
        // without another owner the prototype behind the wrapper's pointers would go with the
        // local.
        LevelSceneLoader::KeepWithLevel(templates);
        _templates = templates;
    }
    Platform::GameObject* root = templates != nullptr ? templates->Prototype() : nullptr;
    if (root == nullptr) return {};
    Gameplay::UI::Ingame::BossSkillBarWrapper wrapper;
    wrapper.FirstSkillItem = Named(root, "FirstSkillItem");
    wrapper.MidSkillItem = Named(root, "MidSkillItem");
    wrapper.FinalSkillItem = Named(root, "FinalSkillItem");
    wrapper.SingleSkillItem = Named(root, "SingleSkillItem");
    wrapper.SpecialSkillItem = Named(root, "SpecialSkillItem");
    wrapper.SkillContainer = Named(root, "SkillContainer");
    // The row's parent belongs to the scene, not to the template, so it is searched for by name at
    // each call.
    wrapper.SkillParent = Platform::GameObject::Find(std::string(ParentName));
    return wrapper;
}

void LevelSkillBar::SkillButtonClicked(Gameplay::UI::Ingame::BossSkillInstance& skill) {
    if (skill.Component == nullptr || BossController::PlayerControlledBoss() == nullptr) return;
    BossController::SkillButtonClicked(*skill.Component);
}

bool LevelSkillBar::IsCarrying() const {
    const auto* boss = BossController::PlayerControlledBoss();
    return boss != nullptr && Gameplay::Unit::CarrierUtil::IsCarrying(boss->CarrierComponent);
}

int LevelSkillBar::ThrowSkillId() const {
    const auto* boss = BossController::PlayerControlledBoss();
    return boss != nullptr ? boss->CarrierComponent.ThrowSkillId : 0;
}

std::string LevelSkillBar::SkillSpriteName(int activeSkillId) const {
    const Units::ActiveSkillInfo* entry = CatalogueEntry(activeSkillId);
    return entry != nullptr ? entry->SpriteName : std::string();
}

bool LevelSkillBar::IsDynamicSkill(int activeSkillId) const {
    const Units::ActiveSkillInfo* entry = CatalogueEntry(activeSkillId);
    return entry != nullptr && entry->IsDynamicSkill;
}

// The callback runs exactly once, before this method returns, and must hold a callable. The bundle
// is opened on the first request and kept; a failed open leaves the member null, so the next
// request tries again.
void LevelSkillBar::LoadIcon(const std::string& spriteName, std::function<void(const std::string&)> done) {
    if (_icons == nullptr) _icons = Platform::AssetBundle::Open(IconBundle);
    if (_icons == nullptr || spriteName.empty() || !_icons->Contains(spriteName)) {
        Platform::Debug::LogWarning("LevelSkillBar: no skill icon \"" + spriteName + "\" in " + std::string(IconBundle));
        done(std::string());
        return;
    }
    done(spriteName);
}

}  // namespace Corvane::Game
