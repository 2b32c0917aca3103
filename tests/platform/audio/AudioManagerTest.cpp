/*
 * Plays sounds through the static AudioManager and checks the outcome in two places: the handle a
 * play request returns, and a journal of calls filtered by kind. SetUp gives the tests two groups
 * to work with, a one-shot with two variations and a loop with one. Clip ends, fades and followed
 * positions are reached by stepping frames of a chosen length, so the expected values follow from
 * frame count times delta. The last two tests turn to components: a playlist found by its object's
 * name, and a creator that adds groups while it lives.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/audio/PlaylistController.h"
#include "platform/audio/SoundGroupCreator.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "support/EngineFixture.h"

using namespace Platform;
using namespace Platform::Audio;

namespace {

class AudioManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The manager's state is static, so groups and journal entries left from before would
        // otherwise count in this test's checks.
        AudioManager::Release();
        // A variation is given as clip name, seconds and volume; after the list come the loop flag
        // and the bus name.
        AudioManager::CreateSoundGroup({"Hit", {{"hit1", 0.5f, 1.0f}, {"hit2", 0.5f, 0.5f}}, false, "SFX"});
        AudioManager::CreateSoundGroup({"Loop", {{"loop", 1.0f, 1.0f}}, true, "SFX"});
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the audio state goes while the engine is still up.
        AudioManager::Release();
        EngineFixture::TearDown();
    }
};

TEST_F(AudioManagerTest, VariationPlaysForItsClipLengthAndTakesVariationsInTurn) {
    PlaySoundResult first = AudioManager::PlaySound("Hit", 0.5f, 1.2f);
    PlaySoundResult second = AudioManager::PlaySound("Hit");
    ASSERT_TRUE(first.SoundPlayed);
    EXPECT_TRUE(first.ActingVariation.IsPlaying());
    // The requested 0.5 scales hit1's own volume of 1.0.
    EXPECT_FLOAT_EQ(first.ActingVariation.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(second.ActingVariation.Volume(), 0.5f);  // hit2 at its own 0.5
    const auto plays = AudioManager::JournalOf(AudioCall::Kind::Play2D);
    // Asserted rather than expected, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Detail, "hit1");
    EXPECT_EQ(plays[1].Detail, "hit2");
    EXPECT_FLOAT_EQ(plays[0].Pitch, 1.2f);
    // Short of the 0.5 s clips, and short even of the 0.5 / 1.2 = 0.417 s that hit1 would last if
    // its pitch shortened it.
    Step(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Hit"));
    Step(6, 0.02f);  // past 0.5 s
    EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Hit"));
    EXPECT_FALSE(first.ActingVariation.IsPlaying());
}

TEST_F(AudioManagerTest, MissingGroupPlaysNothingAndSaysSo) {
    // A refused request still returns a result: SoundPlayed is false and the handle is invalid, so
    // a caller can keep it without a branch of its own.
    PlaySoundResult r = AudioManager::PlaySound3DAtVector3("Nope", Vector3(1, 2, 3));
    EXPECT_FALSE(r.SoundPlayed);
    EXPECT_FALSE(r.ActingVariation.IsValid());
    ASSERT_EQ(AudioManager::JournalOf(AudioCall::Kind::PlayRefused).size(), 1u);
    // Requests on the empty handle do nothing.
    r.ActingVariation.Stop();
    r.ActingVariation.FadeToVolume(0.0f, 1.0f);
}

// A group the content lacks is asked for at every hit: the warning is given once per group and
// variation until the log is cleared, while every request is still refused and journalled.
TEST_F(AudioManagerTest, MissingGroupIsToldOncePerNameUntilTheLogIsCleared) {
    // Counts over the whole log at each call, so the figures below are running totals until the
    // log is cleared.
    const auto warnings = [] {
        std::size_t n = 0;
        for (const auto& e : LogSink::Entries()) {
            if (e.Level == LogLevel::Warning && e.Message.find("no sound group or variation named") != std::string::npos) ++n;
        }
        return n;
    };
    for (int i = 0; i < 3; ++i) AudioManager::PlaySound("Nope");
    EXPECT_EQ(warnings(), 1u);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "no sound group or variation named \"Nope\""));
    AudioManager::PlaySound("Other");
    AudioManager::PlaySound("Hit", 1.0f, std::nullopt, 0.0f, "nohit");
    AudioManager::PlaySound("Hit", 1.0f, std::nullopt, 0.0f, "nohit");
    // Nope, Other and the pair Hit / nohit make three. Hit itself exists, so there it is the
    // variation name that is missing.
    EXPECT_EQ(warnings(), 3u);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "\"Hit\" / \"nohit\""));
    // 3 for Nope, 1 for Other and 2 for nohit: the journal is not thinned out as the log is.
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::PlayRefused).size(), 6u);
    LogSink::Clear();
    AudioManager::PlaySound("Nope");
    // Clearing the log also forgets which names were told; otherwise this repeat of Nope would
    // leave the count at 0.
    EXPECT_EQ(warnings(), 1u);
}

// A playing variation names its group and variation by reference to the group's definition: a
// redefinition of the group while it plays leaves it its own names (read under AddressSanitizer).
TEST_F(AudioManagerTest, PlayingVariationKeepsItsNamesWhenItsGroupIsRedefined) {
    const PlaySoundResult r = AudioManager::PlaySound("Loop");
    // Creating a group under an existing name replaces its definition for later plays, here with
    // another clip and another bus.
    AudioManager::CreateSoundGroup({"Loop", {{"other", 1.0f, 1.0f}}, true, "Music"});
    ASSERT_TRUE(r.ActingVariation.IsPlaying());
    EXPECT_EQ(r.ActingVariation.GroupName(), "Loop");
    r.ActingVariation.Stop();
    const auto stops = AudioManager::JournalOf(AudioCall::Kind::VariationStop);
    // This entry is written after the redefinition, so it shows the names the variation kept and
    // not the group's present ones.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].Name, "Loop");
    EXPECT_EQ(stops[0].Detail, "loop");
    EXPECT_EQ(AudioManager::PlaySound("Loop").ActingVariation.IsPlaying(), true);
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::Play2D).back().Detail, "other");
}

TEST_F(AudioManagerTest, WithoutTheJournalSoundsPlayAndNothingIsKept) {
    AudioManager::RecordJournal = false;
    const PlaySoundResult r = AudioManager::PlaySound("Hit");
    // A refusal would normally be journalled too, so the empty journal below covers both kinds of
    // entry.
    AudioManager::PlaySound("Nope");
    EXPECT_TRUE(r.ActingVariation.IsPlaying());
    EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Hit"));
    EXPECT_TRUE(AudioManager::Journal().empty());
    // Release also turns recording back on, so a test that switches it off does not silence the
    // journal for the next one.
    AudioManager::Release();
    EXPECT_TRUE(AudioManager::RecordJournal);
}

TEST_F(AudioManagerTest, LoopFadesThenKeepsPlayingUntilStopped) {
    PlaySoundResult r = AudioManager::PlaySound("Loop");
    r.ActingVariation.FadeToVolume(0.0f, 1.0f);
    // 25 x 0.02 = 0.5 s, half of the one-second fade from 1 to 0.
    Step(25, 0.02f);
    EXPECT_NEAR(r.ActingVariation.Volume(), 0.5f, 1e-4f);
    // 1.1 s in all, past both the fade and the 1.0 s clip: the volume rests at 0 and the silent
    // loop goes on, since FadeToVolume does not stop it.
    Step(30, 0.02f);
    EXPECT_TRUE(r.ActingVariation.IsPlaying());
    EXPECT_FLOAT_EQ(r.ActingVariation.Volume(), 0.0f);
    r.ActingVariation.Stop();
    EXPECT_FALSE(r.ActingVariation.IsPlaying());
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::VariationStop).size(), 1u);
}

TEST_F(AudioManagerTest, GroupFadeOutAndStopReachEveryInstance) {
    AudioManager::PlaySound("Loop");
    AudioManager::PlaySound("Loop");
    EXPECT_EQ(AudioManager::PlayingCount("Loop"), 2);
    AudioManager::FadeOutAllOfSound("Loop", 0.2f);
    // 0.1 s of the 0.2 s fade: both instances still count as playing. Six more frames make 0.22 s,
    // and unlike FadeToVolume this fade ends by stopping them.
    Step(5, 0.02f);
    EXPECT_EQ(AudioManager::PlayingCount("Loop"), 2);
    Step(6, 0.02f);
    EXPECT_EQ(AudioManager::PlayingCount("Loop"), 0);
    AudioManager::PlaySound("Loop");
    // Takes effect within the call; no frame is stepped before the check.
    AudioManager::StopAllOfSound("Loop");
    EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Loop"));
}

TEST_F(AudioManagerTest, FollowingVariationMovesWithItsTransformAndOutlivesIt) {
    GameObject* go = GameObject::Create("emitter");
    go->GetTransform().SetPosition(Vector3(1, 0, 0));
    PlaySoundResult follow = AudioManager::PlaySound3DFollowTransform("Loop", &go->GetTransform());
    // Reads the transform's position once, at the request, so the later move to x = 5 does not
    // reach it.
    PlaySoundResult at = AudioManager::PlaySound3DAtTransform("Loop", &go->GetTransform());
    go->GetTransform().SetPosition(Vector3(5, 0, 0));
    // The following variation picks up the new position during a frame, not at SetPosition.
    Step();
    EXPECT_EQ(follow.ActingVariation.Position(), Vector3(5, 0, 0));
    EXPECT_EQ(at.ActingVariation.Position(), Vector3(1, 0, 0));
    Object::Destroy(go);
    // Destroy acts at the end of a frame, so the second frame runs with the emitter gone; the
    // variation stays at the last position it followed.
    Step(2);
    EXPECT_TRUE(follow.ActingVariation.IsPlaying());
    EXPECT_EQ(follow.ActingVariation.Position(), Vector3(5, 0, 0));
}

TEST_F(AudioManagerTest, BusesAndMasterVolumeAreRecorded) {
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), 1.0f);
    AudioManager::SetBusVolume("SFX", 0.3f);
    AudioManager::SetPlaylistMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.25f);
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::BusVolume).size(), 1u);
}

TEST_F(AudioManagerTest, PlaylistTriggersFadesAndStops) {
    GameObject* go = GameObject::Create("Playlist-Musics");
    auto* playlist = go->AddComponent<PlaylistController>();
    playlist->Clips = {{"menu", 60.0f, 1.0f}, {"level", 60.0f, 1.0f}};
    // No frame has been stepped yet: the controller can be found by name as soon as it is added.
    ASSERT_EQ(PlaylistController::InstanceByName("Playlist-Musics"), playlist);
    EXPECT_TRUE(playlist->TriggerPlaylistClip("menu"));
    // An unknown clip is refused and leaves the current one in place.
    EXPECT_FALSE(playlist->TriggerPlaylistClip("unknown"));
    EXPECT_EQ(playlist->CurrentClipName(), "menu");
    AudioManager::SetPlaylistMasterVolume(0.5f);
    playlist->FadeToVolume(0.0f, 0.5f);
    Step(15, 0.02f);
    // 0.3 s of the 0.5 s fade leaves 1 - 0.6 = 0.4; the master volume of 0.5 then makes 0.2
    // audible.
    EXPECT_NEAR(playlist->PlaylistVolume(), 0.4f, 1e-4f);
    EXPECT_NEAR(playlist->AudibleVolume(), 0.2f, 1e-4f);
    playlist->StopPlaylist();
    EXPECT_FALSE(playlist->HasCurrentClip());
    EXPECT_FLOAT_EQ(playlist->AudibleVolume(), 0.0f);
    Object::DestroyImmediate(go);
    EXPECT_EQ(PlaylistController::InstanceByName("Playlist-Musics"), nullptr);
}

TEST_F(AudioManagerTest, CreatorTemplateAddsItsGroupsOnceAndRemovesWhatItAdded) {
    GameObject* first = GameObject::Create("creator");
    auto* creator = first->AddComponent<SoundGroupCreator>();
    (void)creator;
    GameObject* templ = GameObject::Create("template");
    // Made inactive before the creator is added, so the creator does not run before its Groups are
    // assigned.
    templ->SetActive(false);
    templ->AddComponent<SoundGroupCreator>()->Groups = {{"Roar", {{"roar", 1.0f, 1.0f}}, false, ""},
                                                         {"Hit", {{"other", 1.0f, 1.0f}}, false, ""}};
    GameObject* a = Object::Instantiate(templ);
    // The clone starts inactive like its template; activating it is what adds the groups.
    a->SetActive(true);
    EXPECT_TRUE(AudioManager::HasSoundGroup("Roar"));
    // The existing "Hit" is kept.
    EXPECT_EQ(AudioManager::PlaySound("Hit").ActingVariation.IsValid(), true);
    EXPECT_EQ(AudioManager::Journal().back().Detail, "hit1");
    Object::DestroyImmediate(a);
    // Roar came from this clone and goes with it. Hit was there before and was skipped, so it
    // stays.
    EXPECT_FALSE(AudioManager::HasSoundGroup("Roar"));
    EXPECT_TRUE(AudioManager::HasSoundGroup("Hit"));
}

}  // namespace
