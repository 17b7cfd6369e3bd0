#pragma once

#include "platform/SoundPlayer.h"

#include <QLibrary>
#include <QString>

#include <memory>

// Plays sounds through the sound module beside the executable (tavo_sound), which brings Qt
// Multimedia and the audio system along. It is loaded with the first sound rather than when the
// program starts, so that a test without sound never pays for it; without the module, or without
// audio, sounds stay silent.
class ModuleSoundPlayer final : public SoundPlayer {
public:
    // The function every sound module exports.
    static constexpr char FactoryName[] = "tavo_createSoundPlayer";
    using Factory = SoundPlayer* (*)();

    explicit ModuleSoundPlayer(QString modulePath);
    ~ModuleSoundPlayer() override;

    void play(const QString& path) override;
    // Whether the module has been loaded (after the first sound).
    bool loaded() const { return m_player != nullptr; }

private:
    QLibrary m_module;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_tried = false;
};
