#pragma once

// Test support: the rows of a test of project names quoted in the texts of languages, one
// row a language and a name: columns "language" and "name", rows "<language>, <what>".

#include <QList>
#include <QString>
#include <QTest>

namespace TestSupport {

struct NamedRow
{
    const char *what; // what the name is: "a Latin name"
    QString name;
};

inline void addNameRows(const QList<const char *> &languages, const QList<NamedRow> &names)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const char *language : languages) {
        for (const NamedRow &row : names)
            QTest::addRow("%s, %s", language, row.what) << QString::fromLatin1(language) << row.name;
    }
}

} // namespace TestSupport
