#pragma once

#include <QString>
#include <QStringView>

// HTML numeric character references ("&#960;") for characters that a questionnaire's 8-bit text
// cannot hold. Both directions work on UTF-16 code units: a character beyond the Basic
// Multilingual Plane is two code units and so two references.

// `text` with every code unit of `limit` or above written as "&#" code ";" in decimal.
QString ToNumericReferences(QStringView text, int limit = 256);

// `text` with every "&#" reference replaced by its character. The number is read from at most
// the ten characters after "&#": leading blanks, a sign, then decimal digits or hexadecimal ones
// after "$", "x", "X" or "0x". One ";" directly after the number belongs to the reference. The
// character is the number's lowest 16 bits; "&#" without a number gives code 0.
QString FromNumericReferences(QStringView text);
