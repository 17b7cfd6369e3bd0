#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Help for the control at hand: F1 opens the help topic of the focused control (or of its window
// when the control has none), and the right mouse button shows that topic in a small pop-up.
// A control or window names its topic with the property "helpContext".
class ContextHelp : public QObject {
    Q_OBJECT

public:
    static constexpr char PropertyName[] = "helpContext";

    using ShowTopic = std::function<void(int context)>;
    using TopicText = std::function<QString(int context)>;

    ContextHelp(ShowTopic showTopic, TopicText topicText, QObject* parent = nullptr);

    // The context of `widget`, else of the nearest parent that has one, else 0 (the contents).
    static int contextOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShowTopic m_showTopic;
    TopicText m_topicText;
};
