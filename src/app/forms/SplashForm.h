#pragma once

#include <QWidget>

// The window shown while the program starts: picture, icon, name, version and credits, framed in
// purple.
class TSplashForm : public QWidget {
    Q_OBJECT

public:
    explicit TSplashForm(QWidget* parent = nullptr);
};
