#pragma once

#include <QPixmap>
#include <QWidget>

// The window shown while the program starts: picture, icon, name, version and credits, framed in
// purple. It paints them itself: child widgets, each polished and laid out, would cost the start
// more than the whole window takes to draw.
class TSplashForm : public QWidget {
    Q_OBJECT

public:
    explicit TSplashForm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QPixmap m_icon;
};
