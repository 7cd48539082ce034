/*
 * Puts RightToLeftStyle over a test style and checks that it is installed once, and that the
 * buttons of Qt's own dialogs draw their labels properly. The styles go in once before the tests
 * and stay for the whole run, so the order in initTestCase matters to the slots after it. The
 * dialog test takes a language and a dialog from its data rows, switches the translators, waits
 * for the layout direction to follow, shows the dialog and has DrawnText list the faults.
 */
#include "ButtonIconsStyle.h"
#include "DrawnText.h"

#include "utilities/Localization/RightToLeftStyle.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Kelvora::Utilities::Localization::RightToLeftStyle;
using Kelvora::Utilities::Localization::TranslatorsManager;
using TestSupport::DrawnText;

class tst_RightToLeftStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QFile file(m_folder.filePath(QStringLiteral("house.sxprj")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(11626, 'x'));
        file.close();
        // The order counts: RightToLeftStyle has to find ButtonIconsStyle in place to wrap it, and
        // the next slot looks for it as the base style.
        TestSupport::ButtonIconsStyle::install();
        RightToLeftStyle::install();
    }

    // Installed over the style the application has, once: what that style answers stays.
    void installedOverTheApplicationsStyle()
    {
        auto *style = dynamic_cast<RightToLeftStyle *>(QApplication::style());
        QVERIFY(style);
        QVERIFY(dynamic_cast<TestSupport::ButtonIconsStyle *>(style->baseStyle()));
        // A second install must leave the same object in place; another wrapper around it would
        // change the pointer.
        RightToLeftStyle::install();
        QCOMPARE(QApplication::style(), style);
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons));
    }

    void buttonLabelsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialog");
        for (const char *language : {"en", "de", "fr", "it", "ar"}) {
            for (const char *dialog : {"file chooser", "folder chooser", "warning", "question",
                         "progress"})
                QTest::addRow("%s, %s", language, dialog)
                        << QString::fromLatin1(language) << QString::fromLatin1(dialog);
        }
    }

    // Every button of Qt's own dialogs draws its label whole, in its room, centred, its text
    // beside its icon, in every language: right to left as left to right.
    void buttonLabelsWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, dialog);
        TranslatorsManager::instance()->updateTranslators(language);
        // Runs on an early return from a failed check too, so no row leaves its language to the
        // next. It is declared before the dialog and so runs after the dialog is destroyed.
        const auto restore = qScopeGuard([] {
            TranslatorsManager::instance()->updateTranslators(QString());
        });
        const Qt::LayoutDirection direction
                = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
        QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);
        std::unique_ptr<QDialog> shown;
        if (dialog.endsWith(QLatin1String("chooser"))) {
            auto *chooser = new QFileDialog(nullptr, QStringLiteral("Choose"), m_folder.path(),
                    QStringLiteral("SX Project (*.sxprj)"));
            // A native chooser would not show the QPushButton children that are searched for
            // below.
            chooser->setOption(QFileDialog::DontUseNativeDialog, true);
            chooser->setFileMode(dialog.startsWith(QLatin1String("file"))
                            ? QFileDialog::ExistingFile
                            : QFileDialog::Directory);
            chooser->selectFile(m_folder.filePath(QStringLiteral("house.sxprj")));
            shown.reset(chooser);
        } else if (dialog == QLatin1String("warning")) {
            shown = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Sentrel"),
                    QStringLiteral("Text"), QMessageBox::Ok | QMessageBox::Cancel);
        } else if (dialog == QLatin1String("question")) {
            shown = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Sentrel"),
                    QStringLiteral("Text"), QMessageBox::Yes | QMessageBox::No);
        } else {
            // The label is looked up in QProgressDialog's own translation context, so it changes
            // with the language. The range 0 to 0 gives a busy bar without an end.
            auto *progress = new QProgressDialog(QStringLiteral("Downloading..."),
                    QProgressDialog::tr("Cancel"), 0, 0);
            progress->setMinimumDuration(0);
            shown.reset(progress);
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCOMPARE(shown->layoutDirection(), direction);
        const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
        // Hidden buttons draw nothing and do not count. Two visible icons in a warning give true
        // on both sides of the comparison below, none in a progress dialog gives false on both.
        int withIcons = 0;
        for (const QPushButton *button : buttons)
            withIcons += button->isVisible() && !button->icon().isNull() ? 1 : 0;
        // Qt's dialogs give their standard buttons icons (a progress dialog has none).
        QCOMPARE(withIcons > 0, dialog != QLatin1String("progress"));
        const QStringList faults = DrawnText::buttonLabelFaults(shown.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_RightToLeftStyle)
#include "tst_RightToLeftStyle.moc"
