// The elemental weeks: the element of a week, its start and end at the maintenance hour of the
// reference's weekday, and the title widgets dressed for an element.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/events/ElementalWeekUtil.h"
#include "net/NetworkConfiguration.h"
#include "platform/engine/GameObject.h"
#include "platform/assets/AssetLoader.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Events::ElementalWeekUtil;
using POCO::EquipmentElement;
using Platform::DateTime;

class ElementalWeekTest : public TestSupport::EngineFixture {
protected:
    // A Wednesday at midnight, the maintenance at 10:00, weeks of Fire then Water.
    static inline const DateTime Wednesday{2027, 3, 10, 0, 0, 0};

    void SetUp() override {
        EngineFixture::SetUp();
        auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        auto network = std::make_shared<Corvane::Network::NetworkConfiguration>();
        network->HourOfMaintenance = 10;
        holder->Set<Corvane::Network::NetworkConfiguration>(network);
        config = std::make_shared<Corvane::Events::ElementalWeekAsset>();
        config->ReferenceDate = POCO::SerializedDateTime::FromDateTime(Wednesday);
        config->ElementSequence = {EquipmentElement::Fire, EquipmentElement::Water};
        Corvane::Util::Alias::Set<Corvane::Events::ElementalWeekAsset>(config);
    }
    void TearDown() override {
        ElementalWeekUtil::Release();
        EngineFixture::TearDown();
        Corvane::Util::Alias::Release();
    }
    static DateTime At(int days, int hour, int minute = 0) { return Wednesday.AddDays(days).AddHours(hour).AddMinutes(minute); }

    std::shared_ptr<Corvane::Events::ElementalWeekAsset> config;
};

TEST_F(ElementalWeekTest, EachWeekHasItsElementAndBoundsAtTheMaintenanceHourOfTheReferenceWeekday) {
    const struct {
        const char* name;
        DateTime now;
        EquipmentElement element;
        DateTime start;
        DateTime end;
    } rows[] = {
        {"the first maintenance", At(0, 10), EquipmentElement::Fire, At(0, 10), At(7, 10)},
        {"the next Wednesday at 10:00", At(7, 10), EquipmentElement::Water, At(7, 10), At(14, 10)},
        {"a week later", At(14, 10), EquipmentElement::Fire, At(14, 10), At(21, 10)},
        {"a later Wednesday at 09:00", At(7, 9), EquipmentElement::Fire, At(0, 10), At(7, 10)},
        {"a Monday", At(5, 12), EquipmentElement::Fire, At(0, 10), At(7, 10)},
        {"a Friday", At(2, 12), EquipmentElement::Fire, At(0, 10), At(7, 10)},
        // Before the first week the weeks count back: the moment before it is the last element's.
        {"a minute before the first week", At(0, 9, 59), EquipmentElement::Water, At(-7, 10), At(0, 10)},
        {"six days before", At(-6, 10), EquipmentElement::Water, At(-7, 10), At(0, 10)},
        {"seven days before", At(-7, 10), EquipmentElement::Water, At(-7, 10), At(0, 10)},
        {"eight days before", At(-8, 10), EquipmentElement::Fire, At(-14, 10), At(-7, 10)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ElementalWeekUtil::GetCurrentWeekElement(row.now), row.element) << row.name;
        EXPECT_EQ(ElementalWeekUtil::GetStartDate(row.now), row.start) << row.name;
        EXPECT_EQ(ElementalWeekUtil::GetEndDate(row.now), row.end) << row.name;
    }
}

// The weeks the game ships: every element has its week in turn, so the raid's screens meet each.
TEST_F(ElementalWeekTest, TheShippedWeeksGiveEachElementInTurn) {
    auto shipped = Platform::AssetLoader::Load<Corvane::Events::ElementalWeekAsset>("bundles/scriptableobjects/misc", "ElementalWeekConfig");
    ASSERT_TRUE(shipped) << shipped.Error;
    Corvane::Util::Alias::Set<Corvane::Events::ElementalWeekAsset>(shipped.Asset);
    const DateTime first = shipped.Asset->ReferenceDate.ToDateTime().AddHours(10);
    std::vector<EquipmentElement> weeks;
    for (int week = 0; week < 5; ++week) weeks.push_back(ElementalWeekUtil::GetCurrentWeekElement(first.AddDays(7 * week + 3)));
    EXPECT_EQ(weeks, (std::vector<EquipmentElement>{EquipmentElement::Fire, EquipmentElement::Poison, EquipmentElement::Water,
                                                    EquipmentElement::Shadow, EquipmentElement::Fire}));
}

TEST_F(ElementalWeekTest, AnEmptySequenceOrNoConfigurationMakesEveryWeekRegular) {
    config->ElementSequence.clear();
    EXPECT_EQ(ElementalWeekUtil::GetCurrentWeekElement(At(3, 12)), EquipmentElement::Regular);
    Corvane::Util::Alias::Release();
    EXPECT_EQ(ElementalWeekUtil::GetCurrentWeekElement(At(3, 12)), EquipmentElement::Regular);
}

