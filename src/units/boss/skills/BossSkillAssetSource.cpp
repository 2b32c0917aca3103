/*
 * Loads a skill asset once and then builds a skill from it for each request. Load reads the
 * document, tries it out with a throwaway component and, if that works, hands back an asset that
 * owns document, label and id. CreateSkill later runs the same FromJson on the kept document. Both
 * log their failures and leave the caller with a null pointer.
 */
#include "units/boss/skills/BossSkillAssetSource.h"

#include <string>

#include "platform/log/LogSink.h"
#include "units/boss/skills/BossSkillAssetLoader.h"
#include "units/boss/skills/BossSkillComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

// One read asset document; every boss's skill is made afresh from it.
class BossSkillJsonAsset final : public IBossSkillAsset {
public:
    BossSkillJsonAsset(nlohmann::json document, std::string label, int skillId)
        : _document(std::move(document)), _label(std::move(label)), _skillId(skillId) {}

    std::unique_ptr<Skills::IBossSkillComponent> CreateSkill() const override {
        LoadedBossSkill loaded = BossSkillAssetLoader::FromJson(_document, _label, _skillId);
        if (!loaded.Skill) Platform::Debug::LogError(loaded.Error);
        // The move is needed because Skill is a member of a local, not a local itself, and is
        // converted to a pointer to the base interface.
        return std::move(loaded.Skill);
    }

private:
    nlohmann::json _document;
    std::string _label;
    int _skillId;
};

}  // namespace

Platform::Task BossSkillAssetSource::Load(BossSkillAssetLink link, std::shared_ptr<const IBossSkillAsset>& result) {
    // Cleared first, so no early exit can leave an asset from a previous load in the caller's
    // pointer. The reference must stay valid until the task has run.
    result.reset();
    nlohmann::json document;
    std::string label;
    std::string error;
    const Bosses::BossSkillLink bossLink{link.Path, link.AssetBundlePath, link.Id};
    if (!BossSkillAssetLoader::ReadDocument(bossLink, document, label, error)) {
        Platform::Debug::LogError(error);
        co_return;
    }
    // The document is checked once here, so a broken asset fails its skill before any boss gets it.
    LoadedBossSkill probe = BossSkillAssetLoader::FromJson(document, label, link.Id);
    if (!probe.Skill) {
        Platform::Debug::LogError(probe.Error);
        co_return;
    }
    // Document and label are moved only now because the probe above had to read them; the probe
    // itself is dropped.
    result = std::make_shared<BossSkillJsonAsset>(std::move(document), std::move(label), link.Id);
    co_return;
}

BossSkillAssetSource& BossSkillAssetSource::Instance() {
    static BossSkillAssetSource source;
    return source;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
