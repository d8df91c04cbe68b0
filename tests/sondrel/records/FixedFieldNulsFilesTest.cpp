/*
 * Checks that a zero byte closing a fixed-width header field becomes a space, both when a record
 * is decoded and when a saved text is opened again. The tests drive one core through decode, save
 * and load, then compare header values and raw file bytes.
 */
#include "KindFileFixture.h"

namespace {

// An E1 tester whose model field "KV2310" ends in the instrument's zero fill.
class FixedFieldNulsFiles : public KindFileFixture
{
protected:
    static QByteArray zeroFilledModel()
    {
        RecordBytes record = kindRecord(697, 112);
        // The model field is seven characters from offset 5, so these six leave offset 11 holding
        // the last 0 of the fixture's KV-2000 until the zero byte replaces it.
        record.text(5, "KV2310").u8(11, 0);
        return record.bytes();
    }

    static QByteArray fileBytes(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

TEST_F(FixedFieldNulsFiles, ASavedTextTraceHoldsNoNul)
{
    ASSERT_TRUE(core_.DisplayTraceB(zeroFilledModel()));
    EXPECT_EQ(core_.state().Record_Header.Model, u"KV2310 ");
    const QByteArray saved = fileBytes(save(QStringLiteral("span")));
    EXPECT_FALSE(saved.contains('\0'));
    EXPECT_TRUE(saved.contains("\r\nModel:\tKV2310 \r\n"));
}

TEST_F(FixedFieldNulsFiles, AFileHoldingANulOpensAndSavesClean)
{
    ASSERT_TRUE(core_.DisplayTraceB(zeroFilledModel()));
    QString content = fileText(save(QStringLiteral("span")));
    content.replace(QStringLiteral("Model:\tKV2310 "), QStringLiteral("Model:\tKV2310") + QChar(0));
    const QString withNul = writeChecksummed(QStringLiteral("old.ET1"), content);
    // The explicit length 7 keeps the zero byte in the pattern, which would otherwise end at
    // KV2310.
    ASSERT_TRUE(fileBytes(withNul).contains(QByteArray("KV2310\0", 7)));

    // Showing a trace of kind 96 first means mode 112 below can only come from the file.
    ASSERT_TRUE(core_.DisplayTraceB(kindRecord(697, 96).bytes()));
    core_.loadTextFile(withNul);
    EXPECT_EQ(core_.state().Trace_Mode, 112) << "the file opens";
    EXPECT_EQ(core_.state().Record_Header.Model, u"KV2310 ");
    EXPECT_FALSE(fileBytes(save(QStringLiteral("again"))).contains('\0'));
}

} // namespace