// A reference date that forms none is refused with the asset, naming it; an asset without one
// loads and counts as no calendar.
TEST_F(ElementalWeekTest, AReferenceDateThatFormsNoDateFailsTheLoadAndAMissingOneMakesEveryWeekRegular) {
    for (const char* date : {R"({"Day": 0, "Month": 0, "Year": 0})", R"({"Day": 31, "Month": 4, "Year": 2027})"}) {
        const auto text = std::string(R"({"ReferenceDate": )") + date + "}";
        try {
            (void)nlohmann::json::parse(text).get<Corvane::Events::ElementalWeekAsset>();
            ADD_FAILURE() << date << " loaded";
        } catch (const nlohmann::json::exception& error) {
            EXPECT_NE(std::string(error.what()).find("ReferenceDate"), std::string::npos) << error.what();
        }
    }
    const auto missing = nlohmann::json::parse("{}").get<Corvane::Events::ElementalWeekAsset>();
    EXPECT_EQ(missing.ReferenceDate.Year, 0);
    config->ReferenceDate = missing.ReferenceDate;
    EXPECT_EQ(ElementalWeekUtil::GetCurrentWeekElement(At(3, 12)), EquipmentElement::Regular);
}

TEST_F(ElementalWeekTest, TheTitleIsDressedInTheElementsSpritesKeyAndColoursWithDefaultsForAMissingOne) {
    Corvane::Events::ElementalWeekTitleColors shadowColors;
    shadowColors.Element = EquipmentElement::Shadow;
    shadowColors.TitleTopColor = Platform::Color(0.1f, 0.2f, 0.3f, 1.0f);
    shadowColors.TitleBottomColor = Platform::Color(0.4f, 0.5f, 0.6f, 1.0f);
    shadowColors.TitleShadowColor = Platform::Color(0.7f, 0.8f, 0.9f, 1.0f);
    shadowColors.TitleBorderColor = Platform::Color(1.0f, 0.0f, 0.5f, 1.0f);
    config->TitleColors = {shadowColors};

    Corvane::Events::ElementalWeekTitleReferences title;
    auto* object = Platform::GameObject::Create("Title");
    title.ElementalBackground = Platform::GameObject::Create("Back")->AddComponent<Platform::UI::Sprite>();
    title.ElementalIconLeft = Platform::GameObject::Create("Left")->AddComponent<Platform::UI::Sprite>();
    title.ElementalIconRight = Platform::GameObject::Create("Right")->AddComponent<Platform::UI::Sprite>();
    title.ElementalTitle = object->AddComponent<Platform::UI::Label>();
    title.ElementalTitleShadow = Platform::GameObject::Create("Shadow")->AddComponent<Platform::UI::Label>();
    title.ElementalTitleLocalizeLabel = Platform::GameObject::Create("TitleKey")->AddComponent<Corvane::Localization::LocalizeLabel>();
    title.ElementalTitleShadowLocalizeLabel = Platform::GameObject::Create("ShadowKey")->AddComponent<Corvane::Localization::LocalizeLabel>();

    // Before any title was dressed, choosing an element dresses nothing.
    ElementalWeekUtil::ChooseElementalWeek(EquipmentElement::Shadow);
    EXPECT_EQ(title.ElementalBackground.Get()->SpriteName, "");

    ElementalWeekUtil::SetElementalWeekInfo(title);
    ElementalWeekUtil::ChooseElementalWeek(EquipmentElement::Shadow);
    EXPECT_EQ(title.ElementalBackground.Get()->SpriteName, "Background-Shadow");
    EXPECT_EQ(title.ElementalIconLeft.Get()->SpriteName, "Decoration-Shadow");
    EXPECT_EQ(title.ElementalIconRight.Get()->SpriteName, "Decoration-Shadow");
    EXPECT_EQ(title.ElementalTitleLocalizeLabel.Get()->DesiredKey, "GuildElementWeekTitleShadow");
    EXPECT_EQ(title.ElementalTitleShadowLocalizeLabel.Get()->DesiredKey, "GuildElementWeekTitleShadow");
    EXPECT_TRUE(title.ElementalTitle.Get()->ApplyGradient);
    EXPECT_EQ(title.ElementalTitle.Get()->GradientTop, shadowColors.TitleTopColor);
    EXPECT_EQ(title.ElementalTitle.Get()->GradientBottom, shadowColors.TitleBottomColor);
    EXPECT_EQ(title.ElementalTitleShadow.Get()->GetColor(), shadowColors.TitleShadowColor);
    EXPECT_EQ(title.ElementalTitleShadow.Get()->EffectColor, shadowColors.TitleBorderColor);

    ElementalWeekUtil::ChooseElementalWeek(EquipmentElement::Poison);
    EXPECT_EQ(title.ElementalBackground.Get()->SpriteName, "Background-Poison");
    EXPECT_EQ(title.ElementalTitle.Get()->GradientTop, Platform::Color(0.18f, 0.17f, 0.41f, 1.0f));
    EXPECT_EQ(title.ElementalTitle.Get()->GradientBottom, Platform::Color(0.49f, 0.43f, 0.29f, 1.0f));
    EXPECT_EQ(title.ElementalTitleShadow.Get()->GetColor(), Platform::Color(0.46f, 0.46f, 1.0f, 1.0f));
    EXPECT_EQ(title.ElementalTitleShadow.Get()->EffectColor, Platform::Color(1.0f, 0.96f, 0.53f, 1.0f));

    // Widgets gone since they were remembered are not reached.
    Platform::Object::Destroy(object);
    Step();
    ElementalWeekUtil::ChooseElementalWeek(EquipmentElement::Fire);
    EXPECT_EQ(title.ElementalBackground.Get()->SpriteName, "Background-Fire");
}

}  // namespace
