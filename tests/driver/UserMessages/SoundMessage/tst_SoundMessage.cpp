/*
 * Checks that sound system requests are written as the expected frames and that received frames
 * fill the right fields. Building is compared both as text and field by field, with separate cases
 * for input that must give an invalid message. For reading, parse turns the fields that differ
 * from their defaults into one string, so a row also proves that no other listed field was
 * touched. The defaults slot pins the starting values this relies on.
 */
#include "driver/UserMessages/SoundMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::SoundMessage;

class tst_SoundMessage : public QObject
{
    Q_OBJECT

private slots:
    void factories_data()
    {
        // Rows hold finished messages, so the factories run while the table is being built and
        // factories only compares the results.
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("next station")
                << SoundMessage::createNextStationMessage("5#2#1") << "*22*9*5#2#1##";
        QTest::newRow("prev station")
                << SoundMessage::createPrevStationMessage("5#2#1") << "*22*10*5#2#1##";
        QTest::newRow("next track")
                << SoundMessage::createNextTrackMessage("5#2#1") << "*22*11*5#2#1##";
        QTest::newRow("prev track")
                << SoundMessage::createPrevTrackMessage("5#2#1") << "*22*12*5#2#1##";
        QTest::newRow("rds") << SoundMessage::createRdsRequestMessage("5#2#1") << "*22*31*5#2#1##";
        // The last argument becomes the second command value, after a fixed 4: area 3 gives
        // 34#4#3. Switching off keeps the same values and changes the command to 0.
        QTest::newRow("switch on") << SoundMessage::createSwitchAmplifierMessage("3#3#1", true, 3)
                                   << "*22*34#4#3*3#3#1##";
        QTest::newRow("switch off") << SoundMessage::createSwitchAmplifierMessage("3#3#1", false, 3)
                                    << "*22*0#4#3*3#3#1##";
        // Argument order is kept behind the fixed 4, so 2 and 5 become 35#4#2#5.
        QTest::newRow("area source") << SoundMessage::createSetAreaSourceMessage("3#2#4", 2, 5)
                                     << "*22*35#4#2#5*3#2#4##";
        // Writing a volume marks the dimension as #1 and appends the value, while the request in
        // the next row uses a plain 1 with no value.
        QTest::newRow("volume") << SoundMessage::createSetAmplifierVolumeMessage("3#3#1", 17)
                                << "*#22*3#3#1*#1*17##";
        QTest::newRow("volume request")
                << SoundMessage::createVolumeRequestMessage("3#3#1") << "*#22*3#3#1*1##";
        QTest::newRow("track station")
                << SoundMessage::createTrackStationRequestMessage("5#2#1") << "*#22*5#2#1*6##";
        // The flag picks the dimension: true asks with 13 and false with 12.
        QTest::newRow("active areas")
                << SoundMessage::createActiveAmbRequestMessage("5#2#1", true) << "*#22*5#2#1*13##";
        QTest::newRow("source status")
                << SoundMessage::createActiveAmbRequestMessage("5#2#1", false) << "*#22*5#2#1*12##";
        QTest::newRow("amplifier status")
                << SoundMessage::createAmplifierStatusRequestMessage("3#3#1") << "*#22*3#3#1##";
    }

    void factories()
    {
        QFETCH(Message, message);
        QFETCH(QString, text);
        QCOMPARE(message.text(), text);
        QVERIFY(message.isValid());
    }

    // Equal text would not show how the numbers are stored, so these compare whole messages, with
    // 4, 1, 2 expected as separate values and no dimension set.
    void factoryFields()
    {
        // The fields the simulator reads back.
        QCOMPARE(SoundMessage::createSetAreaSourceMessage("W", 1, 2),
                 Message(QuorinEnums::MessageStandard, QuorinEnums::SystemSoundDiffusion, "W",
                         QuorinEnums::CommandSoundDiffusionSetSource, QuorinEnums::DimensionNone,
                         {4, 1, 2}, 0));
        QCOMPARE(SoundMessage::createTrackStationRequestMessage("W"),
                 Message(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemSoundDiffusion,
                         "W", QuorinEnums::CommandNone,
                         QuorinEnums::DimensionSoundDiffusionTrackStation, {}, 0));
    }

