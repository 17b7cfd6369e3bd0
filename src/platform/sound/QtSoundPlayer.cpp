/*
 * Plays wave files through one QSoundEffect, stopping the previous sound first, and exports a C
 * entry that creates the player.
 */
#include "platform/sound/QtSoundPlayer.h"

#include <QFileInfo>
#include <QUrl>

void QtSoundPlayer::play(const QString& path)
{
    m_effect.stop();
    if (!QFileInfo(path).isFile())
        return;
    m_effect.setSource(QUrl::fromLocalFile(path));
    m_effect.play();
}

// The entry of the sound module.
extern "C" Q_DECL_EXPORT SoundPlayer* tavo_createSoundPlayer()
{
    return new QtSoundPlayer;
}
