/*
 * Builds QuestionDialog directly and checks its window flags, its layout and the way it ends. The
 * layout checks reach the child widgets by grid position or by type, so moving a widget in the
 * grid breaks them. The dialogs are shown without exec(), which leaves the test free to click the
 * buttons itself and read the result afterwards.
 */
#include "updater/QuestionDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using Kelvora::Updater::QuestionDialog;

class tst_QuestionDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        QuestionDialog dialog(QStringLiteral("Title"), QStringLiteral("<b>Text</b>"),
                QStringLiteral("Box"), true, picture, nullptr, Qt::Dialog);
        const Qt::WindowFlags flags = dialog.windowFlags();
        // Only Qt::Dialog was passed in; the other hints must come from the construction of the
        // dialog.
        for (Qt::WindowType hint : {Qt::Dialog, Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                     Qt::WindowCloseButtonHint, Qt::MSWindowsFixedSizeDialogHint})
            QVERIFY(flags.testFlag(hint));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Title"));
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.isCheckBoxChecked());
        QCheckBox *box = dialog.findChild<QCheckBox *>();
        QCOMPARE(box->text(), QStringLiteral("Box"));
        // Changes the box after construction to show that isCheckBoxChecked() follows the widget
        // and not the initial argument.
        box->setChecked(false);
        QVERIFY(!dialog.isCheckBoxChecked());

        QGridLayout *grid = qobject_cast<QGridLayout *>(dialog.layout());
        QVERIFY(grid);
        QCOMPARE(grid->sizeConstraint(), QLayout::SetNoConstraint);
        // The icon sits in column 0 of the first row and the text in column 1.
        QLabel *text = qobject_cast<QLabel *>(grid->itemAtPosition(0, 1)->widget());
        QCOMPARE(text->text(), QStringLiteral("<b>Text</b>"));
        QVERIFY(text->openExternalLinks());
        QCOMPARE(text->indent(), 9);
        QCOMPARE(text->contentsMargins(), QMargins(2, 0, 0, 0));
        QVERIFY(text->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
        QLabel *icon = qobject_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget());
        // QPixmap has no equality operator, so the pixels are compared as images.
        QCOMPARE(icon->pixmap().toImage(), picture.toImage());
        QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons->centerButtons());
        QCOMPARE(buttons->buttons().size(), 2);

        // a style change puts the centring and the label's flags back
        buttons->setCenterButtons(false);
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack and its effect can be checked right after.
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(&dialog, &styleChange);
        QVERIFY(buttons->centerButtons());
        QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }

    void emptyTitleIsNotSet()
    {
        QuestionDialog other(QString(), QStringLiteral("t"), QStringLiteral("b"), false, QPixmap());
        QVERIFY(other.windowTitle().isEmpty());
        QVERIFY(!other.isCheckBoxChecked());
    }

    void buttonsEndTheDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // The dialog ends with QMessageBox button values, not with QDialog::Accepted or Rejected:
        // Yes gives 16384, not 1.
        QTest::newRow("Yes") << "Yes" << int(QMessageBox::Yes);
        QTest::newRow("No") << "No" << int(QMessageBox::No);
    }

    void buttonsEndTheDialog()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        QuestionDialog dialog(QStringLiteral("T"), QStringLiteral("t"), QStringLiteral("b"), false, QPixmap());
        // The dialog has to be visible first, or the final check that it has closed would prove
        // nothing.
        dialog.show();
        const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            // The label must match exactly. With a mnemonic such as "&Yes" nothing would be
            // clicked, result() would stay 0 and the comparison below would fail.
            if (b->text() == button)
                b->click();
        }
        QCOMPARE(dialog.result(), result);
        QVERIFY(!dialog.isVisible());
    }
};

// Widgets and pixmaps need a full QApplication, which the guiless variant of this macro does not
// create.
QTEST_MAIN(tst_QuestionDialog)
#include "tst_QuestionDialog.moc"
