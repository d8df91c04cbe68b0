#include "KindFileFixture.h"
#include "RecordFixtures.h"

namespace {

class SpectrogramRecord : public KindFileFixture
{
protected:
    const sondrel::Spectro_Record& spectro() const { return core_.state().Spectro_Record; }
    std::optional<quint8> level(int trace, int sweep, int point) const
    {
        return core_.state().Spectro_Levels.Level(trace, sweep, point);
    }

    // The appended lines of a saved file, after the checksum and the eight header lines.
    static QStringList savedLines(const QString& file)
    {
        return fileText(file).split(QStringLiteral("\r\n")).mid(9);
    }
};

TEST_F(SpectrogramRecord, DecodesTheSweepsWithoutGapsOrOverlaps)
{
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord()));
    const sondrel::PlotState& state = core_.state();
    EXPECT_EQ(state.Trace_Mode, 87);
    EXPECT_EQ(state.Record_Header.RecordLength, 32458);
    EXPECT_EQ(state.Trace_Slots[0].Count, 401);
    EXPECT_EQ(state.Record_Header.DataPoints, 401);
    EXPECT_EQ(state.Y_Scale_Min, -10.0f);
    EXPECT_EQ(state.Y_Scale_Max, 80.0f);
    EXPECT_EQ(spectro().Date, QDate(2026, 12, 15));
    EXPECT_EQ(spectro().Time, QTime(16, 45));
    EXPECT_EQ(spectro().CenterFrequency, 900.0f);
    EXPECT_EQ(spectro().SpanFrequency, 10.0f);
    EXPECT_EQ(spectro().RefLevel, -20.0f);
    EXPECT_EQ(spectro().ScaleDivision, 10.0f);
    EXPECT_EQ(spectro().TimeSpan, 2) << "150 s is 2.5 minutes, rounded to even";
    EXPECT_EQ(spectro().SweepInterval, 15);
    EXPECT_EQ(spectro().GPSLatitude, -1);
    EXPECT_EQ(spectro().GPSLongitude, -7412345);
    EXPECT_EQ(spectro().GPSAltitude, 90);
    EXPECT_EQ(level(0, 2, 1), 15);
    EXPECT_EQ(level(0, 2, 401), 159);
    EXPECT_EQ(state.Spectro_Levels.Band(0, 2, 401), 9);
    EXPECT_EQ(spectro().TimeStamp[1], u"Dec 15 16:45:00 2026");
    EXPECT_EQ(spectro().TimeStamp[80], u"Dec 15 18:04:00 2026");
    EXPECT_EQ(spectro().TimeStamp[0], u"");
}

TEST_F(SpectrogramRecord, BuffersOfOtherShapes)
{
    // The sweep interval is the word at 47-48; above 32767 it keeps its reset value.
    QByteArray interval = spectrogramRecord();
    interval[46] = char(0x80);
    ASSERT_TRUE(core_.DisplayTraceB(interval));
    EXPECT_EQ(spectro().SweepInterval, 0);

    // The instrument's reply of 32450 bytes ends at point 397 of sweep 80: the rest is missing.
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord(32450)));
    EXPECT_EQ(level(0, 80, 397), (80 * 7 + 397) % 256);
    EXPECT_EQ(level(0, 80, 398), std::nullopt);
    EXPECT_EQ(level(0, 80, 401), std::nullopt);
    EXPECT_EQ(spectro().TimeStamp[80], u"");

    EXPECT_FALSE(core_.DisplayTraceB(QByteArray(32768, '\1'))) << "no record is that long";
    EXPECT_EQ(core_.state().Record_Header.RecordLength, 32450);
}

