#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Configuration {
class UnitConfigurationAsset;
class PlayerAndBossConfigurationAsset;
class GuildConfigurationAsset;
}  // namespace Corvane::Configuration
namespace Corvane::Units {
class SkillCollectionAsset;
}
namespace Corvane::Units::Items {
class AlloyConfigurationAsset;
class ItemCollectionAsset;
}  // namespace Corvane::Units::Items
namespace Corvane::Utils {
class ConfigAssetHolder;
}
namespace Corvane::Minerals {
class MineralAsset;
class MineralFragmentAsset;
}  // namespace Corvane::Minerals

namespace Corvane::Units::Items {

// The one place the item code reaches the registry's configuration assets and the text table.
// Each read returns null while its asset is not loaded; callers treat that as missing data.
class ItemsConfig {
public:
    static const Configuration::UnitConfigurationAsset* Unit();
    static const Configuration::PlayerAndBossConfigurationAsset* PlayerAndBoss();
    static const Configuration::GuildConfigurationAsset* Guild();
    static const SkillCollectionAsset* Skills();
    static const AlloyConfigurationAsset* Alloys();
    static const ItemCollectionAsset* Items();
    static Utils::ConfigAssetHolder* Holder();
    // The holder's mineral catalogue; empty while it is not loaded.
    static const std::vector<Minerals::MineralAsset>& Minerals();
    static const std::vector<Minerals::MineralFragmentAsset>& MineralFragments();
    static const Minerals::MineralAsset* MineralById(int id);

    // The text of a key that every language must hold (a direct look-up of the main table). A missing
    // key is an error of the text table: it is logged and the key itself is shown.
    static std::string DirectText(std::string_view key);
    // The text of a key through the localisation look-up, which falls back to its default text.
    static std::string LocalizedText(std::string_view key);
    // The text of a key, or `fallback` when the table lacks it (for texts that had no key before).
    static std::string TextOr(std::string_view key, std::string_view fallback);
};

}  // namespace Corvane::Units::Items
