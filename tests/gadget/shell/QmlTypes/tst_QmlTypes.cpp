/*
 * Checks the gadget's QML module from both sides: the C++ types registered under its names, and
 * the QML files compiled into the program. The two data-driven tests build objects through a fresh
 * engine for each row and compare their classes and the controls they carry. The last test needs
 * no engine and follows the ownership of a control shared between a wrapper and a model item.
 * Registration happens once in initTestCase(), and the import of the module depends on it.
 */
#include "SceneTestSupport.h"

#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "gadgets/Utilities/CarouselModelItem.h"
#include "gadgets/Utilities/SvgControlObjectWrapper.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

using namespace Kelvora::Gadgets;

class tst_QmlTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SceneTestSupport::initialize(); }
    void registeredTypes_data();
    void registeredTypes();
    void compiledInFiles_data();
    void compiledInFiles();
    void everyFileImportsTheModuleFirst();
    void wrapperShowsAControlItDoesNotOwn();
};

void tst_QmlTypes::registeredTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("controlClass"); // empty: not a window root
    QTest::newRow("NavigationQMLWrapper") << "NavigationQMLWrapper" << "Kelvora::Gadgets::NavigationContainer";
    QTest::newRow("FavoriteQMLWrapper") << "FavoriteQMLWrapper" << "Kelvora::Gadgets::FavoriteControl";
    QTest::newRow("EnergyDataQMLWrapper") << "EnergyDataQMLWrapper" << "Kelvora::Gadgets::SvgControlObject";
    QTest::newRow("LoadDataQMLWrapper") << "LoadDataQMLWrapper" << "Kelvora::Gadgets::SvgControlObject";
    QTest::newRow("SvgControlObjectWrapper") << "SvgControlObjectWrapper" << "";
    QTest::newRow("WebServerQMLWrapper") << "WebServerQMLWrapper" << "Kelvora::Gadgets::SvgControlObject";
}

// Builds a tiny document around each type name, so creation succeeds only if the module and the
// name are both registered.
void tst_QmlTypes::registeredTypes()
{
    QFETCH(QString, name);
    QFETCH(QString, controlClass);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport DeviceControl 2.0\n%1 { }\n").arg(name).toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()),
             QStringLiteral("Kelvora::Gadgets::Utilities::") + name);
    auto *wrapper = qobject_cast<Utilities::BaseQMLWrapper *>(object.get());
    // Both sides must agree: the row with an empty controlClass has to fail the cast, and every
    // other row has to pass it.
    QCOMPARE(wrapper != nullptr, !controlClass.isEmpty());
    if (wrapper) {
        QVERIFY(wrapper->control());
        // className() gives the exact class, so a control of a derived class with its own
        // meta-object would not match.
        QCOMPARE(QString::fromLatin1(wrapper->control()->metaObject()->className()), controlClass);
        QCOMPARE(wrapper->control()->parentItem(), wrapper);
        // QQuickItem's default origin is Center, so the wrapper has to set this itself.
        QCOMPARE(wrapper->transformOrigin(), QQuickItem::TopLeft);
    }
    // A version the module does not have is refused.
    QQmlComponent old(&engine);
    // The import is resolved while compiling, so the error shows without a call to create().
    old.setData(QStringLiteral("import DeviceControl 1.0\n%1 { }\n").arg(name).toUtf8(), QUrl());
    QVERIFY(old.isError());
}

void tst_QmlTypes::compiledInFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rootClass");
    QTest::addColumn<QString>("objectName");
    QTest::newRow("main window") << "NavigationWindow.qml" << "NavigationQMLWrapper" << "wrapper";
    QTest::newRow("favorite") << "FavoriteWindow.qml" << "FavoriteQMLWrapper" << "favorite";
    QTest::newRow("gateway data") << "WebServer.qml" << "WebServerQMLWrapper" << "webServer";
    QTest::newRow("energy data") << "EnergyData.qml" << "EnergyDataQMLWrapper" << "energyData";
    QTest::newRow("load data") << "LoadData.qml" << "LoadDataQMLWrapper" << "loadData";
}

