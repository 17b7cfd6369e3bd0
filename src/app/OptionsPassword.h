#pragma once

#include <QByteArray>
#include <QString>

// The options password as the settings file keeps it. Older files hold the byte sum of the
// password times 1713 in decimal, which any text of the same byte sum matches; a password set now
// is kept as a salted PBKDF2-SHA256 hash instead, and an old value is replaced by one as soon as
// the password has been checked.
namespace OptionsPassword {

// "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in Base64: it can never be taken for
// the decimal digits of the old form.
inline constexpr char HashPrefix[] = "pbkdf2-sha256$";
inline constexpr int Iterations = 100000;

// The old form: the sum of the Windows-1252 bytes of `text` times 1713, as 32-bit signed numbers.
QString ScramblePassword(const QString& text);
bool isOldForm(const QString& stored);

QString hash(const QString& password, const QByteArray& salt, int iterations = Iterations);
// A hash with a new random salt.
QString hash(const QString& password);

// Whether `typed` is the password that `stored` keeps, in either form.
bool matches(const QString& typed, const QString& stored);

// PBKDF2 with HMAC-SHA256 (RFC 8018), one block: 32 bytes.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations);

} // namespace OptionsPassword
