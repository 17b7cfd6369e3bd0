/*
 * Gives the name the settings store for a speller kind; a value outside the enum gives "sptOther".
 */
#include "spelling/SpellerType.h"

QString spellerTypeName(TSpellerType type)
{
    switch (type) {
    case sptMSOffice:
        return QStringLiteral("sptMSOffice");
    case sptISpell:
        return QStringLiteral("sptISpell");
    }
    return QStringLiteral("sptOther");
}
