/*
 * Builds a named, auto-raised tool button with its icon and appends it to a toolbar.
 */
#include "platform/forms/WindowPieces.h"

#include <QToolBar>
#include <QToolButton>

QToolButton* WindowPieces::addToolButton(QToolBar* bar, const char* name, const QIcon& icon)
{
    auto* button = named<QToolButton>(bar, name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}