TEST_F(SpectrogramRecord, TheFileHoldsFortySweepPairsOfFixedWidthLines)
{
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord()));
    const QString first = save(QStringLiteral("first"));
    EXPECT_TRUE(first.endsWith(u".SPG"));
    const QString again = save(QStringLiteral("again.SPG"));
    EXPECT_EQ(fileText(first), fileText(again)) << "a save starts the list afresh";

    const QStringList lines = savedLines(first);
    ASSERT_GE(lines.size(), 15 + 40 * 401 + 40);
    EXPECT_EQ(lines[0], u"Date:\t12/15/2026");
    EXPECT_EQ(lines[1], u"Time:\t16:45:00");
    EXPECT_EQ(lines[2], u"Mode:\tSpectro Mode");
    EXPECT_EQ(lines[11], u"Trace num:\t0");
    EXPECT_EQ(lines[12], u"GPS Latitude:\t-1");
    const QStringList levelLines = lines.mid(15, 40 * 401);
    for (const QString& line : levelLines)
        ASSERT_EQ(line.size(), 98) << line.toStdString();
    EXPECT_EQ(levelLines[401],
        QStringLiteral("Spectro Main Value (003,001) =\t022            :                "
                       " Spectro Main Value (004,001) =\t029"));
    EXPECT_TRUE(lines[15 + 40 * 401].startsWith(u"Trace Time Stamp (001) =\tDec 15 16:45:00 2026  :"));
    EXPECT_TRUE(lines[15 + 40 * 401 + 39].endsWith(u"Trace Time Stamp (080) =\tDec 15 18:04:00 2026"));
    EXPECT_EQ(lines[15 + 40 * 401 + 40], u"");
}

TEST_F(SpectrogramRecord, SaveThenLoadKeepsLevelsStampsAndPosition)
{
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord()));
    const sondrel::Spectro_Record decoded = spectro();
    const QString file = save(QStringLiteral("trace.SPG"));

    // Another spectrogram between save and load: nothing of it may survive the load.
    QByteArray other = spectrogramRecord();
    other.replace(0, 58, QByteArray(58, '\x2A'));
    ASSERT_TRUE(core_.DisplayTraceB(other));
    core_.loadTextFile(file);

    EXPECT_EQ(core_.state().Trace_Mode, 89);
    EXPECT_EQ(spectro().Date, decoded.Date);
    EXPECT_EQ(spectro().Time, decoded.Time);
    EXPECT_EQ(spectro().SweepInterval, 15);
    EXPECT_EQ(spectro().GPSLatitude, -1);
    EXPECT_EQ(spectro().GPSLongitude, -7412345);
    EXPECT_EQ(spectro().GPSAltitude, 90);
    EXPECT_EQ(spectro().TimeStamp, decoded.TimeStamp);
    for (int s : {1, 2, 79, 80})
        for (int p : {1, 200, 401})
            EXPECT_EQ(level(0, s, p), (s * 7 + p) % 256) << s << "," << p;
    EXPECT_EQ(savedLines(save(QStringLiteral("resaved.SPG"))), savedLines(file));
}

TEST_F(SpectrogramRecord, EachControlKeepsTheLevelsOfItsTraceNumber)
{
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord()));
    QString content = fileText(save(QStringLiteral("zero.SPG")));
    content.replace(QStringLiteral("Trace num:\t0"), QStringLiteral("Trace num:\t3"));
    const QString three = writeChecksummed(QStringLiteral("three.SPG"), content);

    sondrel::PlotCore other;
    other.setTraceNum(3);
    QByteArray flat = spectrogramRecord();
    flat.replace(58, 32400, QByteArray(32400, '\x05'));
    ASSERT_TRUE(other.DisplayTraceB(flat));

    core_.loadTextFile(three);
    EXPECT_EQ(core_.state().Trace_Num, 3);
    EXPECT_EQ(core_.state().Trace_Index, 3);
    EXPECT_EQ(level(3, 2, 401), 159);
    EXPECT_EQ(level(0, 2, 401), 159) << "other trace numbers keep theirs";
    EXPECT_EQ(other.state().Spectro_Levels.Level(3, 2, 401), 5);
    EXPECT_TRUE(kindLines().contains(QStringLiteral("Trace num:\t3")));

    // Outside 0-5 no levels are kept and none are written.
    other.setTraceNum(6);
    ASSERT_TRUE(other.DisplayTraceB(flat));
    EXPECT_EQ(other.state().Spectro_Levels.Level(6, 1, 1), 0);
    EXPECT_EQ(other.state().lstParameters.size(), 8 + 15 + 40);
}

