#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// Typing into a line edit that shows the "Symbol" font's characters: a typed key or a pasted text
// shows at once as the font draws its byte (the Latin key "p" as the Greek letter pi), as typing
// into that font does. A typed key goes in as the field's own typing, so that it can be undone.
class SymbolTyping : public QObject {
    Q_OBJECT

public:
    // Maps what is typed into `edit` for as long as `active` says so; ends with the edit.
    static void attach(QLineEdit* edit, std::function<bool()> active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SymbolTyping(QLineEdit* edit, std::function<bool()> active);
    void edited(const QString& text);

    QLineEdit* m_edit;
    std::function<bool()> m_active;
};
