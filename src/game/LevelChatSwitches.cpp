#include "game/LevelChatSwitches.h"

#include "core/registry/LocalPrefsUtils.h"
#include "level/presentation/followers/DialogUtil.h"
#include "units/core/rules/UnitUtil.h"

namespace Corvane::Game {

void LevelChatSwitches::Install() {
    Dialogue::DialogUtil::ChatBubblesEnabled = [] { return Utils::LocalPrefsUtils::GetChatBubbles(); };
    // The two groupings are numbered alike: a dialogue's group names the unit rules' group.
    Dialogue::DialogUtil::IsUnitOnGroup = [](int specific, Dialogue::UnitGroup group) {
        return Gameplay::Unit::UnitUtil::IsUnitOnGroup(specific, static_cast<Gameplay::Unit::UnitGroup>(group));
    };
}

void LevelChatSwitches::Uninstall() {
    Dialogue::DialogUtil::ChatBubblesEnabled = nullptr;
    Dialogue::DialogUtil::IsUnitOnGroup = nullptr;
}

}  // namespace Corvane::Game
