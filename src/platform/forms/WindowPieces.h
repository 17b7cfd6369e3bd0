#pragma once

#include <QIcon>
#include <QWidget>

class QToolBar;
class QToolButton;

// Pieces that many windows make the same way.
namespace WindowPieces {

// A new child of `parent` under its component name, by which help, texts and tests find it.
template <typename T> T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A flat tool button named `name` with `icon`, added at the end of `bar`.
QToolButton* addToolButton(QToolBar* bar, const char* name, const QIcon& icon = QIcon());

} // namespace WindowPieces
