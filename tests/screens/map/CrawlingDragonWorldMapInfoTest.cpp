// The world map's display of the player's event tickets and vouchers: counted from what it showed
// to each amount, only while enabled, and reached by nothing once gone.

#include <gtest/gtest.h>

#include "app/localization/LabelGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "screens/map/worldmap/CrawlingDragonWorldMapInfo.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::GUI::WorldMap::CrawlingDragonWorldMapInfo;
using Corvane::Localization::LabelGroup;
using Platform::GameObject;

// Changes the player's tickets and steps the frames by hand to catch the display during a count
// and after it. Info builds the display with two label groups on separate objects, and Shown reads
// the text a player would see. The tests take the running value from ShownTickets and the final
// one from the labels.
class CrawlingDragonWorldMapInfoTest : public TestSupport::MapScreenFixture {
protected:
    // The group holds a single label, which is why Shown may read just the first one.
    static LabelGroup* Group(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* label = go->AddComponent<Platform::UI::Label>();
        auto* group = go->AddComponent<LabelGroup>();
        group->Labels = {label};
        return group;
    }
    CrawlingDragonWorldMapInfo* Info() {
        GameObject* go = GameObject::Create("Currencies");
        // Inactive while the labels are linked, so that both are in place when the display is
        // enabled and starts counting.
        go->SetActive(false);
        auto* info = go->AddComponent<CrawlingDragonWorldMapInfo>();
        info->TicketQuantityLabel = Group("Tickets");
        info->VoucherQuantityLabel = Group("Vouchers");
        go->SetActive(true);
        return info;
    }
    static std::string Shown(const Platform::ObjectRef<LabelGroup>& group) { return group->Labels.front()->Text(); }
};

TEST_F(CrawlingDragonWorldMapInfoTest, ItCountsFromWhatItShowedToEachAmountWhileEnabled) {
    // Set before the display exists: the amount must be picked up on enabling, not from a later
    // change.
    handler->Player->SetTickets(12);
    CrawlingDragonWorldMapInfo* info = Info();
    Step(1, 0.15f);
    Step(1, 0.05f);
    EXPECT_GT(info->ShownTickets(), 0);
    EXPECT_LT(info->ShownTickets(), 12) << "on its way from 0";
    // With these frames 0.6 seconds have passed since enabling, and the count must have reached
    // its amount.
    Step(4, 0.1f);
    EXPECT_EQ(Shown(info->TicketQuantityLabel), "12");
    EXPECT_EQ(Shown(info->VoucherQuantityLabel), "0");

    handler->Player->SetTickets(2);
    Step(1, 0.15f);
    Step(1, 0.05f);
    // The count has to run down from 12 to 2; one that started again from 0 would not be above 2
    // here.
    EXPECT_LT(info->ShownTickets(), 12);
    EXPECT_GT(info->ShownTickets(), 2) << "down from the 12 it showed";
    Step(4, 0.1f);
    EXPECT_EQ(Shown(info->TicketQuantityLabel), "2");

    info->GetGameObject()->SetActive(false);
    handler->Player->SetTickets(30);
    // The same 0.6 seconds in which a whole count finished above, so a display still listening
    // would have moved off 2.
    Step(6, 0.1f);
    EXPECT_EQ(Shown(info->TicketQuantityLabel), "2") << "disabled, it no longer listens";
}

TEST_F(CrawlingDragonWorldMapInfoTest, ADisplayGoneWhileCountingIsReachedByNothing) {
    handler->Player->SetTickets(9);
    CrawlingDragonWorldMapInfo* info = Info();
    // The group lies on an object of its own, not below the display, so it can still be read after
    // the display is destroyed.
    LabelGroup* tickets = info->TicketQuantityLabel.Get();
    Step(1, 0.1f);
    Platform::Object::Destroy(info->GetGameObject());
    // The destroy takes effect in this frame, and the text is noted after it; later frames must
    // leave it as it is.
    Step(1, 0.1f);
    const std::string before = tickets->Labels.front()->Text();
    handler->Player->SetTickets(4);
    Step(5, 0.1f);
    EXPECT_EQ(tickets->Labels.front()->Text(), before) << "neither the count nor the player's change reached the display";
}

}  // namespace
