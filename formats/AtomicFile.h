// Whole-file replacement that never leaves a cut-off file in place of the old one.
#pragma once

#include <QByteArray>
#include <QString>

namespace gemrow {

// Writes bytes to a temporary file beside path and renames it over path. On any failure the old file,
// if there was one, stays as it was, and the result is false. A path that names something other than a regular
// file (a pipe, a device, a link to one) is left alone and gives false.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes);

} // namespace gemrow
