/*
 * Checks the popup in which a player chooses a picture, and the avatar component that shows it,
 * against test doubles for the template and texture sources. The fixture installs these globally,
 * opens the popup through PopupHandler and lets the held template arrive; the popup then lists one
 * entry for each number in the avatar collection, and a picture is requested through
 * IAvatarTextures for each. The pick is kept in the popup, where the opener's callback reads it.
 * The texture double can hold its answers back, which lets a test destroy the popup between a
 * request and its answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "core/util/LocalizedText.h"
#include "guild/IconSelectionItem.h"
#include "guild/IconSelectionPopup.h"
#include "guild/GuildTemplateTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITemplateTypes.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchArea.h"
#include "player/HolderAssetRows.h"
#include "player/model/AvatarCollection.h"
#include "player/model/AvatarComponent.h"
#include "player/model/PlayerTemplateTypes.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Guild::IconSelectionItem;
using Corvane::Guild::IconSelectionPopup;
using Corvane::UI::GenericConfirmationPopup;
using Corvane::UI::IconType;
using Platform::GameObject;

// Parenting matters beyond layout: a child counts as active in the hierarchy only while its
// parents are, and it is destroyed together with them.
GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// The popup's template as its bundle holds it: the grid, and an entry template with its avatar.
GameObject* PopupTemplate() {
    GameObject* root = GameObject::Create("IconSelectionPopup");
    root->SetActive(false);
    auto* popup = root->AddComponent<IconSelectionPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = Child(root, "Title")->AddComponent<Platform::UI::Label>();
    popup->IconsGrid = Child(root, "IconsGrid");
    GameObject* confirm = Child(root, "Confirm");
    confirm->AddComponent<Platform::UI::TouchArea>();
    popup->ConfirmButtonBehaviour = confirm->AddComponent<Corvane::UI::UIButtonEnhanced>();
    GameObject* holder = Child(root, "IconTemplates");
    // The holder is switched off rather than the entry, so the template entry is not active in the
    // hierarchy while its own flag stays on. Listed counts only entries active in the hierarchy.
    holder->SetActive(false);
    GameObject* entry = Child(holder, "IconEntry");
    entry->AddComponent<Platform::UI::TouchArea>();
    entry->AddComponent<Corvane::UI::UIButtonEnhanced>();
    auto* avatar = entry->AddComponent<Corvane::Players::AvatarComponent>();
    avatar->AvatarTexture = entry->AddComponent<Platform::UI::Texture>();
    auto* item = entry->AddComponent<IconSelectionItem>();
    item->Avatar = avatar;
    GameObject* mark = Child(entry, "Mark");
    mark->SetActive(false);
    item->SelectedMark = mark;
    popup->IconItemTemplate = entry;
    return root;
}

// The pictures' bundles: a load is answered when the test says so, or at once.
class Textures final : public Corvane::Players::IAvatarTextures {
public:
    bool Deferred = false;
    std::vector<std::string> Asked;
    std::vector<std::function<void()>> Waiting;
    // Every request is noted as "bundle/asset" in the order made, whether it is answered at once
    // or held. The asset name is handed back as the texture, so a widget showing "Player-04"
    // proves which load reached it.
    void LoadTexture(const std::string& bundleName, const std::string& assetName,
                     std::function<void(const std::string& texture)> loaded) override {
        Asked.push_back(bundleName + "/" + assetName);
        auto answer = [assetName, loaded = std::move(loaded)] { loaded(assetName); };
        if (Deferred) {
            Waiting.push_back(std::move(answer));
        } else {
            answer();
        }
    }
};

class IconSelectionPopupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"IconPopupTitle", "Choose your picture"}};
        Corvane::Localization::LocalizationUtil::Main = table;
        Corvane::Util::LocalizedText::Install(&Corvane::Localization::LocalizationUtil::MainText);
        // The title has the same words in the localization table and in the content, so the check
        // on it holds whichever of the two is read.
        content.Texts["IconPopupTitle"] = "Choose your picture";
        Corvane::UI::UIContent::Install(&content);
        auto* holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        auto avatars = std::make_shared<Corvane::Players::AvatarCollection>();
        avatars->PlayerIconsAssetBundleName = "sprites/players";
        avatars->GuildIconsAssetBundleName = "sprites/guilds";
        // The numbers are unsorted, so a list that came out sorted would fail. A texture name is
        // the prefix and the number padded to two digits: 4 gives "Player-04" and 12 gives
        // "Player-12".
        avatars->PlayerAvatars = {"Player-", {4, 1, 12}};
        avatars->GuildAvatars = {"Guild-", {2, 3}};
        holder->Set<Corvane::Players::AvatarCollection>(avatars);
        handler = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        content.Templates["IconSelectionPopup"] = PopupTemplate();
    }
    void TearDown() override {
        // The content is a member of this fixture, so the global pointer to it has to be dropped
        // before the fixture is destroyed.
        Corvane::UI::UIContent::Install(nullptr);
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Util::LocalizedText::Install(nullptr);
    }
    // Opens the popup and returns it once its template is there, or null if none was handed over.
    // The opener's callback may run much later, so it captures the fixture. The callback that
    // hands over the popup captures a local by reference, which works only because Arrive delivers
    // the template before this method returns.
    IconSelectionPopup* Open(IconType type) {
        GenericConfirmationPopup* given = nullptr;
        handler->OpenIconPopup(
            [this](bool confirmed, GenericConfirmationPopup* popup) {
                answers.push_back(confirmed);
                const auto* icons = dynamic_cast<const Corvane::UI::IIconSelectionPopup*>(popup);
                // -2 marks a popup without the icon interface, so it cannot be confused with -1,
                // which means nothing was picked.
                picked.push_back(icons != nullptr ? icons->PickedIcon() : -2);
                stillOpenWhenHeard.push_back(handler->OpenCount());
            },
            type, "IconPopupTitle", {}, [&given](GenericConfirmationPopup* popup) { given = popup; });
        content.Arrive();
        return dynamic_cast<IconSelectionPopup*>(given);
    }
    // Skips entries already destroyed or no longer active, so after a change of kind only the
    // entries still in view are compared.
    static std::vector<int> Listed(const IconSelectionPopup& popup) {
        std::vector<int> ids;
        for (const auto& ref : popup.Items()) {
            if (ref.Get() != nullptr && ref->GetGameObject()->ActiveInHierarchy()) ids.push_back(ref->IconId);
        }
        return ids;
    }

    TestSupport::HeldTemplateContent content;
    Corvane::UI::PopupHandler* handler = nullptr;
    Textures textures;
    // Declared after textures because it points at it: members are destroyed in reverse order, so
    // the slot goes first.
    Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*> texturesSlot{Corvane::Players::IAvatarTextures::Current, &textures};
    std::vector<bool> answers;
    std::vector<int> picked;
    std::vector<std::size_t> stillOpenWhenHeard;
};

TEST_F(IconSelectionPopupTest, ThePlayersOrTheGuildsPicturesAreListedInTheCollectionsOrderWithNothingPicked) {
    struct Row {
        IconType Type;
        std::vector<int> Listed;
        std::vector<std::string> Loaded;
    };
    const Row rows[] = {
        {IconType::Player, {4, 1, 12}, {"sprites/players/Player-04", "sprites/players/Player-01", "sprites/players/Player-12"}},
        {IconType::Guild, {2, 3}, {"sprites/guilds/Guild-02", "sprites/guilds/Guild-03"}},
    };
    for (const Row& row : rows) {
        textures.Asked.clear();
        IconSelectionPopup* popup = Open(row.Type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->PopupTitle->Text(), "Choose your picture");
        EXPECT_EQ(Listed(*popup), row.Listed);
        EXPECT_EQ(textures.Asked, row.Loaded);
        EXPECT_EQ(popup->SelectedIcon, -1);
        EXPECT_TRUE(popup->SelectedIconTexture.empty());
        // The steps let the opening run out before the cancel, and the closing before the next
        // kind is opened through the same handler.
        Step(40);
        popup->Cancel();
        Step(40);
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(picked, (std::vector<int>{-1, -1})) << "a cancel without a pick reports none";
}

TEST_F(IconSelectionPopupTest, TheOpenerHearsThePickOnceThePopupIsClosed) {
    IconSelectionPopup* popup = Open(IconType::Player);
    ASSERT_NE(popup, nullptr);
    Step(40);
    ASSERT_EQ(popup->Items().size(), 3u);
    IconSelectionItem* second = popup->Items()[1].Get();
    EXPECT_FALSE(popup->ConfirmButtonBehaviour->IsActive()) << "nothing to confirm before a pick";
    second->Select();
    EXPECT_TRUE(popup->ConfirmButtonBehaviour->IsActive());
    EXPECT_EQ(popup->SelectedIcon, 1);
    EXPECT_EQ(popup->SelectedIconTexture, "Player-01");
    EXPECT_TRUE(second->SelectedMark->ActiveSelf());
    EXPECT_FALSE(popup->Items()[0]->SelectedMark->ActiveSelf());
    popup->Items()[2]->Select();
    EXPECT_EQ(popup->SelectedIcon, 12) << "the last tap is the pick";
    EXPECT_FALSE(second->SelectedMark->ActiveSelf());
    popup->Confirm();
    // The opener is told as the popup closes, so its answer is checked after the closing has had
    // time to run.
    Step(40);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(picked, std::vector<int>{12});
    EXPECT_EQ(handler->OpenCount(), 0u);
}

TEST_F(IconSelectionPopupTest, ASetupForTheKindListedKeepsItsEntriesAndForgetsThePickAnotherKindReplacesThem) {
    IconSelectionPopup* popup = Open(IconType::Player);
    ASSERT_NE(popup, nullptr);
    // The address is kept to tell reused entries from rebuilt ones that would list the same
    // numbers.
    const IconSelectionItem* first = popup->Items()[0].Get();
    popup->Items()[0]->Select();
    popup->Setup(IconType::Player);
    EXPECT_EQ(popup->Items()[0].Get(), first) << "the same entries";
    EXPECT_EQ(popup->SelectedIcon, -1);
    EXPECT_FALSE(first->SelectedMark->ActiveSelf());
    popup->Setup(IconType::Guild);
    Step();
    EXPECT_EQ(Listed(*popup), (std::vector<int>{2, 3}));
    popup->Setup(IconType::None);
    Step();
    EXPECT_TRUE(Listed(*popup).empty()) << "no kind lists nothing";
}

// Lifetime: pictures that arrive after their popup went reach nothing.
// A picture number the collection does not list (a member record's 0) names no texture: the avatar
// asks its bundle for nothing and keeps the picture it shows; a listed one is loaded.
TEST_F(IconSelectionPopupTest, AnAvatarOfANumberTheCollectionDoesNotListAsksForNoTexture) {
    auto* entry = GameObject::Create("Member");
    auto* avatar = entry->AddComponent<Corvane::Players::AvatarComponent>();
    avatar->AvatarTexture = entry->AddComponent<Platform::UI::Texture>();
    avatar->AvatarTexture->TextureName = "Default-Avatar";
    // 2 is the telling case: the guild pictures include it, the player pictures 4, 1 and 12 do
    // not, so Setup with a bare number must look among the players' pictures alone.
    for (int unlisted : {0, 2, -1}) {
        avatar->Setup(unlisted);
        EXPECT_TRUE(textures.Asked.empty()) << "picture " << unlisted;
        EXPECT_EQ(avatar->AvatarTexture->TextureName, "Default-Avatar");
    }
    avatar->Setup(12);
    EXPECT_EQ(textures.Asked, (std::vector<std::string>{"sprites/players/Player-12"}));
    EXPECT_EQ(avatar->AvatarTexture->TextureName, "Player-12");
}

TEST_F(IconSelectionPopupTest, PicturesArrivingAfterThePopupWentReachNothing) {
    textures.Deferred = true;
    IconSelectionPopup* popup = Open(IconType::Player);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(textures.Waiting.size(), 3u);
    // The first answer arrives while the popup lives and is shown. This proves that the held
    // callbacks work, so the later silence comes from the popup being gone.
    textures.Waiting[0]();
    EXPECT_EQ(popup->Items()[0]->Texture(), "Player-04");
    // An ObjectRef reads as null once its object is destroyed, whereas a raw pointer could not be
    // checked afterwards.
    const Platform::ObjectRef<IconSelectionItem> last(popup->Items()[2].Get());
    Platform::Object::DestroyImmediate(popup->GetGameObject());
    Step();
    ASSERT_EQ(last.Get(), nullptr) << "the entries went with their popup";
    // Starts at 1 because answer 0 has already run. The closures outlive the entries they were
    // made for, so running them must not touch a destroyed entry.
    for (std::size_t i = 1; i < textures.Waiting.size(); ++i) textures.Waiting[i]();
    Step();
    EXPECT_EQ(textures.Asked.size(), 3u) << "nothing asked again for a gone popup";
}

// A template names an avatar's three widgets: the picture, the ranking frame and the plain frame.
TEST_F(IconSelectionPopupTest, ATemplatesAvatarTakesItsPictureAndBothFramesFromItsOwnCopy) {
    // The document names its components by type, so the types are registered before it is parsed.
    Platform::UI::UITemplateTypes::Register();
    Corvane::Players::PlayerTemplateTypes::Register();
    Corvane::Guild::GuildTemplateTypes::Register();
    // Picture and RankingFrame are both of type Texture, so swapped links would still fit the
    // fields; comparing each field with the child of that name is what catches a swap.
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Entry", "components": [{"type": "AvatarComponent", "fields": {
            "AvatarTexture": {"link": "Picture"}, "FrameTexture": {"link": "RankingFrame"}, "FrameSprite": {"link": "PlainFrame"}}}]},
        {"name": "Picture", "parent": "Entry", "components": [{"type": "Texture"}]},
        {"name": "RankingFrame", "parent": "Entry", "components": [{"type": "Texture"}]},
        {"name": "PlainFrame", "parent": "Entry", "components": [{"type": "Sprite"}]}]})");
    auto parsed = Platform::SceneTemplate::Parse(document, "Entry");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* copy = parsed.Asset->Instantiate();
    auto* avatar = copy->GetComponent<Corvane::Players::AvatarComponent>();
    ASSERT_NE(avatar, nullptr);
    Platform::Transform& root = copy->GetTransform();
    // The children are looked up under the copy, so a link still pointing into the template's
    // objects would fail here.
    EXPECT_EQ(avatar->AvatarTexture.Get(), root.Find("Picture")->GetGameObject()->GetComponent<Platform::UI::Texture>());
    EXPECT_EQ(avatar->FrameTexture.Get(), root.Find("RankingFrame")->GetGameObject()->GetComponent<Platform::UI::Texture>());
    EXPECT_EQ(avatar->FrameSprite.Get(), root.Find("PlainFrame")->GetGameObject()->GetComponent<Platform::UI::Sprite>());
}

}  // namespace
