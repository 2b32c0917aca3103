/*
 * Checks how a panel opens and how its widget animations hold it open. A panel counts as animating
 * while its opening or an animation that names it as owner is running, so the tests start one or
 * the other, step frames and watch IsAnimating together with the finish events. Frames are a
 * sixtieth of a second, and an animation ends 0.1 s plus its delay plus its duration after its
 * start. Later tests follow the position tween through its update loops and the toolkit path, and
 * the last two read panels and animations from JSON templates, which need their types registered
 * before parsing.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "ui/BasePanel.h"
#include "ui/CVUIAnimation.h"
#include "ui/UITemplateTypes.h"
#include "platform/ui/WidgetTween.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"

namespace {

using Corvane::UI::BasePanel;
using Corvane::UI::CVUIAnimation;
using Platform::GameObject;

// Counts how often an event was raised. It is registered by address, so a test whose panel or
// animation lives on must unregister it before the counter goes out of scope.
struct Flag {
    int count = 0;
    void operator()() { ++count; }
};

class BasePanelTest : public UiTest::UiFixture {
protected:
    BasePanel* Panel() { return GameObject::Create("Panel")->AddComponent<BasePanel>(); }

    // A widget that moves from (0, -100) to (0, 0) over 0.5 s after a 0.2 s delay, counting for `panel`.
    CVUIAnimation* Mover(BasePanel* panel) {
        // Set up as a template's copy is: its fields are in place before it wakes.
        GameObject* widget = GameObject::Create("Widget");
        widget->SetActive(false);
        widget->AddComponent<Platform::UI::Sprite>();
        auto* anim = widget->AddComponent<CVUIAnimation>();
        anim->OwnerPanel = panel;
        anim->AnimatePosition = true;
        anim->InitialPosition = Platform::Vector2(0.0f, -100.0f);
        anim->FinalPosition = Platform::Vector2(0.0f, 0.0f);
        anim->Duration = 0.5f;
        anim->Delay = 0.2f;
        widget->SetActive(true);
        // StartsOnOpenPanel is left unset, so tests start this animation by hand. Relocate first
        // puts the widget at -100, the place from which movement is measured.
        anim->Relocate();
        return anim;
    }
    static float Y(const CVUIAnimation* anim) { return anim->GetGameObject()->GetTransform().LocalPosition().y; }
};

TEST_F(BasePanelTest, APlainPanelFinishesOpeningOneFrameAfterItStarts) {
    BasePanel* panel = Panel();
    Flag opened;
    panel->OnOpenPanelFinish.Register(&opened);
    panel->OpenPanel();
    EXPECT_TRUE(panel->IsAnimating());
    // The end of the opening is not told from within OpenPanel, even with nothing to wait for, so
    // a caller can still register for it right after the call.
    EXPECT_EQ(opened.count, 0);
    Step();
    EXPECT_EQ(opened.count, 1);
    EXPECT_FALSE(panel->IsAnimating());
    panel->OnOpenPanelFinish.Unregister(&opened);
}

TEST_F(BasePanelTest, AnOpeningSoundHoldsTheOpeningUntilItStartsOnRealTime) {
    BasePanel* panel = Panel();
    // The entries give kind, delay in seconds, whether the sound plays on the opening, and group
    // name. The second is not for the opening, so it must neither play nor lengthen the wait.
    panel->Sounds.push_back({Corvane::Sound::GuiSoundType::SmallIn, 2.0f, true, "SmallIn"});
    panel->Sounds.push_back({Corvane::Sound::GuiSoundType::SmallOut, 0.0f, false, "SmallOut"});
    // With scaled time standing still, the 2 s delay can only run out on real time. 110 frames
    // stop short of it and 11 more make 121, about 2.02 s.
    Platform::Time::timeScale = 0.0f;
    panel->OpenPanel();
    Step(110);  // 1.83 s
    EXPECT_TRUE(panel->IsAnimating());
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), 0);
    Step(11);
    EXPECT_FALSE(panel->IsAnimating());
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), 1);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallOut"), 0);
}

// A panel's authored sounds name interface sounds: each takes its group's name from its kind, with no
// delay and on the opening unless told; a name that is no interface sound, or a malformed entry, is
// refused and leaves the panel's sounds as they were.
TEST_F(BasePanelTest, AuthoredSoundsTakeTheirGroupNamesFromTheirKindsAndBadOnesAreRefused) {
    BasePanel* panel = Panel();
    Corvane::UI::UITemplateTypes::ReadSounds(*panel, nlohmann::json::parse(
        R"([{"SoundGroup": "LongIn", "StartingDelay": 0.25}, {"SoundGroup": "MultUIXButton", "OnStart": false}])"));
    ASSERT_EQ(panel->Sounds.size(), 2u);
    EXPECT_EQ(panel->Sounds[0].SoundGroup, Corvane::Sound::GuiSoundType::LongIn);
    EXPECT_EQ(panel->Sounds[0].SoundGroupName, "LongIn");
    EXPECT_FLOAT_EQ(panel->Sounds[0].StartingDelay, 0.25f);
    EXPECT_TRUE(panel->Sounds[0].OnStart);
    EXPECT_EQ(panel->Sounds[1].SoundGroupName, "MultUIXButton");
    EXPECT_FALSE(panel->Sounds[1].OnStart);
    // In turn: an unknown name, the None kind, an entry without a name, a negative delay, and a
    // single object where a list is expected.
    for (const char* bad : {R"([{"SoundGroup": "Whistle"}])", R"([{"SoundGroup": "None"}])", R"([{"StartingDelay": 1}])",
                            R"([{"SoundGroup": "SmallIn", "StartingDelay": -1}])", R"({"SoundGroup": "SmallIn"})"}) {
        EXPECT_THROW(Corvane::UI::UITemplateTypes::ReadSounds(*panel, nlohmann::json::parse(bad)), Platform::TemplateFieldError) << bad;
    }
    // The two sounds read earlier must survive all five refusals, so a failed read may not clear
    // or partly fill the list.
    EXPECT_EQ(panel->Sounds.size(), 2u);
}

TEST_F(BasePanelTest, AnAnimationCompletesDelayPlusDurationPlusATenthAfterItsStart) {
    BasePanel* panel = Panel();
    GameObject* widget = GameObject::Create("Widget");
    auto* sprite = widget->AddComponent<Platform::UI::Sprite>();
    auto* anim = widget->AddComponent<CVUIAnimation>();
    anim->OwnerPanel = panel;
    anim->AnimateAlpha = true;
    anim->InitialAlpha = 0.0f;
    anim->FinalAlpha = 1.0f;
    anim->Duration = 0.5f;
    anim->Delay = 0.2f;
    Flag done;
    anim->OnCompleteAnimation.Register(&done);
    // Relocate applies the starting values without starting anything, so the sprite is already
    // transparent before the first animated frame.
    anim->Relocate();
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
    anim->StartAnimation(false);
    EXPECT_TRUE(panel->IsAnimating()) << "the animation counts as a task of its owner";
    // The end is due at 0.1 + 0.2 + 0.5 = 0.8 s. 47 frames fall just short of that and 49 are just
    // past it.
    Step(47, 0.0166667f);  // 0.78 s
    EXPECT_EQ(done.count, 0);
    Step(2, 0.0166667f);  // 0.82 s
    EXPECT_EQ(done.count, 1);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
    EXPECT_FALSE(panel->IsAnimating());
    anim->OnCompleteAnimation.Unregister(&done);
}

TEST_F(BasePanelTest, AnAnimationTriggeredByItsOwnerIsWaitedForAndSkipJumpsToTheEnd) {
    BasePanel* panel = Panel();
    GameObject* widget = GameObject::Create("Widget");
    widget->AddComponent<Platform::UI::Sprite>();
    auto* anim = widget->AddComponent<CVUIAnimation>();
    anim->OwnerPanel = panel;
    anim->StartsOnOpenPanel = true;
    anim->AnimatePosition = true;
    anim->InitialPosition = Platform::Vector2(0.0f, -100.0f);
    anim->FinalPosition = Platform::Vector2(0.0f, 0.0f);
    anim->Duration = 1.0f;
    // The owner is known only now: the set-up reads it on the first start.
    Flag opened;
    panel->OnOpenPanelFinish.Register(&opened);
    GameObject* w2 = GameObject::Create("Late");
    // Unlike the first widget, this one is inactive until its owner and start flag are set, so its
    // set-up on activation already knows them and can move it to its initial position.
    w2->SetActive(false);
    auto* late = w2->AddComponent<CVUIAnimation>();
    late->OwnerPanel = panel;
    late->StartsOnOpenPanel = true;
    late->AnimatePosition = true;
    late->InitialPosition = Platform::Vector2(0.0f, -100.0f);
    late->Duration = 1.0f;
    w2->SetActive(true);
    EXPECT_FLOAT_EQ(w2->GetTransform().LocalPosition().y, -100.0f) << "relocated at set-up";
    panel->OpenPanel();
    Step(10);
    EXPECT_EQ(opened.count, 0);
    // Only 10 frames, about 0.17 s, of a 1 s move have passed, so the jump to 0 comes from the
    // skip. FinalPosition was never set and its default y of 0 is the target.
    late->SkipAnimation();
    EXPECT_FLOAT_EQ(w2->GetTransform().LocalPosition().y, 0.0f);
    // Together with the first 10 frames this is 1.5 s, longer than the 1.1 s that a full animation
    // takes from its start.
    Step(80);
    EXPECT_EQ(opened.count, 1);
    panel->OnOpenPanelFinish.Unregister(&opened);
}

TEST_F(BasePanelTest, AnAnimationDestroyedMidRunReleasesItsOwner) {
    BasePanel* panel = Panel();
    GameObject* widget = GameObject::Create("Widget");
    widget->AddComponent<Platform::UI::Sprite>();
    auto* anim = widget->AddComponent<CVUIAnimation>();
    anim->OwnerPanel = panel;
    anim->AnimateAlpha = true;
    // At 5 s the animation is far from its own end when the widget goes, so the panel can only be
    // released by the destruction. An owner not released would keep reporting that it is
    // animating.
    anim->Duration = 5.0f;
    anim->StartAnimation(false);
    Step(10);
    EXPECT_TRUE(panel->IsAnimating());
    Platform::Object::Destroy(widget);
    Step();
    EXPECT_FALSE(panel->IsAnimating());
}

TEST_F(BasePanelTest, StartingAnAnimationOnAnInactiveWidgetDoesNothing) {
    BasePanel* panel = Panel();
    GameObject* widget = GameObject::Create("Widget");
    auto* anim = widget->AddComponent<CVUIAnimation>();
    anim->OwnerPanel = panel;
    // The start must be refused before the owner is told of a task, as the panel would otherwise
    // wait for an animation that is not running.
    widget->SetActive(false);
    anim->StartAnimation(false);
    EXPECT_FALSE(panel->IsAnimating());
}

// The position tween runs on the loop the animation names, ignoring the time scale as told; the
// animation's completion keeps to real time whatever the loop, so a manual loop nobody steps leaves
// the widget where it was and the owner still finishes.
TEST_F(BasePanelTest, AnAnimationsPositionTweenRunsOnItsUpdateLoopAndItsCompletionKeepsToRealTime) {
    using Platform::Tweening::UpdateType;
    // movesInFrames tells whether stepping frames drives the loop. The manual loop advances only
    // through ManualUpdate.
    struct Case {
        UpdateType loop;
        bool unscaled;
        const char* name;
        bool movesInFrames;
    };
    // The late case is the one that follows the time scale. Its widget ends up where the others
    // do, so the difference is read from IndependentUpdate on the tween's record.
    const Case cases[] = {{UpdateType::Normal, true, "normal", true},
                          {UpdateType::Late, false, "late", true},
                          {UpdateType::Fixed, true, "fixed", true},
                          {UpdateType::Manual, true, "manual", false}};
    for (const Case& c : cases) {
        BasePanel* panel = Panel();
        CVUIAnimation* anim = Mover(panel);
        anim->PosUpdateType = c.loop;
        anim->UnscaledTimePos = c.unscaled;
        Flag moved;
        anim->OnCompletePositionAnimation.Register(&moved);
        anim->StartAnimation(false);
        Step(48);  // 0.8 s: past 0.1 + 0.2 + 0.5
        EXPECT_FALSE(panel->IsAnimating()) << c.name;
        Step(12);  // the fixed loop's last step may fall a frame later
        ASSERT_FALSE(Platform::Tweening::Tweens::Started().empty()) << c.name;
        // Each case starts one position tween on a fresh widget, so the latest record is the one
        // belonging to this case.
        const auto& record = Platform::Tweening::Tweens::Started().back();
        if (c.movesInFrames) {
            EXPECT_EQ(record.Update, c.loop) << c.name;
            EXPECT_EQ(record.IndependentUpdate, c.unscaled) << c.name;
            EXPECT_FLOAT_EQ(Y(anim), 0.0f) << c.name;
            EXPECT_EQ(moved.count, 1) << c.name;
        } else {
            EXPECT_FLOAT_EQ(Y(anim), -100.0f) << c.name;
            EXPECT_EQ(moved.count, 0) << c.name;
            // One call with a full second covers the delay and the duration together, so the
            // widget goes from -100 to 0 at once and the position event follows, long after the
            // owner has finished.
            Platform::Tweening::Tweens::ManualUpdate(1.0f, 1.0f);
            EXPECT_FLOAT_EQ(Y(anim), 0.0f) << c.name;
            EXPECT_EQ(moved.count, 1) << c.name;
        }
        anim->OnCompletePositionAnimation.Unregister(&moved);
    }
}

// The toolkit path waits its delay on scaled time, then moves the widget with the toolkit's own
// position tween, eased in and out, and tells the end of the position when that tween ends.
TEST_F(BasePanelTest, TheToolkitPathWaitsItsDelayOnScaledTimeAndTellsTheEndOfItsPosition) {
    BasePanel* panel = Panel();
    CVUIAnimation* anim = Mover(panel);
    anim->UseToolkitAnimation = true;
    Flag moved;
    anim->OnCompletePositionAnimation.Register(&moved);
    // At half speed the 0.2 s delay takes 0.4 s of real time. Added to the 0.1 s before it, the
    // move begins at about 0.5 s.
    Platform::Time::timeScale = 0.5f;
    anim->StartAnimation(false);
    Step(12);  // 0.2 s real: 0.1 s of the start, 0.05 s of the scaled delay
    // The toolkit's tween component is added only when the move begins, so its absence shows that
    // the delay is still running.
    EXPECT_EQ(anim->GetGameObject()->GetComponent<Platform::UI::WidgetTween>(), nullptr) << "still in its scaled delay";
    Step(24);  // 0.6 s real: the 0.2 s delay took 0.4 s of it
    auto* tween = anim->GetGameObject()->GetComponent<Platform::UI::WidgetTween>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->Style, Platform::UI::WidgetTween::Method::EaseInOut);
    EXPECT_GT(Y(anim), -100.0f);
    EXPECT_LT(Y(anim), 0.0f);
    EXPECT_EQ(moved.count, 0);
    // This brings the total to 66 frames, 1.1 s. The move began at about 0.5 s and is over 0.5 s
    // later, so unlike its delay it is not slowed by the time scale, which would have stretched it
    // to about 1.5 s.
    Step(30);
    EXPECT_FLOAT_EQ(Y(anim), 0.0f);
    EXPECT_EQ(moved.count, 1);
    anim->OnCompletePositionAnimation.Unregister(&moved);
}

// The toolkit's tween belongs to the object and outlives an animation destroyed on it: its end then
// reaches nothing, and an animation destroyed in its delay starts no tween at all.
TEST_F(BasePanelTest, AToolkitPositionTweenOutlivingItsAnimationReachesNothingOfIt) {
    struct Case {
        const char* name;
        int framesBeforeTheDestruction;
        bool tweenStarted;
    };
    // The move begins after 0.1 + 0.2 = 0.3 s, or 18 frames at normal speed. 12 frames are still
    // inside the delay and 24 are 0.1 s into the toolkit's tween.
    const Case cases[] = {{"during the toolkit's tween", 24, true}, {"during the scaled delay", 12, false}};
    for (const Case& c : cases) {
        BasePanel* panel = Panel();
        CVUIAnimation* anim = Mover(panel);
        anim->UseToolkitAnimation = true;
        GameObject* widget = anim->GetGameObject();
        Flag moved;
        anim->OnCompletePositionAnimation.Register(&moved);
        anim->StartAnimation(false);
        Step(c.framesBeforeTheDestruction);
        EXPECT_EQ(widget->GetComponent<Platform::UI::WidgetTween>() != nullptr, c.tweenStarted) << c.name;
        // Only the animation is destroyed, not the widget, so a toolkit tween already added to the
        // widget carries on without it.
        Platform::Object::Destroy(anim);
        Step(60);
        EXPECT_EQ(moved.count, 0) << c.name;
        EXPECT_FALSE(panel->IsAnimating()) << c.name;
        // A tween that had started still takes the widget to 0. Without one, nothing moves it from
        // -100.
        EXPECT_FLOAT_EQ(widget->GetTransform().LocalPosition().y, c.tweenStarted ? 0.0f : -100.0f) << c.name;
    }
}

// Every authored field of an animation comes from its template, and its owner link points into the
// copy; a loop or an ease the library lacks is an error of the template.
TEST_F(BasePanelTest, EveryFieldOfAnAnimationIsAuthoredAndItsOwnerIsThePanelOfItsCopy) {
    Platform::ComponentTypeRegistry::Register<BasePanel>("BasePanel");
    Corvane::UI::UITemplateTypes::Register();
    // The numbers differ between the fields, so a value read into the wrong one, such as a final
    // position into the initial, fails a check below.
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Popup", "components": [{"type": "BasePanel"}]},
        {"name": "Box", "parent": "Popup", "components": [{"type": "CVUIAnimation", "fields": {
            "OwnerPanel": {"link": "Popup"}, "StartsOnOpenPanel": true, "StartsOnClosePanel": true,
            "Duration": 0.4, "Delay": 0.1, "Ease": 1,
            "AnimatePosition": true, "UnscaledTimePos": false, "UseToolkitAnimation": true,
            "UseCurrentPositionXForInitial": true, "UseCurrentPositionYForInitial": true,
            "UseCurrentPositionXForFinal": true, "UseCurrentPositionYForFinal": true,
            "InitialPosition": [1, 2], "FinalPosition": [3, 4], "PosUpdateType": "Late",
            "AnimateScale": true, "UseSpriteForScale": true,
            "UseCurrentScaleXForInitial": true, "UseCurrentScaleYForInitial": true,
            "UseCurrentScaleXForFinal": true, "UseCurrentScaleYForFinal": true,
            "InitialScale": [5, 6], "FinalScale": [7, 8],
            "AnimateAlpha": true, "InitialAlpha": 0.25, "FinalAlpha": 0.75}}]}]})");
    auto parsed = Platform::SceneTemplate::Parse(document, "Popup");
    ASSERT_TRUE(parsed) << parsed.Error;
    parsed.Asset->Instantiate();
    // The template is instantiated twice and the second copy is examined. Its owner link must lead
    // to its own panel and not to that of the first copy.
    GameObject* copy = parsed.Asset->Instantiate();
    const auto* anim = copy->GetTransform().Find("Box")->GetGameObject()->GetComponent<CVUIAnimation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->OwnerPanel.Get(), copy->GetComponent<BasePanel>());
    // UnscaledTimePos is authored as false, so its entry is negated. Every entry then reads true
    // when the template's value has arrived, and the loop names the one that did not.
    const std::pair<const char*, bool> flags[] = {
        {"StartsOnOpenPanel", anim->StartsOnOpenPanel}, {"StartsOnClosePanel", anim->StartsOnClosePanel},
        {"AnimatePosition", anim->AnimatePosition}, {"UnscaledTimePos", !anim->UnscaledTimePos},
        {"UseToolkitAnimation", anim->UseToolkitAnimation},
        {"UseCurrentPositionXForInitial", anim->UseCurrentPositionXForInitial},
        {"UseCurrentPositionYForInitial", anim->UseCurrentPositionYForInitial},
        {"UseCurrentPositionXForFinal", anim->UseCurrentPositionXForFinal},
        {"UseCurrentPositionYForFinal", anim->UseCurrentPositionYForFinal},
        {"AnimateScale", anim->AnimateScale}, {"UseSpriteForScale", anim->UseSpriteForScale},
        {"UseCurrentScaleXForInitial", anim->UseCurrentScaleXForInitial},
        {"UseCurrentScaleYForInitial", anim->UseCurrentScaleYForInitial},
        {"UseCurrentScaleXForFinal", anim->UseCurrentScaleXForFinal},
        {"UseCurrentScaleYForFinal", anim->UseCurrentScaleYForFinal}, {"AnimateAlpha", anim->AnimateAlpha}};
    for (const auto& [name, authored] : flags) EXPECT_TRUE(authored) << name;
    EXPECT_FLOAT_EQ(anim->Duration, 0.4f);
    EXPECT_FLOAT_EQ(anim->Delay, 0.1f);
    EXPECT_EQ(anim->Ease, Platform::Tweening::Ease::Linear);
    EXPECT_EQ(anim->InitialPosition, Platform::Vector2(1.0f, 2.0f));
    EXPECT_EQ(anim->FinalPosition, Platform::Vector2(3.0f, 4.0f));
    EXPECT_EQ(anim->PosUpdateType, Platform::Tweening::UpdateType::Late);
    EXPECT_EQ(anim->InitialScale, Platform::Vector2(5.0f, 6.0f));
    EXPECT_EQ(anim->FinalScale, Platform::Vector2(7.0f, 8.0f));
    EXPECT_FLOAT_EQ(anim->InitialAlpha, 0.25f);
    EXPECT_FLOAT_EQ(anim->FinalAlpha, 0.75f);

    // An unknown loop name, a loop given as a number, an ease beyond either end of the range, a
    // vector with three parts and a vector given as text.
    const std::pair<const char*, nlohmann::json> bad[] = {
        {"PosUpdateType", "Sometimes"}, {"PosUpdateType", 1}, {"Ease", 99}, {"Ease", -1},
        {"InitialPosition", nlohmann::json::array({1, 2, 3})}, {"FinalScale", "big"}};
    for (const auto& [field, value] : bad) {
        // Each value is put into a fresh copy of the document, so it is the only thing wrong when
        // the parse is expected to fail.
        auto broken = document;
        broken["objects"][1]["components"][0]["fields"][field] = value;
        EXPECT_FALSE(Platform::SceneTemplate::Parse(broken, "Popup")) << field << " " << value.dump();
    }
    // The registry is shared between tests, so the types registered here are taken out again at
    // the end.
    Platform::ComponentTypeRegistry::Release();
}

// Whichever folder registers a panel kind, its template authors its sounds; a type that is no panel
// has no such field.
TEST_F(BasePanelTest, EveryPanelKindTakesItsSoundsFromItsTemplateAndNoOtherTypeDoes) {
    Platform::ComponentTypeRegistry::Register<BasePanel>("BasePanel");
    Platform::ComponentTypeRegistry::Register<Platform::UI::Sprite>("Sprite");
    Corvane::UI::UITemplateTypes::Register();
    const char* sounds = R"([{"SoundGroup": "SmallIn"}, {"SoundGroup": "SmallOut", "OnStart": false}])";
    // The three popup kinds are not registered by name in this test, and their sounds are checked
    // through BasePanel, the type that holds the Sounds field.
    for (const char* panelType : {"BasePanel", "GenericConfirmationPopup", "InputPopup", "GoldConfirmationPopup"}) {
        // The JSON library reads a brace list as an object when each element is a pair starting
        // with a string, and as an array otherwise. The extra braces around the single object and
        // the single component make them lists of one.
        nlohmann::json document = {{"objects", {{{"name", "P"}, {"components", {{{"type", panelType}, {"fields", {{"Sounds", nlohmann::json::parse(sounds)}}}}}}}}}};
        auto parsed = Platform::SceneTemplate::Parse(document, "P");
        ASSERT_TRUE(parsed) << panelType << ": " << parsed.Error;
        const auto* panel = parsed.Asset->Instantiate()->GetComponent<BasePanel>();
        ASSERT_NE(panel, nullptr) << panelType;
        ASSERT_EQ(panel->Sounds.size(), 2u) << panelType;
        EXPECT_EQ(panel->Sounds[0].SoundGroupName, "SmallIn") << panelType;
        EXPECT_EQ(panel->Sounds[1].SoundGroupName, "SmallOut") << panelType;
        EXPECT_FALSE(panel->Sounds[1].OnStart) << panelType;
    }
    // Sprite is a registered type and the sounds are the same valid list as before, so the refusal
    // is about the field and not about the type or the value.
    nlohmann::json sprite = {{"objects", {{{"name", "S"}, {"components", {{{"type", "Sprite"}, {"fields", {{"Sounds", nlohmann::json::parse(sounds)}}}}}}}}}};
    EXPECT_FALSE(Platform::SceneTemplate::Parse(sprite, "S")) << "a sprite has no sounds";
    nlohmann::json bad = {{"objects", {{{"name", "P"}, {"components", {{{"type", "BasePanel"}, {"fields", {{"Sounds", "SmallIn"}}}}}}}}}};
    EXPECT_FALSE(Platform::SceneTemplate::Parse(bad, "P")) << "sounds are a list";
    Platform::ComponentTypeRegistry::Release();
}

}  // namespace