TEST_F(SpectrogramRecord, EditedOrDamagedFiles)
{
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord()));
    const QString content = fileText(save(QStringLiteral("trace.SPG")));

    // Five blanks more in the first level line shift the later reads of sweep 1 off the values.
    QString edited = content;
    edited.replace(QStringLiteral("(001,001) =\t008 "), QStringLiteral("(001,001) =\t008      "));
    core_.loadTextFile(writeChecksummed(QStringLiteral("edited.SPG"), edited));
    EXPECT_EQ(level(0, 1, 1), 8);
    EXPECT_EQ(level(0, 1, 2), std::nullopt) << "'1) =' is no number: a missing level";
    EXPECT_EQ(level(0, 3, 2), 23) << "sweep 3 starts at its own label";

    // The last level line cut short: the reads stay inside the text.
    QString cut = content.left(content.indexOf(QStringLiteral("Spectro Main Value (079,401)")) + 31);
    core_.loadTextFile(writeChecksummed(QStringLiteral("cut.SPG"), cut));
    EXPECT_EQ(level(0, 79, 400), (79 * 7 + 400) % 256);
    EXPECT_EQ(level(0, 79, 401), std::nullopt);
    EXPECT_EQ(level(0, 80, 401), std::nullopt) << "a sweep the text does not hold is missing";
    EXPECT_EQ(spectro().TimeStamp[1], u"");

    // A failed checksum changes nothing.
    const QStringList before = core_.state().lstParameters;
    QFile tampered(path(QStringLiteral("trace.SPG")));
    ASSERT_TRUE(tampered.open(QIODevice::Append));
    tampered.write("x");
    tampered.close();
    core_.loadTextFile(tampered.fileName());
    EXPECT_EQ(core_.state().lstParameters, before);
    EXPECT_EQ(level(0, 79, 401), std::nullopt);
}

// A record of the length given holds the points and stamps whose bytes lie inside it; every
// other one is missing, never 0 or the first moment of 1970.
class SpectrogramMarksWhatNeverArrivedInTheRecord : public SpectrogramRecord,
                                                    public testing::WithParamInterface<int>
{
};

TEST_P(SpectrogramMarksWhatNeverArrivedInTheRecord, AtEachLength)
{
    const int length = GetParam();
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord(length)));
    int wrong = 0;
    for (int s = 1; s <= 80; ++s) {
        const int base = 59 + 405 * (s - 1);
        for (int p = 1; p <= 401; ++p) {
            const std::optional<quint8> expected
                = base + p - 1 <= length ? std::optional(quint8((s * 7 + p) % 256)) : std::nullopt;
            wrong += level(0, s, p) != expected;
        }
        EXPECT_EQ(spectro().TimeStamp[std::size_t(s)].isEmpty(), base + 404 > length) << "sweep " << s;
    }
    EXPECT_EQ(wrong, 0) << "points read other than the record holds them";

    // Saved and opened again, what was missing is missing and the rest is kept.
    const sondrel::Spectro_Record decoded = spectro();
    const QString file = save(QStringLiteral("short.SPG"));
    for (const QString& line : savedLines(file).mid(15, 40 * 401))
        ASSERT_EQ(line.size(), 98) << line.toStdString();
    core_.loadTextFile(file);
    ASSERT_EQ(core_.state().Trace_Mode, 89);
    EXPECT_EQ(spectro().TimeStamp, decoded.TimeStamp);
    for (int s : {1, 79, 80}) {
        const int base = 59 + 405 * (s - 1);
        for (int p : {1, 395, 397, 398, 401})
            EXPECT_EQ(level(0, s, p).has_value(), base + p - 1 <= length) << s << "," << p;
    }
}

// The shortest record taken as a spectrogram; sweep 80 without its first point, with it; the
// reply the instrument sends and three bytes less; every level without the last stamp, the stamp
// a byte short; the whole record.
INSTANTIATE_TEST_SUITE_P(Lengths, SpectrogramMarksWhatNeverArrivedInTheRecord,
    testing::Values(30001, 32053, 32054, 32447, 32450, 32454, 32457, 32458));

} // namespace
