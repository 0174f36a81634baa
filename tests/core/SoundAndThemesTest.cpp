/*
 * Checks the sound settings, prepared clips, the stored avatar, rank medals, themes and wallpapers
 * by loading small QML scenes and looking at the objects that result. Settings travel by a bus
 * event to the audio sources and into local storage, from which a restarted game must restore
 * them. Themes act on decorations and music that already stand in the scene, so these are loaded
 * first.
 */
#include "core/audio/AudioManager.h"
#include "core/audio/SoundSettings.h"
#include "core/events/EventName.h"
#include "core/themes/ArtSets.h"
#include "core/themes/Decorations.h"
#include "core/themes/Wallpapers.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

#include <QSignalSpy>

namespace kavo {
namespace {

using SoundAndThemes = GameTest;

TEST_F(SoundAndThemes, SettingsAreHalvedAppliedAndKeptOverARestart) {
    Load("Item { GameAudio {} }");
    EXPECT_EQ(Find<AudioManager>().backgroundAudioSource->Volume(), 0.5);
    Bus::Emit(EventName::UI::Select<SoundSettingData>(), SoundSettingData{0.75, 0.5, false, true});

    // After the restart the volumes can only come from storage. The action volume 0.5 is halved to
    // 0.25, and the music is silent because its flag is false, yet its chosen volume of 0.75 is
    // kept.
    Restart();
    Load("Item { GameAudio {} }");
    EXPECT_EQ(Find<AudioManager>().backgroundAudioSource->Volume(), 0);
    EXPECT_EQ(Find<AudioManager>().actionAudioSource->Volume(), 0.25);
    EXPECT_EQ(SoundSettingStorage::LoadLocal().musicVolume, 0.75);
}

TEST_F(SoundAndThemes, PreparedSoundsAreDecodedOnceAskedAndAnUnknownOneIsReported) {
    Load(R"(Item { SoundPreparer { clips: ["boss-down", "no-such-sound"] } })");
    EXPECT_FALSE(SoundPlayer::IsPrepared("boss-down"));
    // The fault has to be announced before Prepare raises it. Loading the preparer alone decodes
    // nothing.
    ExpectFault("there is no sound called no-such-sound");
    Find<SoundPreparer>().Prepare();
    EXPECT_TRUE(SoundPlayer::IsPrepared("boss-down"));
    EXPECT_FALSE(SoundPlayer::IsPrepared("no-such-sound"));
}

TEST_F(SoundAndThemes, TheAvatarIsKeptAsDigitsAndAnythingElseIsNone) {
    EXPECT_EQ(AvatarSettingStorage::LoadLocal().avatarID, 0);
    // The number does not fit in 32 bits, so it has to pass through storage as a 64-bit value
    // written in digits.
    AvatarSettingStorage{.avatarID = 310210410510}.SaveLocal();
    EXPECT_EQ(Preferences::GetString("avatarID"), "310210410510");
    EXPECT_EQ(AvatarSettingStorage::LoadLocal().avatarID, 310210410510);
    // A partly numeric text counts as no avatar at all; the leading 31 must not be used.
    Preferences::SetString("avatarID", "31x");
    EXPECT_EQ(AvatarSettingStorage::LoadLocal().avatarID, 0);
}

TEST_F(SoundAndThemes, MedalsGoToTheFirstRanksAndEveryOtherRankIsWrittenOut) {
    const QQuickItem* scene = Load("Item { property LuckyOrimoRankArtSet medals: SharedArt.medals }");
    const auto* medals = scene->property("medals").value<LuckyOrimoRankArtSet*>();
    ASSERT_TRUE(medals);
    EXPECT_EQ(medals->GetMaxCount(), 3);
    EXPECT_EQ(medals->GetRankIcon(2), "icon/medal-2");
    // Rank 4 lies beyond the three medals and gets the default value.
    EXPECT_EQ(medals->GetRankIcon(4), medals->rankArtConfigs.defaultValue);
}

TEST_F(SoundAndThemes, AThemeSwitchesDecorationsAndRestartsOnlyOtherMusic) {
    Load("Item { GameAudio {} Backdrop {} }");
    // The spy counts only from here on, so music that began while the scene was loading is left
    // out.
    const QSignalSpy musicStarts(Find<AudioManager>().backgroundAudioSource, &SoundPlayer::started);
    const auto shownAfter = [this](const QString& theme) {
        Load("Item { ThemeChanger { theme: " + theme + " } }");
        // Counts over the whole scene, so a decoration that an earlier theme left switched on
        // would raise the number.
        return std::ranges::count_if(FindComponentsBelow<DecoObject>(Scene::Root()), &DecoObject::IsActiveAndEnabled);
    };
    EXPECT_EQ(shownAfter("Themes.hall"), 1);
    EXPECT_EQ(shownAfter(R"(Theme { backgroundSound: "music-hall" })"), 0);
    EXPECT_EQ(shownAfter("Theme {}"), 0);
    EXPECT_EQ(musicStarts.size(), 1);
    EXPECT_EQ(shownAfter("Themes.battle"), 2);
    EXPECT_EQ(musicStarts.size(), 2);
}

TEST_F(SoundAndThemes, WallpapersAreLentAgainAndALazyObjectIsMadeOnce) {
    Load("Backdrop {}");
    const QString screen = R"(Item { id: screen
        WallpaperUser { preset: Themes.duskWallpaper }
        LazyObjectUser { target: "Plate"; parentObject: screen } })";
    QQuickItem* first = Load(screen);
    QQuickItem* second = Load(screen);
    // Destroying the first screen and switching the second off and on releases wallpapers that
    // later users must take over: two live screens end up with two wallpapers, not one more for
    // each request.
    Scene::Destroy(first);
    SetActive(second, false);
    Step();
    SetActive(second, true);
    Load(screen);
    EXPECT_EQ(FindComponentsBelow<Wallpaper>(Scene::Root()).size(), 2);
    // A second plate, made when the screen was switched on again, would be a third child. The
    // wallpaper comes first because Qt Quick paints later siblings over earlier ones.
    ASSERT_EQ(second->childItems().size(), 2);
    EXPECT_TRUE(FindComponent<Wallpaper>(second->childItems().first()));
}

} // namespace
} // namespace kavo
