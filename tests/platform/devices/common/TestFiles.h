#pragma once

// Files of the device model tests, all kept in the test's private folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

namespace TestFiles {

// The private folder (SENTREL_ROOT), emptied; an empty text when there is none or it
// cannot be made again.
inline QString freshRoot()
{
    const QString root = QString::fromLocal8Bit(qgetenv("SENTREL_ROOT"));
    if (root.isEmpty())
        return QString();
    QDir(root).removeRecursively();
    return QDir().mkpath(root) ? root : QString();
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

} // namespace TestFiles
