#pragma once

#include <QString>

// Plays wave files without waiting for them: a new sound replaces one that still plays, and a file
// that is missing or cannot be played stays silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};
