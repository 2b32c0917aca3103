#pragma once

#include "units/core/rules/IBossSkillAssetSource.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The boss set-up's skill assets, read from the content folder's bundles through the boss skill
// asset loader. A loaded asset keeps its document and makes a fresh component for every boss, so no
// two bosses share settings. A refused or broken asset logs its error and fails that skill only.
class BossSkillAssetSource final : public IBossSkillAssetSource {
public:
    Platform::Task Load(BossSkillAssetLink link, std::shared_ptr<const IBossSkillAsset>& result) override;

    // The source the game installs (Install puts it in place, Uninstall takes it away if it is there).
    static BossSkillAssetSource& Instance();
    static void Install() { IBossSkillAssetSource::Current = &Instance(); }
    static void Uninstall() {
        if (IBossSkillAssetSource::Current == &Instance()) IBossSkillAssetSource::Current = nullptr;
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
