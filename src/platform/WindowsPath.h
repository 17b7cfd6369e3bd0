#pragma once

#include <QString>

// File names that come from Windows: in fields of a questionnaire, links in documents, settings.
// They may use "\" between folders and may differ in letter case from the file on disk.
namespace WindowsPath {

// "\" read as "/".
QString toSlashes(QString path);

// The path on disk that `path` names: the exact path when it exists, otherwise the path whose
// components match without regard to letter case, component by component. When nothing matches,
// the path with slashes, so that a caller can still report the name it looked for.
QString resolve(const QString& path);

// A folder path that ends with "/", ready for a file name to be appended.
QString asFolder(QString path);

// `relative` (a field text, a link) inside `folder`, resolved as above.
QString resolveIn(const QString& folder, const QString& relative);

} // namespace WindowsPath
