#include "spelling/DictionaryEncoding.h"

namespace {

// Dictionaries write "ISO8859-1" and "iso-8859-1", "UTF-8" and "utf8"; the converter knows one
// spelling of each.
QByteArray qtEncodingName(const QString& name)
{
    QString n = name.trimmed().toLower();
    if (n.isEmpty() || n == QLatin1String("utf8") || n == QLatin1String("utf-8"))
        return "UTF-8";
    if (n.startsWith(QLatin1String("iso8859")))
        n = QStringLiteral("iso-8859") + n.mid(7);
    if (n.startsWith(QLatin1String("iso-8859")) && !n.startsWith(QLatin1String("iso-8859-")))
        n = QStringLiteral("iso-8859-") + n.mid(8);
    if (n == QLatin1String("latin1"))
        n = QStringLiteral("iso-8859-1");
    return n.toLatin1();
}

} // namespace

DictionaryEncoding::DictionaryEncoding(const QString& name)
    : m_name(name)
    , m_qtName(qtEncodingName(name))
{
    m_valid = QStringEncoder(m_qtName.constData()).isValid();
}

std::optional<QByteArray> DictionaryEncoding::encode(const QString& word) const
{
    if (!m_valid)
        return std::nullopt;
    QStringEncoder encoder(m_qtName.constData(), QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(word);
    if (encoder.hasError())
        return std::nullopt;
    // Converters without a strict mode put a substitute in place of a missing letter; a word that
    // does not come back unchanged was not representable.
    if (decode(bytes) != word)
        return std::nullopt;
    return bytes;
}

QString DictionaryEncoding::decode(const QByteArray& bytes) const
{
    QStringDecoder decoder(m_qtName.constData(), QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}
