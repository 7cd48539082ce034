#pragma once

#include <QString>

class QDomDocument;

namespace Kelvora {
namespace Utilities {

class XmlReader
{
public:
    // Loads the XML file into the document. False, after a warning naming the file (and
    // the line and column of a syntax error), for a missing, unreadable or malformed file;
    // the document is then left empty.
    static bool loadDocument(QDomDocument &document, const QString &path);
};

} // namespace Utilities
} // namespace Kelvora
