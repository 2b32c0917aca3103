/*
 * Asks the registry's atlas manager for the flag atlas and reports its name, not the atlas itself.
 * The callback may never run, so a caller must not wait on it.
 */
#include "game/LanguageFlagAtlas.h"

#include <memory>
#include <utility>

#include "core/registry/Alias.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "platform/ui/UIAtlas.h"

namespace Corvane::Game {

void LanguageFlagAtlas::GetFlagLanguageIconAtlas(Loaded loaded) {
    auto atlases = Util::Alias::Get<Meta::AtlasManagerAsset>();
    if (!atlases || atlases->FlagLanguageIconAtlasAssetBundlePath.empty()) return;
    atlases->GetFlagLanguageIconAtlas([loaded = std::move(loaded)](const std::shared_ptr<Platform::UI::UIAtlas>& atlas) {
        if (atlas && !atlas->Name.empty() && loaded) loaded(atlas->Name);
    });
}

}  // namespace Corvane::Game
