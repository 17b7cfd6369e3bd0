/*
 * Plays a wave file after stopping the previous sound; a path that is not a file stays silent.
 */
#include "platform/forms/QtSoundPlayer.h"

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
