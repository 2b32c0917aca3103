/*
 * Lists the interface sounds and turns each value into its sound group name by using the value as
 * an index into a parallel table. The enumeration and the table must therefore keep the same order
 * and length, and both change together when a sound is added.
 */
#pragma once

#include <array>
#include <string_view>

namespace Corvane::Sound {

// The interface sounds; each name is also the name of the sound group it plays.
enum class GuiSoundType : int {
    // Values count up from 0 without gaps: None is 0, UIError 18 and MultDeathSound 49. Inserting
    // one in the middle shifts all later values.
    None, Click, ClickBack, ClickPlay, SmallIn, SmallOut, LongIn, LongOut, BannerIn, BannerOut,
    TooltipIn, TooltipOut, LairIn, LairOut, DragStart, DragCancel, DragConfirm, ClickMap, UIError,
    ObjectiveComplete, SkillUnlock, SkillUpgrade, SelectSkill, Locked, ExpandInventory, GuildNewMessage,
    Loading, ShopRotation, Victory, Defeat, MultMainMenu, MultMinionFilter, MultFightButton, MultDrag,
    MultDrop, MultMinionAppearFormation, MultInventoryIn, MultInventoryOut, MultChestFall, MultChestItemPass,
    MultChestOpen, MultCagePopUpAppear, MultCagePopUpDisappear, MultReturnButton, MultUIMainClick,
    MultUIXButton, MultTakeDamage, MultPlayerVictory, MultPlayerLoss, MultDeathSound
};

// The size is written out: a surplus name fails to compile, but a missing one compiles and leaves
// the last entry empty.
inline constexpr std::array<std::string_view, 50> GuiSoundTypeNames = {
    "None", "Click", "ClickBack", "ClickPlay", "SmallIn", "SmallOut", "LongIn", "LongOut", "BannerIn", "BannerOut",
    "TooltipIn", "TooltipOut", "LairIn", "LairOut", "DragStart", "DragCancel", "DragConfirm", "ClickMap", "UIError",
    "ObjectiveComplete", "SkillUnlock", "SkillUpgrade", "SelectSkill", "Locked", "ExpandInventory", "GuildNewMessage",
    "Loading", "ShopRotation", "Victory", "Defeat", "MultMainMenu", "MultMinionFilter", "MultFightButton", "MultDrag",
    "MultDrop", "MultMinionAppearFormation", "MultInventoryIn", "MultInventoryOut", "MultChestFall",
    "MultChestItemPass", "MultChestOpen", "MultCagePopUpAppear", "MultCagePopUpDisappear", "MultReturnButton",
    "MultUIMainClick", "MultUIXButton", "MultTakeDamage", "MultPlayerVictory", "MultPlayerLoss", "MultDeathSound"};

// The sound group name of a value; empty for a value outside the enumeration.
constexpr std::string_view GuiSoundGroupName(GuiSoundType type) {
    // ClickPlay is 3 and gives "ClickPlay"; -1 and 50 both give an empty view. The sign is tested
    // before the cast to an unsigned index.
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(GuiSoundTypeNames.size()) ? GuiSoundTypeNames[static_cast<std::size_t>(i)]
                                                                     : std::string_view();
}

}  // namespace Corvane::Sound
