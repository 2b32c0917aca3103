/*
 * Opens the country popup through the popup handler, on a template put together in code, and
 * checks which countries it lists, which one it chooses at first and what it reports back. The
 * fixture fills the localisation table and the configured countries and holds the template until
 * Open lets it arrive. Answers come back through the handler's callback into two parallel lists,
 * one entry per closed popup. Waits are counted in engine steps, because opening and closing are
 * animated and a pick acts differently while the popup is still opening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/LocalizedText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchArea.h"
#include "player/HolderAssetRows.h"
#include "social/inspect/CountrySelectionItem.h"
#include "social/inspect/CountrySelectionPopup.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Players::Country;
using Corvane::Social::CountrySelectionItem;
using Corvane::Social::CountrySelectionPopup;
using Corvane::UI::GenericConfirmationPopup;
using Platform::GameObject;

GameObject* CountryChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// The popup's template as a bundle would hold it: the list under a panel, and an entry template.
GameObject* PopupTemplate() {
    GameObject* root = GameObject::Create("CountrySelectionPopup");
    root->SetActive(false);
    auto* popup = root->AddComponent<CountrySelectionPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = CountryChild(root, "Title")->AddComponent<Platform::UI::Label>();
    GameObject* list = CountryChild(root, "Countries");
    popup->GridCountries = list->AddComponent<Platform::UI::Grid>();
    popup->ScrollCountries = list->AddComponent<Platform::UI::ScrollView>();
    popup->CountriesPanel = list->AddComponent<Platform::UI::Panel>();
    GameObject* entry = CountryChild(root, "CountryEntry");
    entry->SetActive(false);
    entry->AddComponent<Platform::UI::TouchArea>();
    entry->AddComponent<Corvane::UI::UIButtonEnhanced>();
    auto* item = entry->AddComponent<CountrySelectionItem>();
    item->CountryLabel = entry->AddComponent<Platform::UI::Label>();
    popup->CountryItemTemplate = entry;
    return root;
}

class CountrySelectionPopupTest : public TestSupport::EngineFixture {
protected:
    // The engine has to be up before the first GameObject is created, and the holder has to stand
    // behind the alias before SetCountries writes through it.
    void SetUp() override {
        EngineFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"CountryAny", "Anywhere"}, {"CountryZ", "Zembla"}, {"CountryA", "Arcadia"}, {"CountryM", "Moravia"}};
        Corvane::Localization::LocalizationUtil::Main = table;
        Corvane::Util::LocalizedText::Install(&Corvane::Localization::LocalizationUtil::MainText);
        content.Texts["SelectACountryPopupTitle"] = "Select a country";
        Corvane::UI::UIContent::Install(&content);
        auto* holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // The order follows neither id nor name: 7, -1, 3, 5 reads Zembla, Anywhere, Arcadia,
        // Moravia. A popup that sorted its list either way would therefore fail the first test.
        SetCountries({{7, "CountryZ"}, {-1, "CountryAny"}, {3, "CountryA"}, {5, "CountryM"}});
        handler = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        content.Templates["CountrySelectionPopup"] = PopupTemplate();
    }
    // The installed content is a member of this fixture, so its pointer is withdrawn before the
    // fixture goes. The engine goes down before the tweens and the texts are let go.
    void TearDown() override {
        Corvane::UI::UIContent::Install(nullptr);
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Util::LocalizedText::Install(nullptr);
    }
    // Replaces the whole asset in the holder instead of adding to it. A test that wants other
    // countries calls this before Open.
    static void SetCountries(std::vector<Country> countries) {
        auto location = std::make_shared<Corvane::Players::GeographicLocationAsset>();
        location->Countries = std::move(countries);
        Corvane::Util::Alias::Holder->Set<Corvane::Players::GeographicLocationAsset>(location);
    }
    // Opens the popup through the handler; the answers it reports land in `answers`.
    CountrySelectionPopup* Open(bool anyCountry) {
        // The last callback writes to this local by reference, so it has to run before Open
        // returns. Arrive, which delivers the held template, is what makes it run in time.
        GenericConfirmationPopup* given = nullptr;
        handler->OpenCountryPopup(
            [this](bool confirmed, GenericConfirmationPopup* popup) {
                answers.push_back(confirmed);
                auto* countries = dynamic_cast<CountrySelectionPopup*>(popup);
                // A 0 records that no country was chosen; none of the ids configured here is 0, so
                // the two cannot be confused.
                chosen.push_back(countries != nullptr && countries->SelectedCountry ? countries->SelectedCountry->Id : 0);
            },
            "SelectACountryPopupTitle", anyCountry, {}, [&given](GenericConfirmationPopup* popup) { given = popup; });
        content.Arrive();
        return dynamic_cast<CountrySelectionPopup*>(given);
    }
    // Skips entries that are gone or switched off, so the result is what a player would see, in
    // list order.
    static std::vector<int> Listed(const CountrySelectionPopup& popup) {
        std::vector<int> ids;
        for (const auto& ref : popup.Items()) {
            if (ref.Get() != nullptr && ref->GetGameObject()->ActiveSelf()) ids.push_back(ref->Country().Id);
        }
        return ids;
    }

    TestSupport::HeldTemplateContent content;
    Corvane::UI::PopupHandler* handler = nullptr;
    std::vector<bool> answers;
    std::vector<int> chosen;
};

TEST_F(CountrySelectionPopupTest, TheAnyCountryEntryIsListedOnlyWhenAskedAtItsOwnPlaceInTheConfiguredOrder) {
    struct Row {
        bool anyCountry;
        std::vector<int> listed;
        std::vector<std::string> labels;
    };
    const Row rows[] = {
        {false, {7, 3, 5}, {"Zembla", "Arcadia", "Moravia"}},
        {true, {7, -1, 3, 5}, {"Zembla", "Anywhere", "Arcadia", "Moravia"}},
    };
    for (const Row& row : rows) {
        CountrySelectionPopup* popup = Open(row.anyCountry);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->PopupTitle->Text(), "Select a country");
        EXPECT_EQ(Listed(*popup), row.listed) << row.anyCountry;
        std::vector<std::string> labels;
        // Unlike Listed, this reads the entries without the active check. A switched-off leftover
        // would give one label too many and fail against the expected three or four.
        for (const auto& ref : popup->Items()) labels.push_back(ref->CountryLabel->Text());
        EXPECT_EQ(labels, row.labels) << row.anyCountry;
        ASSERT_TRUE(popup->SelectedCountry);
        // Both rows expect 7, since Anywhere stands second in the configuration and never comes
        // first in the list.
        EXPECT_EQ(popup->SelectedCountry->Id, 7) << "the first listed country is preselected";
        // The first wait lets the opening finish before the cancel, the second lets the closing
        // finish and report before the next row opens its own popup.
        Step(40);
        popup->Cancel();
        Step(40);
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(handler->OpenCount(), 0u) << "the handler closes the popup before it reports";
}

TEST_F(CountrySelectionPopupTest, APickConfirmsWithThatCountryAndAConfirmWithoutOneReturnsThePreselected) {
    CountrySelectionPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    // During the opening animation a pick only changes the choice.
    popup->Items()[1]->OnSelect();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(popup->SelectedCountry->Id, 3);
    Step(40);
    // The opening is over by now, so the same call on index 2 also confirms, and country 5 is
    // reported.
    popup->Items()[2]->OnSelect();
    Step(40);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(chosen, std::vector<int>{5});
    // A new popup starts again from the first listed country: the confirm reports 7, not the 5
    // picked before. The list of choices still holds the earlier 5.
    popup = Open(true);
    Step(40);
    popup->Confirm();
    Step(40);
    EXPECT_EQ(chosen, (std::vector<int>{5, 7}));
}

TEST_F(CountrySelectionPopupTest, WithNoCountryListedNothingIsPreselectedAndAConfirmIsIgnored) {
    // The configuration is not empty here, but its one entry is the Anywhere entry, which is left
    // out when not asked for.
    SetCountries({{-1, "CountryAny"}});
    CountrySelectionPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_FALSE(popup->SelectedCountry);
    Step(40);
    popup->Confirm();
    // The ignored confirm must also leave the popup open, because the cancel below still has to be
    // answered, and with a single false.
    Step(5);
    EXPECT_TRUE(answers.empty());
    popup->Cancel();
    Step(40);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(CountrySelectionPopupTest, AnEntryWhosePopupIsGoneDoesNothing) {
    CountrySelectionPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    GameObject* entry = popup->Items()[0]->GetGameObject();
    // Taken out of the popup's hierarchy first, the entry outlives the popup; left under it, the
    // entry would be destroyed along with it.
    entry->GetTransform().SetParent(nullptr);
    Platform::Object::Destroy(popup->GetGameObject());
    Step(2);
    entry->GetComponent<CountrySelectionItem>()->OnSelect();
    EXPECT_TRUE(answers.empty());
}

}  // namespace
