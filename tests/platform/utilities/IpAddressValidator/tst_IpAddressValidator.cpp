/*
 * Tests address checking at two levels. GeneralUtilities::isIPAddressValid() judges a text and can
 * rewrite it in normal form, while IpAddressValidator grades unfinished input so that a line edit
 * knows what may be typed. Tables cover each of the two alone, and the last two tests put the
 * validator into a QLineEdit with an input mask. Widgets need a QApplication, so the file has its
 * own main().
 */
#include "../common/RuntimeFolder.h"

#include "utilities/GeneralUtilities.h"
#include "utilities/IpAddressValidator.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using Kelvora::Utilities::GeneralUtilities;
using Kelvora::Utilities::IpAddressValidator;

class tst_IpAddressValidator : public QObject
{
    Q_OBJECT

private slots:
    void isIPAddressValid_data()
    {
        QTest::addColumn<QString>("ip");
        // The character that fills unused places of a mask and is to be ignored; QChar(0) names
        // none.
        QTest::addColumn<QChar>("blank");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("normalized");
        const QChar none(0);
        const QChar underscore('_');
        QTest::newRow("plain") << "192.168.1.10" << none << true << "192.168.1.10";
        QTest::newRow("leading zeros") << "192.168.001.010" << none << true << "192.168.1.10";
        QTest::newRow("all zeros") << "000.000.000.000" << none << true << "0.0.0.0";
        // With the underscore named as blank, "1__" counts as 1 and "10_" as 10. The row "blank
        // not named" has the same text and fails.
        QTest::newRow("mask blanks") << "192.168.1__.10_" << underscore << true << "192.168.1.10";
        // Spaces are ignored even when no blank is named.
        QTest::newRow("spaces") << "10. 0. 0. 1" << none << true << "10.0.0.1";
        QTest::newRow("highest") << "255.255.255.255" << none << true << "255.255.255.255";
        QTest::newRow("field above 255") << "192.168.1.256" << none << false << "";
        QTest::newRow("three fields") << "192.168.1" << none << false << "";
        QTest::newRow("five fields") << "1.2.3.4.5" << none << false << "";
        QTest::newRow("empty field") << "192..1.1" << none << false << "";
        QTest::newRow("only mask") << "___.___.___.___" << underscore << false << "";
        QTest::newRow("blank not named") << "192.168.1__.10_" << none << false << "";
        QTest::newRow("letters") << "192.168.a.1" << none << false << "";
        // A plain number conversion would accept the sign, so digits have to be checked as such.
        QTest::newRow("sign") << "192.168.-1.1" << none << false << "";
        QTest::newRow("four digits") << "1921.168.1.1" << none << false << "";
        QTest::newRow("empty") << "" << none << false << "";
    }

    void isIPAddressValid()
    {
        QFETCH(QString, ip);
        QFETCH(QChar, blank);
        QFETCH(bool, valid);
        QFETCH(QString, normalized);

        // The function takes the text by reference and may change it, so each call gets its own
        // copy.
        QString unchanged = ip;
        QCOMPARE(GeneralUtilities::isIPAddressValid(unchanged, blank, false), valid);
        QCOMPARE(unchanged, ip); // without the flag the text is never touched

        QString changed = ip;
        QCOMPARE(GeneralUtilities::isIPAddressValid(changed, blank, true), valid);
        // Even with the flag set, a text that fails must come back as it was, not half rewritten.
        QCOMPARE(changed, valid ? normalized : ip);
    }

    // QLineEdit refuses a change that the validator calls Invalid but lets an Intermediate one
    // stand. Text that more typing or correcting can turn into an address is therefore
    // Intermediate, while a letter or a fifth field is Invalid.
    void validatorStates_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::newRow("complete") << "10.0.0.1" << int(QValidator::Acceptable);
        QTest::newRow("complete with blanks") << "10_.0__.0__.1__" << int(QValidator::Acceptable);
        QTest::newRow("empty mask") << "___.___.___.___" << int(QValidator::Intermediate);
        QTest::newRow("typing") << "192.16_.___.___" << int(QValidator::Intermediate);
        QTest::newRow("nothing") << "" << int(QValidator::Intermediate);
        // Kept as typed, never acceptable: the field shows the mistake.
        QTest::newRow("too big") << "300.___.___.___" << int(QValidator::Intermediate);
        QTest::newRow("too big, complete") << "300.1__.1__.1__" << int(QValidator::Intermediate);
        QTest::newRow("letter") << "1a_.___.___.___" << int(QValidator::Invalid);
        QTest::newRow("too many fields") << "1.1.1.1.1" << int(QValidator::Invalid);
    }

    void validatorStates()
    {
        QFETCH(QString, input);
        QFETCH(int, state);
        // With false as the second argument the validator must leave the text alone, as the last
        // comparison checks.
        IpAddressValidator validator(QLatin1Char('_'), false);
        int position = 0;
        QString text = input;
        QCOMPARE(int(validator.validate(text, position)), state);
        QCOMPARE(text, input);
    }

    void typedNumberAbove255IsKept()
    {
        QLineEdit edit;
        edit.setValidator(new IpAddressValidator(QLatin1Char('_'), false, &edit));
        // In the mask a 0 stands for an optional digit, and the character after the semicolon
        // fills the empty places. It must be the one given to the validator.
        edit.setInputMask(QStringLiteral("000.000.000.000;_"));
        edit.setCursorPosition(0);
        // Typed key by key, so the validator judges "3", "30" and "300" in turn; calling the last
        // one Invalid would make the edit drop the final 0.
        QTest::keyClicks(&edit, QStringLiteral("300"));
        QVERIFY2(edit.text().startsWith(QStringLiteral("300.")), qPrintable(edit.text()));
        QVERIFY(!edit.hasAcceptableInput());
        QVERIFY(IpAddressValidator::hasImpossibleNumber(edit.text(), QLatin1Char('_')));
        // 255 is still possible, and blanks in the other fields do not disturb the check.
        QVERIFY(!IpAddressValidator::hasImpossibleNumber(QStringLiteral("255.1__.0__.1__"), QLatin1Char('_')));
    }

    void worksWithTheMaskedLineEdit()
    {
        QLineEdit edit;
        // setValidator() does not take ownership; the edit deletes the validator because it is the
        // parent.
        auto validator = new IpAddressValidator(QLatin1Char('_'), false, &edit);
        edit.setValidator(validator);
        edit.setInputMask(QStringLiteral("000.000.000.000;_"));
        edit.setText(QStringLiteral("192.168.001.020"));
        QVERIFY(edit.hasAcceptableInput());
        QString text = edit.text();
        // text() already leaves out the blanks of the mask, so no blank character has to be named.
        QVERIFY(GeneralUtilities::isIPAddressValid(text, QChar(0), true));
        QCOMPARE(text, QStringLiteral("192.168.1.20"));
        edit.setText(QStringLiteral("192.168"));
        QVERIFY(!edit.hasAcceptableInput());
    }
};

int main(int argc, char **argv)
{
    // Runs before the QApplication is created, so what it provides is there when the application
    // starts.
    RuntimeFolder::provide();
    QApplication app(argc, argv);
    tst_IpAddressValidator test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_IpAddressValidator.moc"
