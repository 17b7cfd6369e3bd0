/*
 * Checks that ModuleSoundPlayer loads its sound module only when the first sound is played, and
 * that a module path with nothing there leaves every play silent and loaded() false.
 */
#include "platform/ModuleSoundPlayer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ModuleSoundPlayer, LoadsTheSoundModuleWithTheFirstSound)
{
    ModuleSoundPlayer player(QStringLiteral(TAVO_SOUND_MODULE));
    EXPECT_FALSE(player.loaded()) << "nothing is loaded before a sound is asked for";
    player.play(QStringLiteral("/no/such/sound.wav")); // a missing file stays silent
    EXPECT_TRUE(player.loaded());
}

TEST(ModuleSoundPlayer, WithoutTheModuleSoundsStaySilent)
{
    QTemporaryDir folder;
    ModuleSoundPlayer player(folder.filePath(QStringLiteral("tavo_sound")));
    // Playing twice checks that a second attempt after a failed load does not end up loaded
    // either.
    player.play(QStringLiteral("/no/such/sound.wav"));
    player.play(QStringLiteral("/no/such/sound.wav"));
    EXPECT_FALSE(player.loaded());
}

} // namespace
