/*
 * Keeps and checks the options password in two stored forms. The old form is a decimal byte sum
 * scaled by 1713. The new form is PBKDF2-SHA256 with a random salt, written as the prefix, the
 * iteration count, the Base64 salt and the Base64 hash, joined by '$'. matches tells the forms
 * apart with isOldForm first, then parses the new form and recomputes it with the stored salt and
 * count.
 */
#include "app/OptionsPassword.h"

#include "platform/Ansi.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdint>

namespace OptionsPassword {

QString ScramblePassword(const QString& text)
{
    // Unsigned arithmetic wraps like the old 32-bit signed numbers, without undefined behaviour.
    std::uint32_t sum = 0;
    for (const char byte : Ansi::fromUnicode(text))
        sum += static_cast<unsigned char>(byte);
    // Example: "ab" has bytes 97 and 98, which sum to 195, and 195 times 1713 gives 334035. A
    // large enough sum wraps, and the signed cast can then yield a negative number.
    return QString::number(static_cast<std::int32_t>(sum * 1713u));
}

bool isOldForm(const QString& stored)
{
    // The bool skips a leading minus by slicing from 1 instead of 0: "-334035" checks "334035",
    // while "" and "-" leave nothing and are not the old form.
    const QStringView digits = QStringView(stored).sliced(stored.startsWith(QLatin1Char('-')));
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        // The upper bound rejects digits outside ASCII, which isDigit accepts.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    }
    return true;
}

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // PBKDF2 appends the block number, four bytes big-endian, to the salt; only block 1 is
    // computed, and its 32 SHA-256 bytes are the whole result.
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray block = mac.result();
    QByteArray result = block;
    for (int i = 1; i < iterations; ++i) {
        // Each further round HMACs the previous block alone, and the result is the XOR of all
        // rounds, so with 1 iteration the first HMAC is returned unchanged.
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (qsizetype j = 0; j < result.size(); ++j)
            result[j] = char(result[j] ^ block[j]);
    }
    return result;
}

QString hash(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray derived = pbkdf2Sha256(password.toUtf8(), salt, iterations);
    return QLatin1String(HashPrefix) + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(derived.toBase64());
}

QString hash(const QString& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // Four 32-bit words fill the 16 salt bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          salt.size() / qsizetype(sizeof(quint32)));
    return hash(password, salt);
}

bool matches(const QString& typed, const QString& stored)
{
    if (isOldForm(stored))
        return ScramblePassword(typed) == stored;
    if (!stored.startsWith(QLatin1String(HashPrefix)))
        return false;
    // sizeof counts the terminating zero, hence the minus one: "pbkdf2-sha256$100000$S$H" splits
    // into "100000", "S" and "H".
    const QStringList parts = stored.mid(qsizetype(sizeof(HashPrefix)) - 1).split(QLatin1Char('$'));
    bool isNumber = false;
    const int iterations = parts.value(0).toInt(&isNumber);
    // The count is bounded before any hashing, so a stored count below 1 or above ten million is
    // refused rather than computed.
    if (parts.size() != 3 || !isNumber || iterations < 1 || iterations > 10'000'000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray derived = pbkdf2Sha256(typed.toUtf8(), salt, iterations);
    // Every byte is compared, so the time taken tells nothing about where they differ.
    if (derived.size() != expected.size())
        return false;
    // The differing bits are ORed together, so difference stays 0 only when every byte matches.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < derived.size(); ++i)
        difference |= static_cast<unsigned char>(derived[i] ^ expected[i]);
    return difference == 0;
}

} // namespace OptionsPassword