    void rejectedFactories()
    {
        // Mended: no sound frame without an address, and no negative volume.
        QVERIFY(!SoundMessage::createSwitchAmplifierMessage("", true, 3).isValid());
        QVERIFY(!SoundMessage::createAmplifierStatusRequestMessage("").isValid());
        QVERIFY(!SoundMessage::createSetAmplifierVolumeMessage("3#3#1", -1).isValid());
        // Zero is the lowest accepted volume, so the check must refuse negatives without refusing
        // 0.
        QVERIFY(SoundMessage::createSetAmplifierVolumeMessage("3#3#1", 0).isValid());
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("on") << "*22*34#4#3*3#3#1##" << true << "status=1";
        QTest::newRow("off") << "*22*0#4#3*3#3#1##" << true << "status=2";
        // The source is the second value, after the 4. With 2#4 alone there is nothing to read, so
        // the next row is invalid.
        QTest::newRow("current source") << "*22*2#4#7*5#2#7##" << true << "source=7";
        QTest::newRow("current source one value") << "*22*2#4*5#2#7##" << false << "";
        QTest::newRow("current source no value") << "*22*2*5#2#7##" << false << "";
        QTest::newRow("volume") << "*#22*3#3#1*1*17##" << true << "volume=17";
        // A written volume seen on the line is decoded like a reported one, so both forms give 17.
        QTest::newRow("volume echo") << "*#22*3#3#1*#1*17##" << true << "volume=17";
        QTest::newRow("volume none") << "*#22*3#3#1*1##" << false << "";
        QTest::newRow("frequency") << "*#22*5#2#1*5*1*10320##" << true << "type=1 frequency=10320";
        QTest::newRow("frequency one value") << "*#22*5#2#1*5*1##" << false << "";
        // Dimension 11 gives type, frequency and channel in that order, and needs all three; with
        // two values the whole message is rejected.
        QTest::newRow("channel") << "*#22*5#2#1*11*1*10320*5##" << true
                                 << "type=1 frequency=10320 channel=5";
        QTest::newRow("channel two values") << "*#22*5#2#1*11*1*10320##" << false << "";
        QTest::newRow("track") << "*#22*5#2#1*6*3##" << true << "track=3";
        QTest::newRow("track none") << "*#22*5#2#1*6##" << false << "";
        // The values are character codes: 72 is H and 105 is i.
        QTest::newRow("rds") << "*#22*5#2#1*10*72*105##" << true << "rds=Hi";
        // The reported number is not the stored one: 0 is stored as status 2, and 1 as status 1
        // together with the active source flag.
        QTest::newRow("status off") << "*#22*5#2#1*12*0##" << true << "status=2";
        QTest::newRow("status on") << "*#22*5#2#1*12*1##" << true << "status=1 active";
        QTest::newRow("status none") << "*#22*5#2#1*12##" << false << "";
        QTest::newRow("active areas") << "*#22*5#2#1*13*1*3*4##" << true << "areas=1,3,4";
        // An empty list of areas is a proper answer, unlike the missing volume, track or status
        // value above.
        QTest::newRow("active areas none") << "*#22*5#2#1*13##" << true << "";
        // This row and the next two are valid without filling a listed field, so validity alone
        // does not mean there is something to apply.
        QTest::newRow("next station echo") << "*22*9*5#2#1##" << true << "";
        QTest::newRow("unknown dimension") << "*#22*5#2#1*40*1##" << true << "";
        QTest::newRow("status request") << "*#22*3#3#1##" << true << "";
        QTest::newRow("other who") << "*1*0*3##" << false << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, expected);
        const SoundMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        // Fields of a rejected message are not compared, so the expected text of invalid rows is
        // never read.
        if (!valid)
            return;
        QVERIFY(!m.m_where.isEmpty());
        QStringList set;
        // Status uses 0 for not reported, which works because off is stored as 2. The numeric
        // fields below use -1, leaving 0 free as a real value.
        if (m.m_status)
            set << "status=" + QString::number(m.m_status);
        if (m.m_isActiveSource)
            set << "active";
        if (m.m_currentSource != -1)
            set << "source=" + QString::number(m.m_currentSource);
        if (m.m_volume != -1)
            set << "volume=" + QString::number(m.m_volume);
        // The type starts at 1, so it cannot show by itself whether it was received; it is listed
        // only along with a frequency.
        if (m.m_frequency != -1)
            set << "type=" + QString::number(m.m_frequencyType)
                << "frequency=" + QString::number(m.m_frequency);
        if (m.m_frequencyChannel != -1)
            set << "channel=" + QString::number(m.m_frequencyChannel);
        if (m.m_trackStation != -1)
            set << "track=" + QString::number(m.m_trackStation);
        if (!m.m_rds.isEmpty())
            set << "rds=" + m.m_rds;
        if (!m.m_activeAmbs.isEmpty()) {
            QStringList areas;
            for (int a : m.m_activeAmbs)
                areas << QString::number(a);
            set << "areas=" + areas.join(',');
        }
        // The pieces are joined in the order they were tested above, and the expected strings must
        // follow that order.
        QCOMPARE(set.join(' '), expected);
    }

    void defaults()
    {
        const SoundMessage m;
        QVERIFY(!m.m_isValid);
        QCOMPARE(m.m_volume, -1);
        QCOMPARE(m.m_frequencyType, 1);
        QCOMPARE(m.m_currentSource, -1);
        QCOMPARE(SoundMessage::parseRDS({72, 105}), QStringLiteral("Hi"));
    }
};

QTEST_GUILESS_MAIN(tst_SoundMessage)
#include "tst_SoundMessage.moc"
