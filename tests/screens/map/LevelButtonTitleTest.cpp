// The title of a level button of the detail panel: a heroic or berserk level's name with the elite
// word replaced by the playthrough's own, any other level's name as it is, the words of a new
// language when it changes, and a destroyed button no longer listening.

#include <gtest/gtest.h>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "support/EventCalendarFixture.h"

namespace {

using Corvane::GUI::WorldMap::LevelButtonGui;
using Corvane::Level::Level;
using Corvane::Level::LevelManager;
using Corvane::Localization::LocalizationUtil;

class LevelButtonTitleTest : public TestSupport::EventCalendarFixture {
protected:
    void SetUp() override {
        EventCalendarFixture::SetUp();
        texts->Data["PlayMapPlaythroughEliteButton"] = "Elite";
        texts->Data["PlaythroughHeroicButton"] = "Heroic";
        texts->Data["PlaythroughBerserkButton"] = "Berserk";
        texts->Data["CryptName"] = "Elite Crypt of the Elite";
        LocalizationUtil::CacheMainTable();
        level.Id = 2005;
        level.Name = "CryptName";
        Platform::GameObject* object = Platform::GameObject::Create("LevelButton");
        title = object->AddComponent<Platform::UI::Label>();
        auto* localized = object->AddComponent<Corvane::Localization::LocalizeLabel>();
        localized->Label = title;
        button = object->AddComponent<LevelButtonGui>();
    }
    void TearDown() override {
        LevelManager::CurrentLevel = nullptr;
        EventCalendarFixture::TearDown();
    }
    std::string ShownWhenCurrentIs(int id) {
        current.Id = id;
        LevelManager::CurrentLevel = &current;
        button->Setup(&level);
        return title->Text();
    }

    Level level;
    Level current;
    Platform::UI::Label* title = nullptr;
    LevelButtonGui* button = nullptr;
};

TEST_F(LevelButtonTitleTest, TheCurrentLevelsTypeChoosesTheWordInPlaceOfTheEliteOne) {
    const struct {
        int currentId;
        const char* shown;
    } rows[] = {
        {2005, "Heroic Crypt of the Heroic"},
        {3001, "Berserk Crypt of the Berserk"},
        {1101, "Elite Crypt of the Elite"},
        {5, "Elite Crypt of the Elite"},
    };
    for (const auto& row : rows) EXPECT_EQ(ShownWhenCurrentIs(row.currentId), row.shown) << row.currentId;
}

TEST_F(LevelButtonTitleTest, ALanguageChangeWritesTheWordsOfTheNewLanguage) {
    ASSERT_EQ(ShownWhenCurrentIs(2005), "Heroic Crypt of the Heroic");
    texts->Data["PlayMapPlaythroughEliteButton"] = "Elite";
    texts->Data["PlaythroughHeroicButton"] = "Heroique";
    texts->Data["CryptName"] = "Crypte Elite";
    LocalizationUtil::CacheMainTable();
    LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(title->Text(), "Crypte Heroique");
}

TEST_F(LevelButtonTitleTest, ADestroyedButtonNoLongerHearsTheLanguageChange) {
    ASSERT_EQ(ShownWhenCurrentIs(2005), "Heroic Crypt of the Heroic");
    // The button goes, its label stays: a listener left behind would rewrite the label (and, under
    // AddressSanitizer, reach freed memory).
    Platform::Object::Destroy(button);
    Step();
    texts->Data["PlaythroughHeroicButton"] = "Heroique";
    LocalizationUtil::CacheMainTable();
    LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(title->Text(), "Heroic Crypt of the Heroic");
}

}  // namespace
