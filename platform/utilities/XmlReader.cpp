/*
 * Opens the file read-only and lets QDomDocument parse straight from the device, clearing the
 * document before the attempt and again after a syntax error.
 */
#include "XmlReader.h"

#include "log/Logger.h"

#include <QDomDocument>
#include <QFile>

namespace Kelvora {
namespace Utilities {

bool XmlReader::loadDocument(QDomDocument &document, const QString &path)
{
    using Kelvora::Log::Logger;
    document.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Logger(Logger::SeverityWarning)
                << "static bool Kelvora::Utilities::XmlReader::loadDocument(QDomDocument&, const QString&)"
                << ": cannot open" << path << ":" << file.errorString();
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &message, &line, &column)) {
        Logger(Logger::SeverityWarning)
                << "static bool Kelvora::Utilities::XmlReader::loadDocument(QDomDocument&, const QString&)"
                << ": malformed XML in" << path << "at line" << line << "column" << column << ":"
                << message;
        // A failed parse may stop partway, so this clear keeps the rule that a false result comes
        // with an empty document, whatever was built before the error.
        document.clear();
        return false;
    }
    return true;
}

} // namespace Utilities
} // namespace Kelvora
