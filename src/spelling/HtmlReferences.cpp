/*
 * Reads and writes HTML character references for the spelling checker. `at` reads one reference at
 * an index: a decimal or hex numeric one, or a named one looked up in a table that `makeNames`
 * builds once for `named`. `encodeLike` scans the original text with `at` to learn how each
 * referenced character was spelled. It then writes a replacement word with those same spellings,
 * escaping "&", "<" and ">".
 */
#include "spelling/HtmlReferences.h"

#include <QHash>

namespace {

// The names that stand for letters and for the characters between words: HTML's Latin-1 set
// (U+00A0 to U+00FF in order), the Greek letters and the letters and punctuation of Windows-1252.
QHash<QString, char32_t> makeNames()
{
    QHash<QString, char32_t> names;
    const QStringList latin1 =
        QStringLiteral(
            "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg "
            "plusmn sup2 sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 "
            "iquest Agrave Aacute Acirc Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml "
            "Igrave "
            "Iacute Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times Oslash Ugrave "
            "Uacute "
            "Ucirc Uuml Yacute THORN szlig agrave aacute acirc atilde auml aring aelig ccedil "
            "egrave "
            "eacute ecirc euml igrave iacute icirc iuml eth ntilde ograve oacute ocirc otilde ouml "
            "divide oslash ugrave uacute ucirc uuml yacute thorn yuml")
            .split(QLatin1Char(' '));
    // A name's place in the list is its offset from U+00A0, so the order must not change: "nbsp"
    // gets U+00A0, "iexcl" U+00A1, and so on.
    for (qsizetype i = 0; i < latin1.size(); ++i)
        names.insert(latin1[i], char32_t(0xA0 + i));
    const QStringList greek =
        QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi "
                       "omicron pi rho sigmaf sigma tau upsilon phi chi psi omega")
            .split(QLatin1Char(' '));
    for (qsizetype i = 0; i < greek.size(); ++i) {
        // Small letters count up from U+03B1, and "sigmaf" comes before "sigma", so it gets U+03C2
        // and "sigma" U+03C3.
        names.insert(greek[i], char32_t(0x3B1 + i));
        // The capitals have no final sigma.
        if (greek[i] != QLatin1String("sigmaf")) {
            QString capital = greek[i];
            capital[0] = capital[0].toUpper();
            // A capital keeps its small letter's index, so "Sigma" gets 0x391 + 18 = U+03A3, and
            // U+03A2 is left with no name.
            names.insert(capital, char32_t(0x391 + i));
        }
    }
    const std::pair<const char*, char32_t> others[] = {
        {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},     {"lt", 0x3C},
        {"gt", 0x3E},       {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},
        {"scaron", 0x161},  {"Yuml", 0x178},    {"fnof", 0x192},    {"circ", 0x2C6},
        {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},   {"thinsp", 0x2009},
        {"zwnj", 0x200C},   {"zwj", 0x200D},    {"lrm", 0x200E},    {"rlm", 0x200F},
        {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},
        {"sbquo", 0x201A},  {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bdquo", 0x201E},
        {"dagger", 0x2020}, {"Dagger", 0x2021}, {"bull", 0x2022},   {"hellip", 0x2026},
        {"permil", 0x2030}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},
        {"trade", 0x2122}};
    // QHash keys are case-sensitive, so "Yuml" here and "yuml" in the Latin-1 list are separate
    // entries.
    for (const auto& [name, character] : others)
        names.insert(QLatin1String(name), character);
    return names;
}

char32_t named(QStringView name)
{
    // Built on the first call and shared by every later one; C++ runs this initialisation once,
    // even when first calls overlap.
    static const QHash<QString, char32_t> names = makeNames();
    // An unknown name gives 0, and `at` still returns the reference's length with it.
    return names.value(name.toString(), 0);
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

} // namespace

namespace HtmlReferences {

Reference at(QStringView text, qsizetype index)
{
    if (index >= text.size() || text.at(index) != QLatin1Char('&'))
        return {};
    // The ";" is looked for only within LongestReference characters from the "&", and its index
    // counts from the "&": in "&eacute;" it is 7.
    const qsizetype semicolon = text.mid(index, LongestReference).indexOf(QLatin1Char(';'));
    // Index 1 means "&;", whose body is empty, so it is no reference.
    if (semicolon < 2)
        return {};
    // For "&eacute;", the body is the 6 characters "eacute", and length 8 covers the whole
    // reference.
    const QStringView body = text.mid(index + 1, semicolon - 1);
    const int length = int(semicolon + 1);
    if (body.startsWith(QLatin1Char('#'))) {
        const bool hex =
            body.size() > 1 && (body.at(1) == QLatin1Char('x') || body.at(1) == QLatin1Char('X'));
        const QStringView digits = body.mid(hex ? 2 : 1);
        // The first digit must be a letter or number, so "&#;" and "&#x;" give no reference.
        bool ok = !digits.isEmpty() && digits.at(0).isLetterOrNumber();
        const uint value = ok ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
        // Zero, values past U+10FFFF and UTF-16 surrogates are refused: "&#xE9;" gives 0xE9, but
        // "&#xD800;" gives nothing.
        if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return {};
        return {length, char32_t(value)};
    }
    // The body is never empty here, because the ";" is at index 2 or later.
    if (!isAsciiLetter(body.at(0)))
        return {};
    for (const QChar c : body) {
        if (!isAsciiLetter(c) && !c.isDigit())
            return {};
    }
    // A well-formed but unknown name keeps its length, with character 0.
    return {length, named(body)};
}

QString encodeLike(const QString& word, QStringView original)
{
    QHash<char32_t, QString> written;
    // A later reference to the same character replaces the spelling recorded for an earlier one.
    for (qsizetype i = 0; i < original.size(); ++i) {
        const Reference reference = at(original, i);
        // Unknown names are not recorded, and the index jumps past each reference so that its
        // inside is not scanned again.
        if (reference.length > 0 && reference.character != 0) {
            written.insert(reference.character, original.mid(i, reference.length).toString());
            i += reference.length - 1;
        }
    }
    QString result;
    // The word is walked in UCS-4, so a character outside the BMP is looked up as one code point,
    // not as two surrogates.
    for (const char32_t character : word.toUcs4()) {
        // A character that the original wrote as a reference comes out in that same form, checked
        // before the escapes below, so "&#38;" in the original is reused for "&".
        if (const auto found = written.constFind(character); found != written.constEnd())
            result += *found;
        else if (character == U'&')
            result += QStringLiteral("&amp;");
        else if (character == U'<')
            result += QStringLiteral("&lt;");
        else if (character == U'>')
            result += QStringLiteral("&gt;");
        else
            result += QString::fromUcs4(&character, 1);
    }
    return result;
}

} // namespace HtmlReferences
