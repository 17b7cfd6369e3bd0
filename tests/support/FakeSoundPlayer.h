#pragma once

#include "platform/SoundPlayer.h"

#include <QStringList>

// Keeps the sounds asked for instead of playing them.
class FakeSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};
