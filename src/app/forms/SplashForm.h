#pragma once

#include <QPixmap>
#include <QWidget>

// The window shown while the program starts: picture, icon, name, version and credits, framed in
// purple. It paints them itself: child widgets, each polished and laid out, would cost the start
// more than the whole window takes to draw. A message box shown meanwhile (a folder that cannot
// be made, say) makes it step aside, so that it never covers the box.
class TSplashForm : public QWidget {
    Q_OBJECT

public:
    explicit TSplashForm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap m_picture;
    QPixmap m_icon;
};
