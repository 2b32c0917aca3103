/*
 * Turns a ranking position into an asset name and asks the UI content source to load that
 * template. Both public loaders differ just in the format they choose and meet in LoadTemplate,
 * which passes the callback on or drops it uncalled.
 */
#include "app/config/RankedConfigurationAsset.h"

#include <stdexcept>

#include "platform/log/LogSink.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/FormatArgument.h"
#include "ui/IUIContent.h"
#include "items/UnitType.h"

namespace Corvane::Configuration {

std::string RankedConfigurationAsset::AssetName(const std::string& format, int position) {
    // One argument is supplied, so {0} is the index a format can use: "flag_{0}" with position 3
    // gives "flag_3".
    const Platform::FormatArgument arguments[] = {Platform::FormatArgument::Of(position)};
    try {
        return Platform::CompositeFormat::Format(format, arguments);
    } catch (const std::invalid_argument&) {
        Platform::Debug::LogError("ranked visual name \"" + format + "\" does not fit a position");
        return {};
    }
}

void RankedConfigurationAsset::GetFlagTemplate(const Units::UnitType& unitType, int position, TemplateLoaded loaded) const {
    // The race is required with either class, so a Squid of another class takes the common format.
    const bool squidArcherOrMage = unitType.Race == Units::UnitRace::Squid &&
                                   (unitType.Class == Units::UnitClassNew::Archer || unitType.Class == Units::UnitClassNew::Mage);
    LoadTemplate(squidArcherOrMage ? FlagRewardPathSquidAMFormat : FlagRewardPathFormat, position, std::move(loaded));
}

void RankedConfigurationAsset::GetAuraGfxTemplate(int position, TemplateLoaded loaded) const {
    LoadTemplate(GfxRewardPathFormat, position, std::move(loaded));
}

void RankedConfigurationAsset::LoadTemplate(const std::string& format, int position, TemplateLoaded loaded) const {
    UI::IUIContent* content = UI::UIContent::Get();
    // Built before the content source is checked, so a format that does not fit is logged even
    // without one.
    const std::string name = AssetName(format, position);
    if (content == nullptr || name.empty()) return;
    content->LoadTemplate(FlagRewardBundlePath, name, std::move(loaded));
}

}  // namespace Corvane::Configuration
