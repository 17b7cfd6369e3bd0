/*
 * An event filter that maps F1 and context-menu events to help topics. It finds the topic through
 * contextOf on the widget and its parents, then calls the two functions it was given.
 */
#include "platform/forms/ContextHelp.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWhatsThis>
#include <QWidget>

ContextHelp::ContextHelp(ShowTopic showTopic, TopicText topicText, QObject* parent)
    : QObject(parent)
    , m_showTopic(std::move(showTopic))
    , m_topicText(std::move(topicText))
{
}

int ContextHelp::contextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        // An unset property converts to 0, so widgets without a context are passed over.
        const int context = widget->property(PropertyName).toInt();
        if (context > 0)
            return context;
    }
    return 0;
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType()) {
        // The focused control is preferred; the watched widget is used only when nothing has
        // focus. The key press is consumed.
        m_showTopic(contextOf(QApplication::focusWidget() ? QApplication::focusWidget()
                                                          : static_cast<QWidget*>(watched)));
        return true;
    }
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const int context = contextOf(widget);
        // With no topic, the event passes on, so the control's own context menu still opens.
        if (context > 0) {
            QWhatsThis::showText(static_cast<QContextMenuEvent*>(event)->globalPos(),
                                 m_topicText(context), widget);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
