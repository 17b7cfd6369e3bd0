#pragma once

#include <QVariant>

// The look the exercise database window gives its key columns (NameNr): centred red figures under
// a bold red title.
namespace RecordGridLook {

QVariant keyColumn(int role);
QVariant keyColumnTitle(int role);

} // namespace RecordGridLook
