// Code page 1251 at the file boundary: the files keep names and settings in it, Qt works in UTF-16.
#pragma once

#include <QByteArray>
#include <QString>

namespace gemrow {

// A character that code page 1251 cannot hold becomes "?".
QByteArray ToCp1251(const QString& text);
QString FromCp1251(QByteArrayView bytes);

// False where Qt was built without the converter; the files then cannot be read faithfully.
bool Cp1251Available();

} // namespace gemrow
