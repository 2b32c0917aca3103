#include "pvp/ui/MinionDescription.h"

#include <string>

#include "core/registry/Alias.h"
#include "core/util/LocalizedText.h"
#include "platform/engine/CloneMap.h"
#include "pvp/config/ConfigAssetRows.h"

namespace Corvane::Multiplayer {

void MinionDescription::RemapReferences(const Platform::CloneMap& map) { NameLabel = map.Map(NameLabel); }

void MinionDescription::Setup() { ++_setups; }

void MinionDescription::ShowMinion(const POCO::Multiplayer::Minion& minion) {
    _shownModelId = minion.ModelId;
    std::string name = std::to_string(minion.ModelId);
    if (const auto catalogue = Util::Alias::Get<Slots::Minions>()) {
        const auto data = catalogue->find(minion.ModelId);
        if (data != catalogue->end() && !data->second.NameKey.empty()) name = Util::LocalizedText::Get(data->second.NameKey);
    }
    if (Platform::UI::Label* label = NameLabel.Get()) label->SetText(name);
}

}  // namespace Corvane::Multiplayer
