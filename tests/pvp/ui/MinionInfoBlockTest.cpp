// The shared minion info block: its widgets made once from their templates, filled from a card
// request (statistics in their looks, the first buff, skill icons in either order with their tooltip
// requests, empty slots blocked or hidden), the long-press actions that outlive their entry, and the
// league rank colours of skulls and tier names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "core/registry/Alias.h"
#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "net/records/pvp/Minion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/ui/BuffUI.h"
#include "pvp/ui/ChooseTeamMinion.h"
#include "pvp/ui/DrawMinionRequest.h"
#include "pvp/ui/MinionInfoReferences.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/ui/StatUI.h"
#include "support/EngineFixture.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using namespace Corvane;
using Multiplayer::DrawMinionRequest;
using Multiplayer::MultiplayerUIUtils;
using Multiplayer::GUI::MinionInfoReferences;
using Multiplayer::GUI::MinionSkillUI;
using Stat = POCO::Multiplayer::MinionStat;

// Puts a minion info block together from bare objects, lets MultiplayerUIUtils build and fill it,
// and reads the widgets back. Block makes the templates and containers, BuildInfoScreen turns them
// into statistic and skill widgets, and ShowMinion then writes a request made by Drawn into those,
// so the build has to come before the show. One test goes through a team entry instead, whose
// Setup and Render do the same work. Looks and league colours come from a configuration in the
// process-wide Alias registry, which the tests that need it register themselves and TearDown
// releases.
Platform::GameObject* BlockUnder(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* child = Platform::GameObject::Create(name);
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// Index 0 is the label behind, which takes outline looks and the sub colour, and index 1 the main
// one, so the order in the list matters to the checks.
Localization::LabelGroup* BlockPair(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* object = BlockUnder(parent, name);
    auto* group = object->AddComponent<Localization::LabelGroup>();
    group->Labels = {BlockUnder(*object, name + "0")->AddComponent<Platform::UI::Label>(), BlockUnder(*object, name + "1")->AddComponent<Platform::UI::Label>()};
    return group;
}

class MinionInfoBlockTest : public TestSupport::EngineFixture {
protected:
    // Drops the configuration a test may have registered, so that a test which sets none does not
    // run with the looks of the one before it.
    void TearDown() override {
        Util::Alias::Release();
        EngineFixture::TearDown();
    }

    // A block with its templates under `root`.
    MinionInfoReferences Block(Platform::GameObject& root, int passives, int actives) {
        // The block is returned by value, but its fields refer to objects under the root, so
        // destroying the root takes the widgets along.
        MinionInfoReferences r;
        r.MinionName = BlockPair(root, "Name");
        r.ArchetypeName = BlockUnder(root, "Archetype")->AddComponent<Platform::UI::Label>();
        r.PassiveSkillCount = passives;
        r.ActiveSkillCount = actives;
        r.PassiveSkillSize = 0.5f;
        r.ActiveSkillSize = 0.75f;
        Platform::GameObject* buff = BlockUnder(root, "Buff");
        auto* buffUI = buff->AddComponent<Multiplayer::GUI::BuffUI>();
        buffUI->AttributeIcon = BlockUnder(*buff, "BuffAttribute")->AddComponent<Platform::UI::Sprite>();
        buffUI->ArchetypeIcon = BlockUnder(*buff, "BuffArchetype")->AddComponent<Platform::UI::Sprite>();
        buffUI->Value = BlockPair(*buff, "BuffValue");
        // The buff widget is used as it stands. The statistic and skill objects are different:
        // they are inactive templates from which the build makes its widgets.
        r.BuffUI = buffUI;
        Platform::GameObject* stat = BlockUnder(root, "Stat");
        auto* statUI = stat->AddComponent<Multiplayer::GUI::StatUI>();
        statUI->Icon = BlockUnder(*stat, "StatIcon")->AddComponent<Platform::UI::Sprite>();
        statUI->Value = BlockPair(*stat, "StatValue");
        stat->SetActive(false);
        r.StatPrefab = stat;
        // Drawn lists its values in this same order, and the icon names and StatUIs indices in the
        // tests rest on it.
        r.Stats = {Stat::HEALTH, Stat::ATTACK, Stat::SPEED, Stat::CRITICAL};
        r.StatsContainer = BlockUnder(root, "Stats")->AddComponent<Platform::UI::Grid>();
        Platform::GameObject* skill = BlockUnder(root, "Skill");
        skill->AddComponent<Platform::UI::TouchArea>();
        auto* button = skill->AddComponent<UI::UIButtonEnhanced>();
        auto* skillUI = skill->AddComponent<MinionSkillUI>();
        skillUI->Icon = skill->AddComponent<Platform::UI::Sprite>();
        // Widget and Icon refer to one sprite here, so the depth read from Widget in the last test
        // is the depth of the icon itself.
        skillUI->Widget = skillUI->Icon.Get();
        skillUI->Button = button;
        skill->SetActive(false);
        r.SkillPrefab = skill;
        r.PassiveSkillsContainer = BlockUnder(root, "Passives")->AddComponent<Platform::UI::Grid>();
        r.ActiveSkillsContainer = BlockUnder(root, "Actives")->AddComponent<Platform::UI::Grid>();
        return r;
    }

    // Skill i is named "Passive" or "Active" plus i, and its sprite adds "-Icon", so the sprite on
    // a widget tells which skill landed there. Passive skills carry one parameter entry and active
    // ones none, which the checks of the tooltip requests rely on. Each statistic brings its
    // finished text with its number, such as "1.50x" for 1.5.
    static DrawMinionRequest Drawn(int passives, int actives) {
        DrawMinionRequest d;
        d.MinionName = "Ogre";
        d.ArchetypeName = "Tank";
        d.Stats = {{1000.0f, "1000", DrawMinionRequest::StatStyle::Buff},
                   {200.0f, "200", DrawMinionRequest::StatStyle::Default},
                   {1.5f, "1.50x", DrawMinionRequest::StatStyle::Default},
                   {12.0f, "12%", DrawMinionRequest::StatStyle::Default}};
        for (int i = 0; i < passives; ++i) d.PassiveSkills.push_back({0, "Passive" + std::to_string(i), "Passive" + std::to_string(i) + "-Icon", {{3.0f, 1.0f, 0, 0}}});
        for (int i = 0; i < actives; ++i) d.ActiveSkills.push_back({0, "Active" + std::to_string(i), "Active" + std::to_string(i) + "-Icon", {}});
        return d;
    }
};

TEST_F(MinionInfoBlockTest, TheBlockIsBuiltOnceWithAnIconPerStatisticAndSizedSkillSlots) {
    Platform::GameObject* root = Platform::GameObject::Create("Block");
    MinionInfoReferences r = Block(*root, 2, 3);
    // Taken before the build, so the check below does not depend on what the build leaves in
    // r.StatPrefab.
    Platform::GameObject* statPrefab = r.StatPrefab.Get();
    MultiplayerUIUtils::BuildInfoScreen(r);
    ASSERT_EQ(r.StatUIs.size(), 4u);
    const char* icons[] = {"Icon-Life", "Icon-Atk", "Icon-AtkSpd", "Icon-Crit"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r.StatUIs[i]->Icon->SpriteName, icons[i]) << i;
    EXPECT_TRUE(statPrefab->IsDestroyPending()) << "the statistic template goes once the block is built";
    ASSERT_EQ(r.PassiveSkills.size(), 2u);
    ASSERT_EQ(r.ActiveSkills.size(), 3u);
    // Size and scale are kept apart: the icon is 104 by 102 in spite of the 0.5 given for passive
    // slots, which goes to the transform's scale. A passive slot so takes up 52 by 51 in the units
    // of its container.
    EXPECT_EQ(r.PassiveSkills[0]->Icon->Width(), 104);
    EXPECT_EQ(r.PassiveSkills[0]->Icon->Height(), 102);
    EXPECT_FLOAT_EQ(r.PassiveSkills[1]->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(r.ActiveSkills[2]->GetTransform()->LocalScale().y, 0.75f);
    EXPECT_TRUE(r.ActiveSkills[0]->IsActiveSkill);
    EXPECT_FALSE(r.PassiveSkills[0]->IsActiveSkill);
    EXPECT_TRUE(r.PassiveSkills[0]->GetTransform()->IsChildOf(r.PassiveSkillsContainer->GetTransform()));
    // By now the statistic template is waiting to be destroyed, so a repeated build has to see
    // that the widgets exist and leave them alone.
    MultiplayerUIUtils::BuildInfoScreen(r);
    EXPECT_EQ(r.StatUIs.size(), 4u) << "a second build makes nothing more";
    EXPECT_EQ(r.PassiveSkills.size(), 2u);
    // Read after both builds and before any frame, so the rise below comes from a layout that was
    // put off and not from the build call itself.
    const int before = r.StatsContainer->Repositions();
    Step(2);
    EXPECT_GT(r.StatsContainer->Repositions(), before) << "laid out on the next frame";
}

TEST_F(MinionInfoBlockTest, ShowingAMinionFillsNamesStatisticsTheFirstBuffAndItsSkillRequests) {
    auto config = std::make_shared<Multiplayer::MultiplayerConfiguration>();
    // Drawn gives health the Buff style and attack the Default one. With green and white as their
    // tints, StatUIs 0 and 1 show which look each style picked.
    config->BuffStat.MainColorTint = Platform::Color(0.0f, 1.0f, 0.0f, 1.0f);
    config->DefaultStat.MainColorTint = Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
    Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(config);
    Platform::GameObject* root = Platform::GameObject::Create("Block");
    MinionInfoReferences r = Block(*root, 2, 2);
    MultiplayerUIUtils::BuildInfoScreen(r);
    DrawMinionRequest d = Drawn(1, 2);
    d.RarityColor.MainColor = Platform::Color(1.0f, 0.0f, 0.0f, 1.0f);
    d.RarityColor.SubColor = Platform::Color(0.4f, 0.0f, 0.0f, 1.0f);
    d.Buffs = {{"+5%", "Icon-Atk", "Icon-Tank"}, {"+9%", "Icon-Life", "Icon-Mage"}};
    int pressed = 0;
    // The action counts into a local variable by reference, so it must not run after this test's
    // body has ended; the press is raised inside it.
    d.OnLongClickStart = [&pressed](const DrawMinionRequest::TooltipShowRequest&) { ++pressed; };
    MultiplayerUIUtils::ShowMinion(r, d);
    EXPECT_EQ(r.MinionName->text(), "Ogre");
    EXPECT_EQ(r.MinionName->GetLabel(1)->GetColor(), d.RarityColor.MainColor) << "the last label takes the main colour";
    EXPECT_EQ(r.MinionName->GetLabel(0)->GetColor(), d.RarityColor.SubColor);
    EXPECT_EQ(r.ArchetypeName->Text(), "Tank");
    EXPECT_EQ(r.StatUIs[2]->Value->text(), "1.50x");
    EXPECT_EQ(r.StatUIs[0]->Value->GetLabel(1)->GetColor(), config->BuffStat.MainColorTint) << "a buffed value takes the buff look";
    EXPECT_EQ(r.StatUIs[1]->Value->GetLabel(1)->GetColor(), config->DefaultStat.MainColorTint);
    EXPECT_TRUE(r.BuffUI->GetGameObject()->ActiveSelf());
    EXPECT_EQ(r.BuffUI->Value->text(), "+5%") << "the first buff only";
    EXPECT_EQ(r.BuffUI->ArchetypeIcon->SpriteName, "Icon-Tank");
    const MinionSkillUI& passive = *r.PassiveSkills[0].Get();
    EXPECT_EQ(passive.SpriteName(), "Passive0-Icon");
    EXPECT_EQ(passive.Request.TooltipType, DrawMinionRequest::TooltipShowRequest::Type::PASSIVE_SKILL);
    // The text keys are made from the asset name: "Passive0" gives "Passive0NameKey" and
    // "Passive0DescKey". The request also carries the minion's four statistics, next to the
    // skill's own parameters.
    EXPECT_EQ(passive.Request.NameKey, "Passive0NameKey");
    EXPECT_EQ(passive.Request.DescriptionKey, "Passive0DescKey");
    EXPECT_EQ(passive.Request.MinionStats.size(), 4u);
    EXPECT_EQ(passive.Request.PassiveSkillParameters.size(), 1u);
    EXPECT_EQ(passive.Request.Target.Get(), passive.GetGameObject());
    const MinionSkillUI& active = *r.ActiveSkills[1].Get();
    EXPECT_EQ(active.Request.TooltipType, DrawMinionRequest::TooltipShowRequest::Type::ACTIVE_SKILL);
    EXPECT_EQ(active.Request.AssetName, "Active1");
    EXPECT_TRUE(active.Request.PassiveSkillParameters.empty());
    r.ActiveSkills[1]->Button->onLongClickStart.Raise();
    EXPECT_EQ(pressed, 1) << "the button's long press reaches the request's action";

    // The same block is filled a second time, so ShowMinion has to switch off the widget that
    // showed "+5%" and not merely skip it.
    d.Buffs.clear();
    MultiplayerUIUtils::ShowMinion(r, d);
    EXPECT_FALSE(r.BuffUI->GetGameObject()->ActiveSelf()) << "no buff, no buff widget";
}

TEST_F(MinionInfoBlockTest, SkillSlotsFillInEitherOrderAndEmptySlotsAreBlockedOrHidden) {
    struct Case {
        const char* name;
        bool inverse;
        bool dark;
        std::vector<bool> showing;  // per passive widget
        int filledWidget;
    };
    // Each block has three passive slots and one skill. In list order skill 0 goes to widget 0, in
    // inverse order to widget 3 - 1 - 0 = 2.
    const Case cases[] = {
        {"list order", false, false, {true, false, false}, 0},
        {"inverse order fills the last", true, false, {false, false, true}, 2},
        {"inverse order with dark sprites", true, true, {false, false, true}, 2},
    };
    for (const Case& c : cases) {
        // Each case gets its own block, because the widgets of a block are made once and the order
        // and sprite choice are set before that.
        Platform::GameObject* root = Platform::GameObject::Create("Block");
        MinionInfoReferences r = Block(*root, 3, 1);
        r.InverseSkillOrder = c.inverse;
        r.UseDarkSprites = c.dark;
        MultiplayerUIUtils::BuildInfoScreen(r);
        MultiplayerUIUtils::ShowMinion(r, Drawn(1, 0));
        for (std::size_t i = 0; i < 3; ++i) {
            const MinionSkillUI& widget = *r.PassiveSkills[i].Get();
            EXPECT_EQ(widget.IsShowing(), c.showing[i]) << c.name << " widget " << i;
            if (c.showing[i]) continue;
            EXPECT_EQ(widget.Blocked(), c.dark) << c.name << " widget " << i;
            // With dark sprites an empty slot stays as a blocked placeholder at an alpha of 72 /
            // 255, about 0.28, with one sprite for passive slots and another for active ones.
            // Without them the icon object is switched off.
            if (c.dark) {
                EXPECT_EQ(widget.Icon->SpriteName, "BerserkersBlood-Icon") << c.name;
                EXPECT_NEAR(widget.Icon->GetColor().a, 72.0f / 255.0f, 1e-6f) << c.name;
            } else {
                EXPECT_FALSE(widget.Icon->GetGameObject()->ActiveSelf()) << c.name << ": no sprite, no icon";
            }
            EXPECT_TRUE(widget.Request.AssetName.empty()) << c.name << ": an emptied slot keeps no skill";
        }
        EXPECT_EQ(r.PassiveSkills[static_cast<std::size_t>(c.filledWidget)]->SpriteName(), "Passive0-Icon") << c.name;
        const MinionSkillUI& active = *r.ActiveSkills[0].Get();
        EXPECT_FALSE(active.IsShowing()) << c.name;
        if (c.dark) {
            EXPECT_EQ(active.Icon->SpriteName, "CounterDamageSkill-Icon") << c.name;
        }
        // The block is gone before the next case makes its own, so two blocks do not stand side by
        // side.
        Platform::Object::Destroy(root);
        Step();
    }
}

TEST_F(MinionInfoBlockTest, ALongPressAfterItsEntryWentReachesNothing) {
    Platform::GameObject* root = Platform::GameObject::Create("Entry");
    auto* entry = root->AddComponent<Multiplayer::ChooseTeamMinion>();
    // The references go in before Setup, which builds the skill widgets from them; ActiveSkills[0]
    // below is there because of that order.
    entry->MinionInfoReferences = Block(*root, 1, 1);
    entry->Setup(nullptr, true);
    POCO::Multiplayer::Minion minion;
    minion.ActiveSkillAssets = {"Fireball"};
    entry->Render(minion, nullptr, {});
    MinionSkillUI* skill = entry->MinionInfoReferences.ActiveSkills[0].Get();
    ASSERT_NE(skill, nullptr);
    // Stops the test if no action was set, since calling a copy of an empty one would say nothing
    // about an entry that has gone.
    ASSERT_TRUE(skill->OnLongClickStart);
    // The action outlives its entry in whoever copied it (a press in flight as the screen goes).
    const MinionSkillUI::LongClick start = skill->OnLongClickStart;
    const MinionSkillUI::LongClick end = skill->OnLongClickEnd;
    // The request is copied too, while its widget still exists, so the calls below use no data of
    // a destroyed object.
    const MinionSkillUI::TooltipShowRequest request = skill->Request;
    UI::UIButtonEnhanced* button = skill->Button.Get();
    // Takes away the entry component and not its game object, and the Step carries it out. The
    // skill widget and its button live on, so the copied actions have to find out by themselves
    // that their entry is gone and then do nothing.
    Platform::Object::Destroy(entry);
    Step();
    start(request);
    end(request);
    // The icon's button outliving the icon: its long press reaches no icon.
    Platform::Object::Destroy(skill);
    Step();
    button->onLongClickStart.Raise();
    button->onLongClickEnd.Raise();
    Step();
    // Neither press reached a card to show its tooltip for.
    EXPECT_EQ(Platform::Object::FindObjectOfType<Followers::Tooltip::LocalizeTooltipFollower>(), nullptr);
}

TEST_F(MinionInfoBlockTest, SkullsAndTierNamesTakeTheirRanksColours) {
    auto config = std::make_shared<Multiplayer::MultiplayerConfiguration>();
    // Three skulls to a rank and 15 leagues make five ranks, one row for each. League 4 gives (4 -
    // 1) / 3 = 1, the second row, and league 13 gives (13 - 1) / 3 = 4, the last.
    config->MaxSkullsPerLeague = 3;
    config->MaxLeague = 15;
    const Platform::Color rank1(1.0f, 0.0f, 0.0f, 1.0f), rank2(0.0f, 1.0f, 0.0f, 1.0f), rank5(0.0f, 0.0f, 1.0f, 1.0f);
    config->UILeagueConfig.resize(5);
    config->UILeagueConfig[0].SkullColors = rank1;
    config->UILeagueConfig[0].OutlineColorTint = rank1;
    config->UILeagueConfig[1].SkullColors = rank2;
    config->UILeagueConfig[1].OutlineColorTint = rank2;
    config->UILeagueConfig[1].GradientTopColor = rank2;
    config->UILeagueConfig[4].SkullColors = rank5;
    // The last row gets an outline colour although the tier name of the last rank is expected to
    // stay grey. That way the test shows the row being passed over and not just being empty.
    config->UILeagueConfig[4].OutlineColorTint = rank5;
    Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(config);
    // Put on label 0 before the styling and equal to no rank colour, so an untouched label can be
    // told from a styled one.
    const Platform::Color authored(0.5f, 0.5f, 0.5f, 1.0f);
    struct Case {
        int league;
        Platform::Color skull;
        Platform::Color tier;  // label 0 after the styling
    };
    // League 0 cannot be left to the division: in C++ (0 - 1) / 3 is 0, which would pick the first
    // row's red instead of white. League 30 gives (30 - 1) / 3 = 9, past the five rows.
    const Case cases[] = {
        {1, rank1, rank1},
        {3, rank1, rank1},
        {4, rank2, rank2},
        {13, rank5, authored},  // the last rank keeps the authored look
        {15, rank5, authored},
        {0, Platform::Color::white, authored},   // below league 1: no row
        {-2, Platform::Color::white, authored},
        {30, Platform::Color::white, authored},  // a rank past the rows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MultiplayerUIUtils::GetSkullColor(c.league), c.skull) << c.league;
        Platform::GameObject* object = Platform::GameObject::Create("Tier");
        Localization::LabelGroup* group = BlockPair(*object, "TierLabel");
        group->GetLabel(0)->SetColor(authored);
        MultiplayerUIUtils::SetupLeagueTierLabelGroup(*group, c.league);
        EXPECT_EQ(group->GetLabel(0)->GetColor(), c.tier) << c.league;
    }
}

}  // namespace

namespace {

// A statistic's look puts its effect kind and distance on each of its two labels, and a league tier's
// name takes its rank's outline size as the main label's effect distance.
TEST_F(MinionInfoBlockTest, LooksCarryTheirLabelEffectKindAndDistance) {
    struct Case {
        const char* name;
        int outlineStyle;
        Platform::Vector2 outlineDistance;
        int mainStyle;
        Platform::Vector2 mainDistance;
        Platform::UI::LabelEffect outline;
        Platform::UI::LabelEffect main;
    };
    // The outline fields go to label 0 and the main fields to label 1. The style numbers run from
    // 0 for no effect over 1 for shadow and 2 for outline to 3 for the eight-way outline. The last
    // two cases give the labels different distances, so a swap between them would show.
    const Case cases[] = {
        {"none", 0, {1.0f, 1.0f}, 0, {1.0f, 1.0f}, Platform::UI::LabelEffect::None, Platform::UI::LabelEffect::None},
        {"shadow under an outline", 2, {2.0f, 3.0f}, 1, {1.0f, -1.0f}, Platform::UI::LabelEffect::Outline, Platform::UI::LabelEffect::Shadow},
        {"eight-way outline", 3, {1.5f, 1.5f}, 3, {0.5f, 0.5f}, Platform::UI::LabelEffect::Outline8, Platform::UI::LabelEffect::Outline8},
    };
    for (const Case& c : cases) {
        Platform::GameObject* object = Platform::GameObject::Create("Stat");
        auto* stat = object->AddComponent<Multiplayer::GUI::StatUI>();
        stat->Value = BlockPair(*object, "StatValue");
        Multiplayer::LabelGroupStyle style;
        style.OutlineEffectStyle = c.outlineStyle;
        style.OutlineEffectDistance = c.outlineDistance;
        style.MainEffectStyle = c.mainStyle;
        style.MainEffectDistance = c.mainDistance;
        // The look is handed over directly, so this half runs before any configuration is
        // registered; the tier half below needs one.
        stat->SetStyle(style);
        const Platform::UI::Label* outline = stat->Value->GetLabel(0);
        const Platform::UI::Label* main = stat->Value->GetLabel(1);
        EXPECT_EQ(outline->Effect, c.outline) << c.name;
        EXPECT_EQ(outline->EffectDistance, c.outlineDistance) << c.name;
        EXPECT_EQ(main->Effect, c.main) << c.name;
        EXPECT_EQ(main->EffectDistance, c.mainDistance) << c.name;
    }

    auto config = std::make_shared<Multiplayer::MultiplayerConfiguration>();
    config->MaxSkullsPerLeague = 3;
    config->MaxLeague = 15;
    config->UILeagueConfig.resize(5);
    // Just the second row gets a size, and league 4 falls there by (4 - 1) / 3 = 1. It lands on
    // label 1, whereas the outline colour of the same row goes to label 0.
    config->UILeagueConfig[1].OutlineSize = Platform::Vector2(2.0f, 3.0f);
    Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(config);
    Platform::GameObject* tier = Platform::GameObject::Create("Tier");
    Localization::LabelGroup* group = BlockPair(*tier, "TierLabel");
    MultiplayerUIUtils::SetupLeagueTierLabelGroup(*group, 4);
    EXPECT_EQ(group->GetLabel(1)->EffectDistance, Platform::Vector2(2.0f, 3.0f)) << "league 4: the second rank's outline size";
}

// A skill icon draws over its neighbours while it is enabled and under them once disabled, so a tooltip
// or a card shown over a hidden slot is not covered by it.
TEST_F(MinionInfoBlockTest, ASkillIconsWidgetIsRaisedWhileItIsEnabledAndLoweredOnceDisabled) {
    Platform::GameObject* root = Platform::GameObject::Create("Block");
    MinionInfoReferences r = Block(*root, 1, 1);
    // The slots are made from an inactive template and are active afterwards, so the raised depth
    // is in place before a minion is shown.
    MultiplayerUIUtils::BuildInfoScreen(r);
    MinionSkillUI* skill = r.ActiveSkills[0].Get();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Widget->Depth, 1) << "made enabled";
    skill->GetGameObject()->SetActive(false);
    EXPECT_EQ(skill->Widget->Depth, -1);
    // Enabling the slot again has to bring the depth back to 1, so that hiding and showing it many
    // times does not let it drift.
    skill->GetGameObject()->SetActive(true);
    EXPECT_EQ(skill->Widget->Depth, 1);
    // The Step carries out the destruction while the engine fixture is still up, so the icon's
    // last disabling happens inside the test.
    Platform::Object::Destroy(root);
    Step();
}

}  // namespace
