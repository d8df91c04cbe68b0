#include "OstraneFixture.h"

#include <QFile>

#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

// The antenna editor under a locale that writes "," for the decimal point.
class FilesUnderCommaLocale : public OstraneFrame
{
protected:
    // The shipped antenna list opened and saved by the editor under the locale.
    QByteArray savedUnder(const char* locale)
    {
        const regionalnumbers::LocaleScope scope(locale);
        const QString copied = path(QString::fromLatin1(locale) + QStringLiteral(".ant"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(ANTENNA_SAMPLE), copied));
        frame->Open_List_File(copied);
        EXPECT_EQ(active()->windowTitle(), copied);
        triggerMenu("mnuFileSave");
        EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
        return testsupport::fileBytes(copied);
    }
};

// Numbers are read and written with "." whatever the locale, so the sample saves as it does under
// the C locale.
TEST_F(FilesUnderCommaLocale, TheSampleAntennaListSavesAsUnderThePointLocale)
{
    start();
    const QByteArray plain = savedUnder("C");
    const QByteArray german = savedUnder("de_DE");
    EXPECT_TRUE(german.contains("Factor_1= 18.15\r\n"));
    EXPECT_TRUE(german == plain) << "the same bytes under both locales";
}

} // namespace
