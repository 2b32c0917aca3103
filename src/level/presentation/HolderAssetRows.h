#pragma once

// The holder slots of this folder and the files of the authored content that fill them; the
// composition root (src/game/) registers them with the holder.

#include <string_view>

#include "core/registry/ConfigAssetHolder.h"
#include "level/presentation/cutscenes/CharacterPresentationsScriptableObject.h"
#include "level/presentation/followers/DialogueCollection.h"
#include "level/presentation/sound/SoundListAsset.h"

namespace Corvane {

template <>
struct Utils::HolderAssetRow<Sound::SoundListAsset> {
    static constexpr std::string_view Name = "SoundList";
    static constexpr bool Required = false;
};

template <>
struct Utils::HolderAssetRow<Gameplay::Cutscenes::CharacterPresentationsScriptableObject> {
    static constexpr std::string_view Name = "CharacterPresentations";
    static constexpr bool Required = false;
};

// The units' combat chat lines, by action and kind of unit.
template <>
struct Utils::HolderAssetRow<Dialogue::DialogueScriptableObject> {
    static constexpr std::string_view Name = "DialogueListSO";
    static constexpr bool Required = false;
};

}  // namespace Corvane
