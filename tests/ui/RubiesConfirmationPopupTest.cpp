// The rubies popup: the minion's picture of its pose arrives on opening and is emptied once the popup
// has closed; a picture that arrives after the popup is gone reaches nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Texture.h"
#include "support/EngineFixture.h"
#include "ui/ProfanityPopup.h"
#include "ui/RubiesConfirmationPopup.h"

namespace {

using Corvane::UI::RubiesConfirmationPopup;

class RubiesConfirmationPopupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::UI::ProfanityPopup::LoadMinionTexture = [this](const std::string& pose,
                                                                std::function<void(const std::string&)> loaded) {
            poses.push_back(pose);
            pending.push_back(std::move(loaded));
        };
        Platform::GameObject* root = Platform::GameObject::Create("RubiesPopup");
        popup = root->AddComponent<RubiesConfirmationPopup>();
        popup->MinionTexture = root->AddComponent<Platform::UI::Texture>();
        popup->TextureName = "MinionSad";
    }
    void TearDown() override {
        Corvane::UI::ProfanityPopup::LoadMinionTexture = nullptr;
        EngineFixture::TearDown();
    }
    RubiesConfirmationPopup* popup = nullptr;
    std::vector<std::string> poses;
    std::vector<std::function<void(const std::string&)>> pending;
};

TEST_F(RubiesConfirmationPopupTest, ThePicturesPoseIsShownThenEmptiedAfterClosing) {
    popup->StartOpeningPanel();
    ASSERT_EQ(poses, std::vector<std::string>{"MinionSad"});
    pending[0]("minion-sad.png");
    EXPECT_EQ(popup->MinionTexture->TextureName, "minion-sad.png");
    popup->StartClosingPanel();
    Step(30);
    EXPECT_FALSE(popup->MinionTexture->HasTexture());
}

TEST_F(RubiesConfirmationPopupTest, APictureArrivingAfterThePopupIsGoneReachesNothing) {
    popup->StartOpeningPanel();
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    ASSERT_EQ(pending.size(), 1u);
    pending[0]("minion-sad.png");  // under the address sanitizer: no write to the gone texture
}

}  // namespace
