#include "app/assets/RankedVisualAssets.h"

#include <stdexcept>

#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "platform/log/LogSink.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/FormatArgument.h"
#include "ui/IUIContent.h"

namespace Corvane::Assets {

std::string RankedVisualAssets::AssetName(const std::string& format, int position) {
    const Platform::FormatArgument arguments[] = {Platform::FormatArgument::Of(position)};
    try {
        return Platform::CompositeFormat::Format(format, arguments);
    } catch (const std::invalid_argument&) {
        Platform::Debug::LogError("ranked visual name \"" + format + "\" does not fit a position");
        return {};
    }
}

void RankedVisualAssets::LoadFlag(const Units::UnitType& unitType, int position, Loaded loaded) {
    auto config = Util::Alias::Get<Configuration::RankedConfigurationAsset>();
    if (config == nullptr) return;
    const bool squidArcherOrMage = unitType.Race == Units::UnitRace::Squid &&
                                   (unitType.Class == Units::UnitClassNew::Archer || unitType.Class == Units::UnitClassNew::Mage);
    Load(squidArcherOrMage ? config->FlagRewardPathSquidAMFormat : config->FlagRewardPathFormat, position, std::move(loaded));
}

void RankedVisualAssets::LoadAura(int position, Loaded loaded) {
    auto config = Util::Alias::Get<Configuration::RankedConfigurationAsset>();
    if (config == nullptr) return;
    Load(config->GfxRewardPathFormat, position, std::move(loaded));
}

void RankedVisualAssets::Load(const std::string& format, int position, Loaded loaded) {
    auto config = Util::Alias::Get<Configuration::RankedConfigurationAsset>();
    UI::IUIContent* content = UI::UIContent::Get();
    const std::string name = AssetName(format, position);
    if (config == nullptr || content == nullptr || name.empty()) return;
    content->LoadTemplate(config->FlagRewardBundlePath, name, std::move(loaded));
}

}  // namespace Corvane::Assets
