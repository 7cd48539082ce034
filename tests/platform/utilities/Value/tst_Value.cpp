/*
 * Checks Value, which pairs a held value with a flag telling whether it is set. The tests follow
 * how construction, assignment and clearing move that flag, and how reading, comparison and
 * copying depend on it.
 */
#include "utilities/Value.h"

#include <QTest>

using Kelvora::Utilities::Value;

class tst_Value : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        Value<int> i;
        QVERIFY(!i.isSet());
        QCOMPARE(i.value(), 0);
        Value<float> f;
        QVERIFY(!f.isSet());
        QCOMPARE(f.value(), 0.0f);
        Value<bool> b;
        QCOMPARE(b.value(), false);
    }

    void setAndClear()
    {
        Value<int> v(21);
        QVERIFY(v.isSet());
        QCOMPARE(v.value(), 21);
        v.clear();
        QVERIFY(!v.isSet());
        QCOMPARE(v.value(), 21); // an unset value keeps what it holds
        // valueOr() decides by the flag and not by the content: 21 is still held, yet the fallback
        // is returned.
        QCOMPARE(v.valueOr(-1), -1);
        // Replaces the held value without raising the flag, unlike the assignment of 7 below,
        // which does raise it.
        v.setUnsetValue(5);
        QVERIFY(!v.isSet());
        QCOMPARE(v.value(), 5);
        v = 7;
        QVERIFY(v.isSet());
        QCOMPARE(v.valueOr(-1), 7);
        Value<int> explicitUnset(3, false);
        QVERIFY(!explicitUnset.isSet());
        QCOMPARE(explicitUnset.value(), 3);
    }

    void equality_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<bool>("aSet");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("bSet");
        QTest::addColumn<bool>("equal");
        QTest::newRow("both set, same") << 1 << true << 1 << true << true;
        QTest::newRow("both set, differ") << 1 << true << 2 << true << false;
        // Equal contents are not enough when only one side is set.
        QTest::newRow("one set") << 1 << true << 1 << false << false;
        // Two unset values are equal whatever they hold, here 1 and 2.
        QTest::newRow("both unset, differ") << 1 << false << 2 << false << true;
    }
    void equality()
    {
        QFETCH(int, a);
        QFETCH(bool, aSet);
        QFETCH(int, b);
        QFETCH(bool, bSet);
        QFETCH(bool, equal);
        QCOMPARE(Value<int>(a, aSet) == Value<int>(b, bSet), equal);
        QCOMPARE(Value<int>(a, aSet) != Value<int>(b, bSet), !equal);
    }

    void copies()
    {
        struct Reconnect
        {
            int delay = -1;
            bool enabled = false;
        };
        Value<Reconnect> original(Reconnect{2000, true});
        Value<Reconnect> copy = original;
        // value() gives access to the held object itself, so this changes the original in place;
        // the copy has its own and keeps 2000.
        original.value().delay = 10;
        QCOMPARE(copy.value().delay, 2000);
        QVERIFY(copy.isSet());
    }
};

QTEST_GUILESS_MAIN(tst_Value)
#include "tst_Value.moc"
