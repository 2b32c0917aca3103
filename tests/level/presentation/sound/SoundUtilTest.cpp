/*
 * Exercises sound playback from single calls up to whole playlists: timed sounds, music switching
 * and fading, stored volumes, sound groups made by bosses, and skill sounds whose pitch follows
 * attack speed. The fixture registers two sound groups and a small list that maps music and
 * ambience values to clips, and SoundUtil is pointed at that list. Most checks read the
 * AudioManager journal, which records the kind, time, pitch and volume of calls, so tests clear it
 * before they count. Others ask a variation handle or a playlist directly. Missing names and empty
 * slots are expected to start nothing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/loop/TaskUtil.h"
#include "level/presentation/sound/BossSoundConfiguration.h"
#include "level/presentation/sound/ScheduledSoundEnumerator.h"
#include "level/presentation/sound/SoundGroupManager.h"
#include "level/presentation/sound/SoundListAsset.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/AudioManager.h"
#include "ui/GuiSound.h"
#include "platform/audio/PlaylistController.h"
#include "platform/audio/SoundGroupCreator.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "support/PresentationFixture.h"
#include "units/core/entities/Attribute.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/StatusComponent.h"

using namespace Corvane::Gameplay::Sound;
using Corvane::Gameplay::Tasks::TaskUtil;
using Corvane::Sound::AmbienceList;
using Corvane::Sound::MusicList;
using Platform::Audio::AudioCall;
using Platform::Audio::AudioManager;
using Platform::Audio::PlaylistController;
using Platform::GameObject;

namespace {

class SoundUtilTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // With no store set the preferences begin without keys, which the volume tests need: an
        // absent volume reads as 1.
        Platform::PlayerPrefs::SetStore(nullptr);
        // Whoosh has a 10 s clip that does not loop, long enough to be still sounding when a test
        // asks for it again; Hum is a 1 s loop.
        AudioManager::CreateSoundGroup({"Whoosh", {{"w", 10.0f, 1.0f}}, false, "SFX"});
        AudioManager::CreateSoundGroup({"Hum", {{"h", 1.0f, 1.0f}}, true, "SFX"});
        // Just two music values are mapped, so that another one, such as Mines, can stand for a
        // value without a clip.
        list.MusicList.Add(MusicList::Menu01, "menu-theme");
        list.MusicList.Add(MusicList::Gameplay01, "battle-theme");
        list.AmbienceList.Add(AmbienceList::Caverns, "drips");
        SoundUtil::SoundListOverride = &list;
    }
    void TearDown() override {
        PresentationFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }
    // SoundUtil finds a playlist by the name of its object, so name must be the one the test asks
    // for later. The clips last 100 s, so none runs out during a test.
    PlaylistController* Playlist(std::string_view name, float volume) {
        GameObject* go = GameObject::Create(std::string(name));
        auto* p = go->AddComponent<PlaylistController>();
        p->Clips = {{"menu-theme", 100.0f, 1.0f}, {"battle-theme", 100.0f, 1.0f}, {"drips", 100.0f, 1.0f}};
        p->SetPlaylistVolume(volume);
        return p;
    }
    Corvane::Sound::SoundListAsset list;
};

// Frames last 1/8 s, and each wait ends one frame late. For the loop: the zero delay ends in a
// play at frame 2, the 2 s of sound take 16 + 1 frames up to the fade at 19, and the 1 s fade
// takes 8 + 1 frames up to the stop at 28. The 0.5 s delay likewise moves the play from frame 2 to
// 2 + 4 = 6.
TEST_F(SoundUtilTest, ScheduledSoundTimings) {
    GameObject* at = GameObject::Create("emitter");
    struct Case {
        const char* name;
        TimedSoundComponent sound;
        int played;   // frame of 1/8 s after the start, -1 for never (each wait ends one frame late)
        int faded;
        int stopped;
    } cases[] = {
        {"now", {"Whoosh", 0.0f, &at->GetTransform(), false, false, 0, 0}, 2, -1, -1},
        {"later", {"Whoosh", 0.5f, &at->GetTransform(), true, false, 0, 0}, 6, -1, -1},
        {"loop", {"Hum", 0.0f, &at->GetTransform(), false, true, 2.0f, 1.0f}, 2, 19, 28},
        {"nowhere", {"Whoosh", 0.0f, {}, false, false, 0, 0}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        AudioManager::ClearJournal();
        const float start = Platform::Time::time();
        ScheduledSoundEnumerator e;
        e.Sound = c.sound;
        TaskUtil::StartCVTask(e);
        // State 0 means ready as well as finished, so the first frame is run whatever the state
        // is. The limit of 60 frames ends a sound that would not finish.
        for (int i = 0; i < 60 && (e.State() != 0 || i == 0); ++i) Frame(0.125f);
        // Two further frames give a late call the chance to show up in the journal.
        Frames(2, 0.125f);
        auto frameOf = [start](AudioCall::Kind k) {
            const auto calls = AudioManager::JournalOf(k);
            // Turns seconds into eighths and rounds: 0.75 s gives 6.5, which is cut to frame 6. A
            // kind without a call gives -1.
            return calls.empty() ? -1 : Platform::Mathf::FloatToInt((calls.front().Time - start) * 8.0f + 0.5f);
        };
        // A sound is played either at the transform or following it; the kind not used gives -1,
        // so the larger value is the frame of the real one.
        const int played = std::max(frameOf(AudioCall::Kind::Play3DAtTransform), frameOf(AudioCall::Kind::Play3DFollowTransform));
        EXPECT_EQ(played, c.played) << c.name;
        EXPECT_EQ(frameOf(AudioCall::Kind::VariationFade), c.faded) << c.name;
        EXPECT_EQ(frameOf(AudioCall::Kind::VariationStop), c.stopped) << c.name;
        EXPECT_EQ(e.State(), 0) << c.name;  // ready for the next play
    }
}

TEST_F(SoundUtilTest, RestartingAnUnfinishedLoopEndsItsVariation) {
    GameObject* at = GameObject::Create("emitter");
    ScheduledSoundEnumerator e;
    e.Sound = {"Hum", 0.0f, &at->GetTransform(), false, true, 5.0f, 1.0f};
    Corvane::Gameplay::Tasks::CVTask task = TaskUtil::StartCVTask(e);
    // Stops 0.3 s into a loop of 5 s, well before its own fade is due.
    Frames(3, 0.1f);
    ASSERT_TRUE(e.ActingVariation().IsPlaying());
    // Copied out first, so the check after Restart looks at the old variation whatever the
    // enumerator then holds.
    const Platform::Audio::VariationHandle loop = e.ActingVariation();
    TaskUtil::StopCVTask(task);
    // The stopped task can no longer end the loop, so Restart has to do it, or the sound would go
    // on with nobody holding it.
    e.Restart();
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(e.State(), 0);
}

// The trigger count runs on over the cases. Asking for the same music again leaves it at 1, a
// different clip raises it to 2, and Mines, which has no clip, keeps the battle theme playing and
// writes to the log.
TEST_F(SoundUtilTest, MusicSwitchesOnlyWhenDifferent) {
    PlaylistController* music = Playlist(SoundUtil::MUSICS, 1.0f);
    PlaylistController* ambience = Playlist(SoundUtil::AMBIENCES, 1.0f);
    struct Case {
        MusicList value;
        const char* clip;
        std::size_t triggers;
    } cases[] = {{MusicList::Menu01, "menu-theme", 1}, {MusicList::Menu01, "menu-theme", 1},
                 {MusicList::Gameplay01, "battle-theme", 2}, {MusicList::Mines, "battle-theme", 2}};
    for (const Case& c : cases) {
        SoundUtil::PlayMusicIfDifferent(SoundUtil::MUSICS, c.value);
        EXPECT_EQ(music->CurrentClipName(), c.clip);
        EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::PlaylistTrigger).size(), c.triggers);
    }
    EXPECT_TRUE(Platform::LogSink::Contains("no clip is mapped for music 2"));
    SoundUtil::PlayAmbienceIfDifferent(SoundUtil::AMBIENCES, AmbienceList::Caverns);
    EXPECT_EQ(ambience->CurrentClipName(), "drips");
    SoundUtil::PlayMusicIfDifferent("Playlist-Missing", MusicList::Menu01);
    EXPECT_TRUE(Platform::LogSink::Contains("no playlist controller named Playlist-Missing"));
}

TEST_F(SoundUtilTest, StopPlaylistEndsAtTheDefaultVolumeEvenWhenItsCallerGoes) {
    PlaylistController* music = Playlist(SoundUtil::MUSICS, 0.8f);
    EXPECT_FLOAT_EQ(SoundUtil::GetDefaultVolumeOfPlaylist(SoundUtil::MUSICS), 1.0f);  // not set up yet
    // Records the volumes the playlists have at this moment as their defaults; until then, and for
    // an unknown name, the default reads as 1.
    SoundUtil::SetupPlaylistDefaultVolumes();
    EXPECT_FLOAT_EQ(SoundUtil::GetDefaultVolumeOfPlaylist(SoundUtil::MUSICS), 0.8f);
    EXPECT_FLOAT_EQ(SoundUtil::GetDefaultVolumeOfPlaylist("Playlist-Other"), 1.0f);
    // The second round destroys the caller in the middle of the fade. The playlist must still end
    // without a clip and at its default volume, or the next music would start half faded.
    for (bool cutShort : {false, true}) {
        music->TriggerPlaylistClip("menu-theme");
        GameObject* caller = GameObject::Create("caller");
        auto* host = caller->AddComponent<PlaylistController>();  // any component hosts the caller's task
        host->StartCoroutine(SoundUtil::StopPlaylist(std::string(SoundUtil::MUSICS)));
        Run(0.25f, 0.05f);
        // Half way at 0.25 s, the volume is about half of 0.8, so the fade takes some 0.5 s and is
        // over after the 0.4 s that follow.
        EXPECT_NEAR(music->PlaylistVolume(), 0.4f, 0.05f);
        if (cutShort) Platform::Object::Destroy(caller);
        Run(0.4f, 0.05f);
        EXPECT_FALSE(music->HasCurrentClip()) << "cut short " << cutShort;
        EXPECT_FLOAT_EQ(music->PlaylistVolume(), 0.8f) << "cut short " << cutShort;
    }
}

TEST_F(SoundUtilTest, StoredVolumesSetTheMasterAndTheSfxBus) {
    Platform::PlayerPrefs::SetFloat("musicVolume", 0.3f);
    SoundUtil::SetupSoundVolumes();
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.3f);
    // The effects volume was not stored, so the bus is set to the default of 1, and with a single
    // call.
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), 1.0f);
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::BusVolume).size(), 1u);
}

TEST_F(SoundUtilTest, FadeOutSoundGroupFadesThenStops) {
    Platform::Audio::VariationHandle loop;
    GameObject* at = GameObject::Create("emitter");
    SoundUtil::Play3DSoundAtTransformLoop(loop, "Hum", &at->GetTransform());
    ASSERT_TRUE(loop.IsPlaying());
    SoundUtil::FadeOutSoundGroup(loop, 0.3f);
    Run(0.2f, 0.05f);
    EXPECT_TRUE(loop.IsPlaying());
    // The two runs add up to 0.4 s, past the 0.3 s fade, while the first alone ends inside it.
    Run(0.2f, 0.05f);
    EXPECT_FALSE(loop.IsPlaying());
    Platform::Audio::VariationHandle none;
    SoundUtil::Play3DSoundAtTransformLoop(none, "Missing", &at->GetTransform());
    // An unknown group leaves the handle invalid instead of giving it a silent sound.
    EXPECT_FALSE(none.IsValid());
}

TEST_F(SoundUtilTest, BossesOfOneKindMakeTheirSoundGroupsOnce) {
    GameObject* managerObject = GameObject::Create("SoundGroupManager");
    auto* manager = managerObject->AddComponent<Corvane::Sound::SoundGroupManager>();
    GameObject* templ = GameObject::Create("OrcSounds");
    // The template stays inactive, so its own creator does not make the groups; they come into
    // being through the bosses.
    templ->SetActive(false);
    templ->AddComponent<Platform::Audio::SoundGroupCreator>()->Groups = {{"Orc-Hit", {{"h", 0.5f, 1.0f}}, false, "SFX"}};
    for (int i = 0; i < 2; ++i) {
        GameObject* boss = GameObject::Create("boss");
        // Inactive until SoundGroup is set, because the configuration acts when the boss is
        // switched on. The second boss finds the groups of this template already made and adds
        // neither a name nor a child.
        boss->SetActive(false);
        boss->AddComponent<Corvane::Sound::BossSoundConfiguration>()->SoundGroup = templ;
        boss->SetActive(true);
    }
    EXPECT_EQ(manager->SoundGroupNames().size(), 1u);
    EXPECT_EQ(managerObject->GetTransform().ChildCount(), 1u);
    EXPECT_TRUE(AudioManager::HasSoundGroup("Orc-Hit"));
}

// The pitch is base times ratio, 1.2 x 1.5 = 1.8, unless the ratio is to be ignored, which leaves
// 1.2. A ratio that is zero, infinite or not a number leaves the base alone, and a base that is
// not a number counts as 1, so with a ratio of 2 the pitch is 2.
TEST_F(SoundUtilTest, SkillSoundPitchFollowsTheAttackSpeedUnlessToldOtherwise) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float base, ratio;
        bool ignore;
        float pitch;
    } cases[] = {{1.2f, 1.5f, false, 1.8f}, {1.2f, 1.5f, true, 1.2f}, {1.0f, nan, false, 1.0f},
                 {0.9f, std::numeric_limits<float>::infinity(), false, 0.9f}, {nan, 2.0f, false, 2.0f},
                 {1.0f, 0.0f, false, 1.0f}};
    for (const Case& c : cases) {
        AudioManager::ClearJournal();
        SoundUtil::PlaySkillSound("Whoosh", c.base, c.ratio, c.ignore, false);
        const auto plays = AudioManager::JournalOf(AudioCall::Kind::Play2D);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_FLOAT_EQ(plays[0].Pitch, c.pitch) << c.base << " x " << c.ratio;
        EXPECT_FLOAT_EQ(plays[0].Volume, 1.0f);
    }
    // The last argument asks for a single instance. The 10 s clips from the loop above still
    // sound, so this call starts nothing, and neither does an empty name.
    EXPECT_FALSE(SoundUtil::PlaySkillSound("Whoosh", 1.0f, 1.0f, false, true).ActingVariation.IsValid());
    EXPECT_FALSE(SoundUtil::PlaySkillSound("", 1.0f, 1.0f, false, false).ActingVariation.IsValid());
}

// A unit whose attack speed a slow halves.
class SkillUnit final : public Corvane::Gameplay::Unit::IEntity {
public:
    SkillUnit() {
        speed.CurrentValue = 2.0f;
        // Points into the unit itself, so the unit has to stay where it was built as long as its
        // attributes are read.
        attributes.AttackSpeed = &speed;
    }
    int Id() const override { return 7; }
    std::string GetGOName() const override { return "minion"; }
    // The lookup is const but hands out components that can be changed, hence the casts. An id
    // other than these two gives null.
    Corvane::Gameplay::Unit::IEntityComponent* FindEntityComponent(int id) const override {
        if (id == attributes.UniqueComponentTypeId()) return const_cast<Corvane::Gameplay::Unit::Components::AttributeComponent*>(&attributes);
        if (id == status.UniqueComponentTypeId()) return const_cast<Corvane::Gameplay::Unit::Components::StatusComponent*>(&status);
        return nullptr;
    }
    Corvane::Gameplay::Unit::Attribute speed;
    Corvane::Gameplay::Unit::Components::AttributeComponent attributes;
    Corvane::Gameplay::Unit::Components::StatusComponent status;
};

TEST_F(SoundUtilTest, SkillSoundsBySlotAndNumber) {
    using Corvane::Sound::MultiplayerSoundType;
    SkillUnit unit;
    unit.status.Status = Corvane::Gameplay::Unit::EntityStatus::Slowed;
    // A slowed unit casts at half its attack speed: ratio 0.5.
    auto& group = *GameObject::Create("sounds")->AddComponent<Corvane::Sound::MultiplayerSkillSoundGroup>();
    // The slots share one group name, so they are told apart by pitch in the journal, and stopping
    // by one slot affects what another started.
    group.AutoSounds = {{"Whoosh", 1.2f}, {"Whoosh", 0.8f}, {"Whoosh", 1.5f}, {"", 1.0f}, {"Whoosh", 0.9f}};
    group.CustomSounds = {{"Whoosh", 2.0f}};
    struct Case {
        MultiplayerSoundType type;
        bool played;
        float pitch;
    } cases[] = {
        {MultiplayerSoundType::ON_CAST, true, 0.6f},
        {MultiplayerSoundType::ON_SKILL_CAST, true, 0.4f},
        {MultiplayerSoundType::ON_APPLY, true, 1.5f},
        {MultiplayerSoundType::ON_END_CAST, false, 0.0f},
        {MultiplayerSoundType::ON_TICK_START, true, 0.9f},
        {static_cast<MultiplayerSoundType>(5), false, 0.0f},
        {static_cast<MultiplayerSoundType>(-1), false, 0.0f},
    };
    for (const Case& c : cases) {
        AudioManager::ClearJournal();
        const bool valid = SoundUtil::PlaySound(unit, &group, c.type, false).ActingVariation.IsValid();
        const auto plays = AudioManager::JournalOf(AudioCall::Kind::Play2D);
        EXPECT_EQ(valid, c.played) << static_cast<int>(c.type);
        ASSERT_EQ(plays.size(), c.played ? 1u : 0u) << static_cast<int>(c.type);
        if (c.played) {
            EXPECT_FLOAT_EQ(plays[0].Pitch, c.pitch) << static_cast<int>(c.type);
        }
    }
    AudioManager::ClearJournal();
    // A plain number picks from CustomSounds. Entry 0 plays at 2.0 x 0.5 = 1, or at 2 when attack
    // speed is ignored; 1 and -1 are outside the one entry, so four calls leave two plays.
    SoundUtil::PlaySound(unit, &group, 0, false, false);
    SoundUtil::PlaySound(unit, &group, 0, true, false);
    SoundUtil::PlaySound(unit, &group, 1, false, false);
    SoundUtil::PlaySound(unit, &group, -1, false, false);
    const auto plays = AudioManager::JournalOf(AudioCall::Kind::Play2D);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].Pitch, 1.0f);
    EXPECT_FLOAT_EQ(plays[1].Pitch, 2.0f);
    // While the group plays, a call that asks for one instance starts none.
    EXPECT_FALSE(SoundUtil::PlaySound(unit, &group, MultiplayerSoundType::ON_APPLY, true).ActingVariation.IsValid());
    EXPECT_FALSE(SoundUtil::PlaySound(unit, nullptr, MultiplayerSoundType::ON_CAST, false).ActingVariation.IsValid());

    // Stop and fade reach every playing instance of the slot's group, and nothing for an empty slot.
    SoundUtil::StopSound(&group, MultiplayerSoundType::ON_END_CAST);
    // The end-cast slot names no group, so the stop through it must leave the Whoosh instances
    // alone.
    EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Whoosh"));
    SoundUtil::StopSound(&group, MultiplayerSoundType::ON_CAST);
    EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Whoosh"));
    SoundUtil::PlaySound(unit, &group, MultiplayerSoundType::ON_CAST, false);
    // Started through the cast slot and faded through the apply slot: what counts is the group
    // both name. The 20 frames make 1 s, well past the 0.25 s fade.
    SoundUtil::FadeOutSound(&group, MultiplayerSoundType::ON_APPLY, 0.25f);
    Frames(20, 0.05f);
    EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Whoosh"));
}

TEST_F(SoundUtilTest, TheSoundListReadsItsStoredForm) {
    // A map is stored as two parallel arrays, paired by position: key 3 goes with the battle theme
    // and key 11 with the arena.
    const auto json = nlohmann::json::parse(R"({"MusicList": {"keys": [3, 11], "values": ["battle-theme", "arena"]},
                                               "AmbienceList": {"keys": [5], "values": ["drips"]}})");
    Corvane::Sound::SoundListAsset loaded = json.get<Corvane::Sound::SoundListAsset>();
    EXPECT_EQ(loaded.MusicList.Item(MusicList::Gameplay01), "battle-theme");
    EXPECT_EQ(loaded.MusicList.Item(MusicList::MultiplayerGameplay), "arena");
    EXPECT_EQ(loaded.AmbienceList.Item(AmbienceList::WateryCaves), "drips");
    const auto partial = nlohmann::json::parse(R"({"MusicList": {"keys": [1], "values": ["menu-theme"]}})");
    // A list missing from the stored form loads as empty and does not make the whole asset fail.
    EXPECT_EQ(partial.get<Corvane::Sound::SoundListAsset>().AmbienceList.Count(), 0);
}

TEST_F(SoundUtilTest, SlidersShowTheStoredVolumes) {
    Platform::UI::Slider* music = GameObject::Create("music")->AddComponent<Platform::UI::Slider>();
    Platform::UI::Slider* sfx = GameObject::Create("sfx")->AddComponent<Platform::UI::Slider>();
    // Both start away from 1, so a reading of 1 afterwards has to come from the update.
    music->SetValue(0.2f);
    sfx->SetValue(0.2f);
    SoundUtil::UpdateSoundSliders(music, sfx);
    EXPECT_FLOAT_EQ(music->Value(), 1.0f) << "absent keys read 1";
    EXPECT_FLOAT_EQ(sfx->Value(), 1.0f);
    Platform::PlayerPrefs::SetFloat("musicVolume", 0.25f);
    Platform::PlayerPrefs::SetFloat("sfxVolume", 0.75f);
    // Either slider may be null, and the other one is still updated.
    SoundUtil::UpdateSoundSliders(music, nullptr);
    SoundUtil::UpdateSoundSliders(nullptr, sfx);
    EXPECT_FLOAT_EQ(music->Value(), 0.25f);
    EXPECT_FLOAT_EQ(sfx->Value(), 0.75f);
}

TEST_F(SoundUtilTest, GuiSoundNamesAreTheirGroupNames) {
    Corvane::UI::GuiSound s{Corvane::Sound::GuiSoundType::MultDeathSound, 0.0f, true, {}};
    // Derives the group name from the sound's type; until this call the name is empty.
    s.FillName();
    EXPECT_EQ(s.SoundGroupName, "MultDeathSound");
    EXPECT_EQ(Corvane::Sound::GuiSoundGroupName(Corvane::Sound::GuiSoundType::Click), "Click");
    // A value outside the named sounds gives an empty name, which as a group name plays nothing.
    EXPECT_EQ(Corvane::Sound::GuiSoundGroupName(static_cast<Corvane::Sound::GuiSoundType>(50)), "");
}

}  // namespace
