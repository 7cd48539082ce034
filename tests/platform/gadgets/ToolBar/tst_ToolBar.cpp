/*
 * Checks that ToolBar places its logo at the far end for both layout directions, paints it there,
 * and copes with having no logo.
 */
#include "gadgets/ToolBar.h"

#include <QMainWindow>
#include <QPixmap>
#include <QTest>

using Kelvora::Gadgets::ToolBar;

class tst_ToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logoAtTheFarEnd_data();
    void logoAtTheFarEnd();
    void withoutLogo();
};

void tst_ToolBar::logoAtTheFarEnd_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void tst_ToolBar::logoAtTheFarEnd()
{
    QFETCH(bool, rightToLeft);
    QMainWindow window;
    QPixmap logo(80, 20);
    logo.fill(Qt::red);
    auto *bar = new ToolBar(logo, 9, &window);
    window.addToolBar(bar);
    window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    window.resize(600, 200);
    window.show();
    // The bar gets its final width from the window's layout, so positions are read once the window
    // is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect rect = bar->logoRect();
    QCOMPARE(rect.size(), QSize(80, 20));
    if (rightToLeft)
        QCOMPARE(rect.left(), 9);
    else
        QCOMPARE(rect.right(), bar->width() - 9 - 1);
    const QImage image = bar->grab().toImage();
    QCOMPARE(image.pixelColor(rect.center()), QColor(Qt::red));
}

void tst_ToolBar::withoutLogo()
{
    ToolBar bar(QPixmap(), -3, nullptr);
    // A negative margin is raised to 0.
    QCOMPARE(bar.margin(), 0);
    QVERIFY(bar.logoRect().isEmpty());
    bar.show();
    bar.grab(); // paints without a logo
}

QTEST_MAIN(tst_ToolBar)
#include "tst_ToolBar.moc"
