/*
 * Finds equipment sets and minerals in the configuration holder and composes the item tooltips.
 * Tooltip patterns come from the text table through the local Text helper, while item and
 * attribute names come from the installed ItemTexts source. Either may be absent, as may the
 * holder's entries, and the functions then return null or text with gaps instead of failing.
 */
#include "items/ItemLookup.h"

#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "core/util/TextTable.h"
#include "items/HolderAssetRows.h"
#include "items/IItemTextSource.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"

#include <optional>

namespace Corvane::Units::Items {
namespace {
using Corvane::Util::Alias;
using Corvane::Util::TextFormat;

// A tooltip key the table lacks reads like any other missing text instead of failing the tooltip.
std::string Text(const std::string& key) {
    const auto table = Alias::Get<Util::TextTable>();
    if (table == nullptr) return {};
    if (auto it = table->Data.find(key); it != table->Data.end()) return it->second;
    // A missing key falls back to the table's generic entry, and to an empty string if that is
    // missing too or there is no table.
    if (auto it = table->Data.find("GenericDefaultText"); it != table->Data.end()) return it->second;
    return {};
}
}  // namespace

const EquipmentSetAsset* ItemLookup::EquipmentSetById(const Utils::ConfigAssetHolder& holder, int id) {
    auto sets = holder.Get<Slots::AllEquipmentSets>();
    if (!sets) return nullptr;
    for (const auto& set : *sets) {
        if (set.Id == id) return &set;
    }
    return nullptr;
}

const Minerals::MineralAsset* ItemLookup::GetMineralById(const Utils::ConfigAssetHolder& holder, int id) {
    auto dictionary = holder.Get<Minerals::Slots::MineralsDictionary>();
    if (!dictionary) return nullptr;
    const auto& keys = dictionary->Keys();
    const auto& values = dictionary->Values();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys and values are parallel lists matched by position. The first matching key decides,
        // and a key with no value at its position gives null.
        if (keys[i] == id) return i < values.size() ? &values[i] : nullptr;
    }
    return nullptr;
}

std::string ItemLookup::GetItemName(const GenericItem* item, const Alloy* alloy) {
    if (item == nullptr) {
        Platform::Debug::LogError("Item you are trying to get the name of is null!");
        return {};
    }
    if (ItemTexts == nullptr) {
        Platform::Debug::LogError("Item names are not available: no item text source is installed");
        return {};
    }
    // An alloy, even one without minerals, selects the crafted name; null selects the plain item
    // name.
    return alloy != nullptr ? ItemTexts->GetCraftedEquipmentName(*item, *alloy) : ItemTexts->GetItemName(*item);
}

std::string ItemLookup::MineralFullAttributes(const Minerals::MineralAsset* item) {
    if (item == nullptr) return {};
    using Minerals::MineralType;
    std::string text;
    // Enhancers and runes get no item level line. Both return early below with a single sentence
    // about their enhancement, so their effects are not listed.
    if (item->Type != MineralType::Enhancer && item->Type != MineralType::Rune) {
        text += TextFormat::Format(Text("BossInventoryItemLevelGreenColor"), {std::to_string(item->ItemLevel)});
    }
    // The enhancement is stored as a fraction and shown as a percentage: 0.25 becomes 25.
    const std::string enhancement = Platform::Format::Fixed(item->Enhancement * 100.0f, 0);
    if (item->Type == MineralType::Enhancer) {
        return text + TextFormat::Format(Text("BossInventoryItemIncreasesBy"), {enhancement});
    }
    if (item->Type == MineralType::Rune) {
        return text + TextFormat::Format(Text("BossInventoryRuneTooltip"), {enhancement});
    }
    bool any = false;
    for (const auto& effect : item->Effects) {
        // Effects of value zero get no line and do not count, so a mineral whose effects are all
        // zero shows the "no attributes" text.
        if (effect.Value == 0.0f) continue;
        std::string value;
        std::string name;
        if (ItemTexts != nullptr) {
            // The empty last argument lets the sign follow the value; the two flags ask for
            // scaling by item level and no plus icon.
            value = ItemTexts->GetValueAdditive(effect.Type, effect.Value, true, false, std::nullopt);
            name = ItemTexts->GetShortAttributeName(effect.Type);
        }
        text.append("\n").append(value).append(" ").append(name);
        any = true;
    }
    if (!any) text.append("\n").append(Text("BossInventoryNoAttributes"));
    return text;
}

std::string ItemLookup::MineraFragmentFullAttributes(const Utils::ConfigAssetHolder& holder,
                                                     const Minerals::MineralFragmentAsset* item) {
    if (item == nullptr) return {};
    const auto alloys = holder.Get<AlloyConfigurationAsset>();
    // Without an alloy configuration the tooltip shows 0 fragments per rune.
    const int perRune = alloys ? alloys->RequiredRuneFragmentsPerRune : 0;
    std::string mineralName;
    if (auto minerals = holder.Get<Minerals::Slots::Minerals>()) {
        for (const auto& mineral : *minerals) {
            if (mineral.Id == item->MineralId) {
                // The mineral's Name is a text key, not display text. If no mineral has the id,
                // the name stays empty in the tooltip.
                mineralName = Text(mineral.Name);
                break;
            }
        }
    }
    // The argument order is fixed by the pattern: count, plural fragment name, mineral name. The
    // plural has its own key, the fragment's Name with "Plural" appended, so each fragment needs
    // that entry in the table.
    return TextFormat::Format(Text("BossInventoryRuneFragmentTooltip"),
                              {std::to_string(perRune), Text(item->Name + "Plural"), mineralName});
}

}  // namespace Corvane::Units::Items
