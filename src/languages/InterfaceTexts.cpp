/*
 * Looks up interface texts by key over a TextTable and the lines in force, which are a built-in
 * column or a language file's lines. A key is tried as a copy of other texts first, then as a
 * numbered line, then as a built-in-only text. Copies and language-file sources are small
 * expressions that evaluate splits on " + " and resolves part by part, recursing through resolve
 * with a depth limit.
 */
#include "languages/InterfaceTexts.h"

namespace {

// Copies refer to other texts, which may be copies again; a chain this long is a cycle.
constexpr int MaximumDepth = 16;

// Strips the surrounding quotes and collapses doubled quotes, so "a""b" becomes a"b.
QString literal(const QString& part)
{
    return part.mid(1, part.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

} // namespace

InterfaceTexts::InterfaceTexts(const TextTable& table) : m_table(table)
{
    // A new instance starts out with the English column, so lookups never see an empty line list.
    applyBuiltIn(TextTable::Column::English);
}

void InterfaceTexts::applyBuiltIn(TextTable::Column column)
{
    m_source = column == TextTable::Column::English ? Source::English : Source::German;
    m_lines.clear();
    for (int line = 0; line < TextTable::LineCount; ++line)
        m_lines.append(m_table.lineText(line, column));
}

void InterfaceTexts::applyLanguageFile(const QStringList& lines)
{
    m_source = Source::LanguageFile;
    m_lines = lines;
}

QString InterfaceTexts::text(const QString& key) const
{
    return resolve(key, 0);
}

// The order matters: a key that is both copied and on a line takes the copy. Past the depth limit
// the text is empty rather than endless.
QString InterfaceTexts::resolve(const QString& key, int depth) const
{
    if (depth > MaximumDepth)
        return {};
    const QString copied = m_table.propagationSource(key);
    if (!copied.isEmpty())
        return evaluate(copied, {}, depth + 1);
    const int line = m_table.lineOf(key);
    if (line >= 0)
        return m_lines.value(line);
    if (const TextTable::BuiltInOnly* row = m_table.builtInOnly(key)) {
        switch (m_source) {
        case Source::English:
            return row->english;
        case Source::German:
            return row->german;
        case Source::LanguageFile:
            // For a language file a built-in-only text is built from its source expression, in
            // which the part english stands for this row's own English text.
            return evaluate(row->languageFileSource, row->english, depth + 1);
        }
    }
    return {};
}

QString InterfaceTexts::evaluate(const QString& source, const QString& ownEnglish, int depth) const
{
    QString result;
    // Parts are literals in quotes, english, line:N (a line of the texts in force, empty when out
    // of range), or another key resolved one level deeper.
    for (const QString& part : source.split(QStringLiteral(" + "))) {
        if (part.startsWith(QLatin1Char('"')) && part.endsWith(QLatin1Char('"')) &&
            part.size() >= 2)
            result += literal(part);
        else if (part == QLatin1String("english"))
            result += ownEnglish;
        else if (part.startsWith(QLatin1String("line:")))
            result += m_lines.value(part.mid(5).toInt());
        else
            result += resolve(part, depth);
    }
    return result;
}

QList<InterfaceTexts::WindowText> InterfaceTexts::windowTexts(const QString& windowClass) const
{
    QList<WindowText> texts;
    const QString prefix = windowClass + QLatin1Char('.');
    for (const QString& key : m_table.keys()) {
        if (!key.startsWith(prefix))
            continue;
        const QString rest = key.mid(prefix.size());
        const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
        // The control is everything between the class name and the last dot:
        // "TForm.Panel.Button.Caption" gives control "Panel.Button" and property "Caption", while
        // "TForm.Caption" gives an empty control and property "Caption".
        texts.append({dot < 0 ? QString() : rest.left(dot), rest.mid(dot + 1), text(key)});
    }
    return texts;
}
