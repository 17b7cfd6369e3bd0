#pragma once

#include "platform/SoundPlayer.h"

#include <QSoundEffect>

// Wave files through Qt Multimedia, asynchronously; a missing file stays silent.
class QtSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override;

private:
    QSoundEffect m_effect;
};