void tst_QmlTypes::compiledInFiles()
{
    QFETCH(QString, file);
    QQmlEngine engine;
    // Set before create(), so that a binding reading carouselModel finds a list, though an empty
    // one.
    engine.rootContext()->setContextProperty(QStringLiteral("carouselModel"),
                                             QVariant::fromValue(QList<QObject *>()));
    QQmlComponent component(&engine, QUrl(Kelvora::Utilities::PathProvider::qmlFilesPath() + file));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QFETCH(QString, rootClass);
    // A QML file that declares members gets a meta-object of its own, so its class name may differ
    // from the C++ one; inherits() looks through the base classes too.
    QVERIFY(object->inherits(qPrintable(QStringLiteral("Kelvora::Gadgets::Utilities::") + rootClass)));
    // QTEST compares with the named column of the current data row.
    QTEST(object->objectName(), "objectName");
    auto *item = qobject_cast<QQuickItem *>(object.get());
    QCOMPARE(item->width(), 1000.0);
    QCOMPARE(item->height(), 1000.0);
    if (file == QLatin1String("NavigationWindow.qml")) {
        auto *carousel = item->findChild<QQuickItem *>(QStringLiteral("view"));
        QVERIFY(carousel);
        QCOMPARE(carousel->width(), 1250.0);
        QCOMPARE(carousel->height(), 1250.0);
        // Centred across the root: (1000 - 1250) / 2 = -125, so it overhangs by 125 on either
        // side.
        QCOMPARE(carousel->x(), -125.0);
        QCOMPARE(carousel->z(), item->z() + 1);
        QVERIFY(!carousel->isVisible());
    }
}

void tst_QmlTypes::everyFileImportsTheModuleFirst()
{
    const QStringList files = QDir(QStringLiteral(":/QML")).entryList({ QStringLiteral("*.qml") }, QDir::Files);
    // These four checks also keep the loop below from passing on an empty list.
    QVERIFY(files.contains(Kelvora::Utilities::PathProvider::NAVIGATION_QML));
    QVERIFY(files.contains(Kelvora::Utilities::PathProvider::FAVORITE_QML));
    QVERIFY(files.contains(QStringLiteral("Carousel.qml")));
    QVERIFY(files.contains(QStringLiteral("CarouselPath.qml")));
    for (const QString &name : files) {
        QFile file(QStringLiteral(":/QML/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // readLine() keeps the line break, hence trimmed(). A comment or blank line ahead of the
        // import fails the check.
        QVERIFY2(file.readLine().trimmed() == "import DeviceControl 2.0", qPrintable(name));
    }
}

void tst_QmlTypes::wrapperShowsAControlItDoesNotOwn()
{
    // The unique_ptr owns the control throughout and outlives the wrapper and first item in the
    // inner block. Had either deleted it, the checks after the block would touch freed memory.
    auto control = std::make_unique<SvgControlObject>(QStringLiteral("dataWindow"));
    {
        Utilities::SvgControlObjectWrapper wrapper;
        Utilities::CarouselModelItem item(control.get());
        QCOMPARE(item.property("control").value<QObject *>(), control.get());
        // Hands the control over by property name, the way QML would, instead of calling a setter.
        wrapper.setProperty("controlObject", item.property("control"));
        // Being shown means having the wrapper as visual parent; parentItem() says nothing about
        // who deletes the control.
        QCOMPARE(control->parentItem(), &wrapper);
        QCOMPARE(control->property("originalWidth").toReal(), 260.0);
        QCOMPARE(control->property("originalHeight").toReal(), 180.0);
    }
    QCOMPARE(control->parentItem(), nullptr); // handed back, not deleted

    // A control deleted while the item still names it is no dangling pointer.
    Utilities::CarouselModelItem item(control.get());
    // Deletes the control while the item is still alive, so the item has to notice the deletion
    // and report null.
    control.reset();
    QCOMPARE(item.control(), nullptr);
}

QTEST_MAIN(tst_QmlTypes)
#include "tst_QmlTypes.moc"
