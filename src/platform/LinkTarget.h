#pragma once

#include <QString>

// What a link of a document or display names: an address for the web or mail program, or a file
// found on disk. The shell reports success as soon as it has started an opener, so the program
// looks for a file itself and hands over only files that exist.
struct LinkTarget {
    enum class Kind {
        Address, // a web or mail address, opened as it stands
        File,    // an existing file
        Missing, // no file: `target` is the path that was looked for, for the message
    };

    Kind kind = Kind::Missing;
    QString target;
};

// Resolves `link` (a file name, a "file:" link, a web or mail address) against `baseFolder`: a
// "file:" link's leading "..\" steps leave one folder of the base each, "\" separates folders and
// names may differ in letter case from the disk. A link that names the base folder itself
// ("file:rtfQuestions\pic.png" clicked in a display whose base is rtfQuestions) reaches the file
// inside it. An absolute path needs no base.
LinkTarget ResolveLink(const QString& link, const QString& baseFolder);
