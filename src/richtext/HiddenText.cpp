#include "richtext/HiddenText.h"

#include "richtext/RichTextProperties.h"

#include <QTextBlock>
#include <QTextDocument>

namespace HiddenText {

QTextCharFormat objectFormat(QTextCharFormat format, const QString& hiddenText)
{
    format.setObjectType(HiddenTextObjectType);
    format.setProperty(RichTextProperty::HiddenText, hiddenText);
    return format;
}

bool isHiddenObject(const QTextCharFormat& format)
{
    return format.objectType() == HiddenTextObjectType;
}

QString textOf(const QTextCharFormat& format)
{
    return isHiddenObject(format) ? format.stringProperty(RichTextProperty::HiddenText) : QString();
}

namespace {

// Hidden text, and the invisible reference of a note whose mark is the author's own text.
bool isInvisibleObject(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    return isHiddenObject(format) ||
           (format.objectType() == NoteReferenceObjectType &&
            fragment.text().startsWith(QChar::ObjectReplacementCharacter));
}

} // namespace

QString visibleText(const QTextDocument& document)
{
    QString text = document.toPlainText();
    // Positions in toPlainText() are document positions, so walk the fragments from the end and
    // remove each hidden object's character.
    QList<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (isInvisibleObject(fragment)) {
                for (int i = 0; i < fragment.length(); ++i)
                    positions.append(fragment.position() + i);
            }
        }
    }
    for (auto it = positions.crbegin(); it != positions.crend(); ++it)
        text.remove(*it, 1);
    return text;
}

} // namespace HiddenText
