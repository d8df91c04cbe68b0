/*
 * Opens the factory signal table while the decimal sign is a comma, saves it and expects the same
 * bytes, so regional settings must not leak into the file.
 */
#include "PellaroFixture.h"

#include <QFile>

#include <RegionalNumbers.h>

namespace {

// The signal-standard editor under a locale that writes "," for the decimal point.
using FilesUnderCommaLocale = PellaroFixture;

TEST_F(FilesUnderCommaLocale, TheFactoryTableOpensAndSavesByteForByte)
{
    const regionalnumbers::LocaleScope german("de_DE");
    const QString factory = QStringLiteral(TALLYRA_BIN_DIR "/Sorvanic.dgc");
    // The save goes over a copy, which keeps the factory file as the yardstick.
    const QString copied = path(QStringLiteral("factory.sig"));
    ASSERT_TRUE(QFile::copy(factory, copied));
    start();
    main->Open_List_File(copied);
    ASSERT_NE(active(), nullptr);
    triggerMenu("mnuFileSave");
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
    EXPECT_EQ(testsupport::fileBytes(copied).toStdString(), testsupport::fileBytes(factory).toStdString());
}

} // namespace
