/*
 * Checks that ItemKey, an id with an optional sub-id, works as a hash key and compares correctly.
 */
#include "utilities/ItemKey.h"

#include <QHash>
#include <QTest>

using Kelvora::Utilities::ItemKey;

class tst_ItemKey : public QObject
{
    Q_OBJECT

private slots:
    void keysOfHashes()
    {
        QHash<ItemKey, int> sources;
        sources.insert(ItemKey(22, 1), 3);
        sources.insert(ItemKey(22, 2), 4);
        // The same numbers swapped are a different key. Four inserts therefore leave three
        // entries, since the next one overwrites the value 3.
        sources.insert(ItemKey(1, 22), 5);
        sources.insert(ItemKey(22, 1), 6); // replaces
        QCOMPARE(sources.size(), 3);
        QCOMPARE(sources.value(ItemKey(22, 1)), 6);
        QCOMPARE(sources.value(ItemKey(1, 22)), 5);
        // A key without a sub-id does not match those that have one.
        QVERIFY(!sources.contains(ItemKey(22)));
    }

    void noSubId()
    {
        const ItemKey device(7);
        QCOMPARE(device.subId(), ItemKey::INVALID_SUB_ID);
        QVERIFY(!device.hasSubId());
        // 0 is a real sub-id; just INVALID_SUB_ID means none.
        QVERIFY(ItemKey(7, 0).hasSubId());
        QVERIFY(ItemKey(7) == ItemKey(7, ItemKey::INVALID_SUB_ID));
        QVERIFY(ItemKey(7) != ItemKey(8));
        QVERIFY(ItemKey(7, 1) < ItemKey(7, 2));
    }
};

QTEST_APPLESS_MAIN(tst_ItemKey)
#include "tst_ItemKey.moc"
