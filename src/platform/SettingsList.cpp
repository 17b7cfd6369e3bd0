/*
 * Keeps the settings file as raw lines padded to at least 41 entries and converts them to and from
 * Unicode per line. A failed read is remembered, and Save then refuses to overwrite the file.
 */
#include "platform/SettingsList.h"

#include "platform/Ansi.h"

#include <QFile>
#include <QFileInfo>

SettingsList::SettingsList() : m_lines(MinimumLineCount) {}

FileResult SettingsList::Load(const QString& path)
{
    LineFile::Text text;
    // Reset before reading, so a failure from an earlier Load does not block a later Save.
    m_readFailure = FileResult::success();
    if (QFileInfo::exists(path))
        m_readFailure = LineFile::read(path, text);
    m_lines = std::move(text.lines);
    if (m_lines.size() < MinimumLineCount)
        m_lines.resize(MinimumLineCount);
    return m_readFailure;
}

void SettingsList::CreateIfMissing(const QString& path)
{
    if (!QFileInfo::exists(path))
        QFile(path).open(QIODevice::WriteOnly);
}

FileResult SettingsList::Save(const QString& path) const
{
    if (!m_readFailure.ok())
        return m_readFailure;
    return LineFile::write(path, m_lines);
}

QString SettingsList::line(int line) const
{
    // value() gives an empty line for an index outside the list, so reading an unknown line yields
    // "".
    return Ansi::toUnicode(m_lines.value(line));
}

void SettingsList::setLine(int line, const QString& text)
{
    if (line < 0)
        return;
    // Writing past the end grows the list with empty lines.
    if (m_lines.size() <= line)
        m_lines.resize(line + 1);
    m_lines[line] = Ansi::fromUnicode(text);
}

int SettingsList::integer(int line, int defaultValue) const
{
    return parseInteger(this->line(line)).value_or(defaultValue);
}

std::optional<int> SettingsList::parseInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The sign is skipped only for the digit check. For example, "+12" checks "12", and "-" leaves
    // nothing, so it is no integer.
    const QStringView digits = QStringView(trimmed).sliced(
        trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-')) ? 1 : 0);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool fits = false;
    // toInt still sees the sign, and fits turns false on overflow. For example, "2147483648"
    // passes the digit check but gives nothing.
    const int value = trimmed.toInt(&fits, 10);
    return fits ? std::optional<int>(value) : std::nullopt;
}
