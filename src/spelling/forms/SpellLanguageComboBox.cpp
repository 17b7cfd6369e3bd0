/*
 * Fills a combo box from a shared SpellLanguageChoice and keeps the two in step. Picking an entry
 * calls choose, and a change of the choice moves the box's current index. drive makes a spell
 * checker follow the same choice, setting its language at once and again at each change. The icons
 * are painted in code, one per engine kind.
 */
#include "spelling/forms/SpellLanguageComboBox.h"

#include "spelling/SpellLanguageChoice.h"
#include "spelling/forms/SpellChecker.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The two pictures: a blue page with a "W"-like check mark for the office kind, a green "i" for
// ispell, so that two entries of one language tell their engines apart.
QIcon kindIcon(TSpellerType type)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = type == sptMSOffice ? QColor(0x2b, 0x57, 0x9a) : QColor(0x2e, 0x7d, 0x32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    painter.setPen(QPen(Qt::white, 1.8));
    if (type == sptMSOffice) {
        painter.drawPolyline(
            QPolygonF({{3.5, 4.5}, {5.5, 11.5}, {8, 6.5}, {10.5, 11.5}, {12.5, 4.5}}));
    } else {
        painter.drawPoint(QPointF(8, 4.5));
        painter.drawLine(QPointF(8, 7), QPointF(8, 12));
    }
    return QIcon(pixmap);
}

} // namespace

TSpellLanguageComboBox::TSpellLanguageComboBox(SpellLanguageChoice& choice, QWidget* parent)
    : QComboBox(parent)
    , m_choice(choice)
{
    setObjectName(QStringLiteral("SpellLanguageComboBox1"));
    setFixedSize(215, 24);
    setIconSize(QSize(16, 16));
    for (const TSpellListObj& language : choice.languages()) {
        addItem(kindIcon(language.type), language.name);
        // Gives each row a size hint 18 pixels high.
        setItemData(count() - 1, QSize(0, 18), Qt::SizeHintRole);
    }
    // An empty list leaves the box disabled.
    setEnabled(!choice.isEmpty());
    // The index is set before the connections are made, so filling and presetting the box never
    // call choose.
    setCurrentIndex(choice.index());
    connect(this, &QComboBox::currentIndexChanged, &m_choice, &SpellLanguageChoice::choose);
    connect(&m_choice, &SpellLanguageChoice::changed, this, &QComboBox::setCurrentIndex);
}

void TSpellLanguageComboBox::drive(TSpellChecker& checker)
{
    checker.setLanguage(m_choice.current());
    connect(&m_choice, &SpellLanguageChoice::changed, &checker,
            [this, &checker] { checker.setLanguage(m_choice.current()); });
}
