#include "DrawnText.h"
#include "ProgramCatalogs.h"

#include "utilities/Localization/NameDirection.h"
#include "utilities/Localization/PathDirection.h"

#include <QApplication>
#include <QTest>

using Kelvora::Utilities::Localization::NameDirection;
using Kelvora::Utilities::Localization::PathDirection;
using TestSupport::DrawnText;

class tst_NameDirection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isolatedNameReadsInItsOwnOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("reference"); // %1 is "name" (id); else the sentence quotes %1
        QTest::addColumn<QString>("name");
        const QList<QPair<const char *, QString>> findings {
            {"en", QStringLiteral("The password of gateway %1 must be 5 to 9 digits.")},
            {"ar", QString::fromUtf8("يجب أن تتكون كلمة مرور البوابة %1 من 5 إلى 9 أرقام.")}};
        const QList<QPair<const char *, QString>> questions {
            {"en", QStringLiteral("Are you sure you want to delete \"%1\" device?")},
            {"ar", QString::fromUtf8("هل أنت متأكد من أنك تريد حذف الجهاز \"%1\"؟")}};
        const QList<QPair<const char *, QString>> referenced {
            {"a Latin name", QStringLiteral("Ground floor gateway")},
            {"a name in brackets", QStringLiteral("Hall (north)")},
            {"an Arabic name", QString::fromUtf8("بوابة الطابق الأرضي")},
            {"an Arabic name with Latin letters", QString::fromUtf8("بوابة TV")}};
        const QList<QPair<const char *, QString>> quoted {
            {"a Latin name", QStringLiteral("Ground floor gateway")},
            {"a name that starts with a number", QStringLiteral("#2 shutter")},
            {"an Arabic name", QString::fromUtf8("ضوء المطبخ")},
            {"an Arabic name with Latin letters", QString::fromUtf8("مطبخ TV")}};
        for (const auto &sentence : findings) {
            for (const auto &name : referenced)
                QTest::addRow("%s, a finding, %s", sentence.first, name.first)
                        << QString::fromLatin1(sentence.first) << sentence.second << true << name.second;
        }
        for (const auto &sentence : questions) {
            for (const auto &name : quoted)
                QTest::addRow("%s, a question, %s", sentence.first, name.first)
                        << QString::fromLatin1(sentence.first) << sentence.second << false << name.second;
        }
    }

    // A name embedded in a sentence of the language reads in its own order as a label shows
    // it: a Latin name left to right in Arabic, its quotes and id beside it ("Ground floor
    // gateway" (12)), an Arabic name right to left in English; in a left-to-right language
    // a name without Arabic letters is as it stands.
    void isolatedNameReadsInItsOwnOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        QFETCH(bool, reference);
        QFETCH(QString, name);
        const ProgramCatalogs catalogs(QStringLiteral("Sentrel"));
        const Qt::LayoutDirection direction = ProgramCatalogs::use(language);
        QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);
        const QString named = reference ? QStringLiteral("\"%1\" (%2)").arg(name).arg(12) : name;
        const QString shown = NameDirection::isolated(named);
        if (direction == Qt::LeftToRight && !name.isRightToLeft())
            QCOMPARE(shown, named);
        else
            QCOMPARE(shown, PathDirection::FIRST_STRONG_ISOLATE + named + PathDirection::POP_DIRECTIONAL_ISOLATE);
        // What the name reads as, seen from the left: drawn on its own, in the direction of
        // its first letter (the sentence's quotes, around a name, read the same both ways).
        const QString seen = reference ? DrawnText::seenOnItsOwn(named)
                                       : QLatin1Char('"') + DrawnText::seenOnItsOwn(name) + QLatin1Char('"');
        const QStringList lines = DrawnText::seenInALabel(sentence.arg(shown));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(seen),
                qPrintable(QStringLiteral("seen \"%1\", not \"%2\"").arg(lines.first(), seen)));
    }

    void emptyNameStaysEmpty_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }

    // No name, no marks: nothing to draw.
    void emptyNameStaysEmpty()
    {
        QFETCH(int, direction);
        QCOMPARE(NameDirection::isolated(QString(), Qt::LayoutDirection(direction)), QString());
    }
};

QTEST_MAIN(tst_NameDirection)
#include "tst_NameDirection.moc"
