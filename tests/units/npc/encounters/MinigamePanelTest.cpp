/*
 * Checks how the minigame panels are read from JSON: which values are accepted, what a left-out
 * field becomes, and which input makes the conversion throw.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "units/npc/AdditionalPanel.h"
#include "units/npc/MinigamesConfigurationAsset.h"

namespace {

using Corvane::Gameplay::AdditionalPanel;
using Platform::UI::Pivot;

// The configuration's panels and the HUD's are one type: what the asset authors is what the display
// places.
TEST(MinigamePanelTest, TheConfigurationsPanelsReadTheirAnchorAndTemplate) {
    // A left-out Pivot becomes TopLeft and a left-out Template an empty string, so a partly filled
    // panel is still valid.
    const struct {
        const char* Json;
        Pivot Anchor;
        const char* Template;
    } rows[] = {
        {R"({"Pivot": 7, "Template": "MinigameTimer"})", Pivot::Bottom, "MinigameTimer"},
        {R"({"Template": "MinigameCounter"})", Pivot::TopLeft, "MinigameCounter"},
        {R"({"Pivot": 8})", Pivot::BottomRight, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Json);
        const AdditionalPanel panel = nlohmann::json::parse(row.Json).get<AdditionalPanel>();
        EXPECT_EQ(panel.Pivot, row.Anchor);
        EXPECT_EQ(panel.Template, row.Template);
        EXPECT_EQ(panel.Prefab.Get(), nullptr) << "joined by the display, not by the asset";
    }
    // The same conversion must also work for panels nested inside the whole configuration, each
    // keeping its own values.
    const auto config = nlohmann::json::parse(R"({"TimerPanel": {"Pivot": 1, "Template": "T"}, "CounterPanel": {"Pivot": 2, "Template": "C"}})")
                            .get<Corvane::Units::MinigamesConfigurationAsset>();
    EXPECT_EQ(config.TimerPanel.Pivot, Pivot::Top);
    EXPECT_EQ(config.CounterPanel.Template, "C");
}

TEST(MinigamePanelTest, APanelOutsideTheNineAnchorsOrNotAnObjectIsAnErrorOfTheAsset) {
    // Pivots run from 0 to 8, so 9 and -1 are the nearest wrong numbers on either side. All four
    // strings are valid JSON, so the exception comes from the conversion and not from the parser.
    for (const char* bad : {R"({"Pivot": 9})", R"({"Pivot": -1})", R"({"Pivot": "top"})", R"([1, "T"])"}) {
        EXPECT_THROW((void)nlohmann::json::parse(bad).get<AdditionalPanel>(), nlohmann::json::exception) << bad;
    }
}

}  // namespace
