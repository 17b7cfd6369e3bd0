#include "platform/ModuleSoundPlayer.h"

ModuleSoundPlayer::ModuleSoundPlayer(QString modulePath) : m_module(std::move(modulePath)) {}

// The player is made by the module and must go before the module is unloaded; the module stays
// loaded to the end of the program, as Qt Multimedia expects.
ModuleSoundPlayer::~ModuleSoundPlayer() = default;

void ModuleSoundPlayer::play(const QString& path)
{
    if (!std::exchange(m_tried, true) && m_module.load()) {
        if (const auto create = reinterpret_cast<Factory>(m_module.resolve(FactoryName)))
            m_player.reset(create());
    }
    if (m_player)
        m_player->play(path);
}
