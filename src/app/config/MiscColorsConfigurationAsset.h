#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/ItemRarity.h"
#include "items/minerals/MineralType.h"
#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"

namespace Corvane::Configuration {

// Colours of events, minerals, item qualities and quests; the colour fields are filled out by the
// screens that show them.
class MiscColorsConfigurationAsset {
public:
    // The colours of objective texts by state; a warning colour asks the objective list to show itself.
    Platform::Color QuestSuccessColor = Platform::Color::green;
    Platform::Color QuestWarningColor = Platform::Color::yellow;
    Platform::Color QuestFailureColor = Platform::Color::red;
    Platform::Color QuestRegularColor = Platform::Color::white;
    // The countdowns of timed events: one that runs now, one still to come.
    Platform::Color StartEventColor{0.42f, 0.86f, 0.18f, 1.0f};
    Platform::Color UpcomingEventColor{1.0f, 0.76f, 0.0f, 1.0f};
    // The frame colours of the chest icons: minerals by their type, the other rewards by rarity.
    SerializableDictionary<Minerals::MineralType, Platform::Color> MineralColorByMineralType;
    SerializableDictionary<Units::Items::ItemRarity, Platform::Color> ItemColorByItemQuality;
};

inline void from_json(const nlohmann::json& j, MiscColorsConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "MiscColorsConfigurationAsset");
    Platform::Json::Read(j, "StartEventColor", a.StartEventColor);
    Platform::Json::Read(j, "UpcomingEventColor", a.UpcomingEventColor);
    Platform::Json::Read(j, "MineralColorByMineralType", a.MineralColorByMineralType);
    Platform::Json::Read(j, "ItemColorByItemQuality", a.ItemColorByItemQuality);
    Platform::Json::Read(j, "QuestSuccessColor", a.QuestSuccessColor);
    Platform::Json::Read(j, "QuestWarningColor", a.QuestWarningColor);
    Platform::Json::Read(j, "QuestFailureColor", a.QuestFailureColor);
    Platform::Json::Read(j, "QuestRegularColor", a.QuestRegularColor);
}

}  // namespace Corvane::Configuration
