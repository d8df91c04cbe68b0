/*
 * Sends a list of numbers through File Open and Save As and checks that each comes back with the
 * same value. antennaList() builds the input from the shared number cases, and the test reads the
 * saved bytes back as an INI file and looks up the same keys. The order of the cases links both
 * sides, so the two loops must count alike.
 */
#include "OstraneFixture.h"

#include <IniFile.h>
#include <ListNumberCases.h>
#include <ListRoundTrip.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using listnumbers::NumberCase;

// One antenna whose point i holds number case i as its frequency and its factor.
QByteArray antennaList()
{
    QByteArray list = "[File Information]\r\nModel=VK5093E\r\n[Yagi]\r\nDescription=9-element Yagi\r\n";
    const std::vector<NumberCase>& cases = listnumbers::cases();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Points count from 1, so case 0 becomes Frequency_1 and Factor_1.
        const QByteArray point = QByteArray::number(qsizetype(i) + 1);
        list += "Frequency_" + point + '=' + cases[i].file + "\r\nFactor_" + point + '=' + cases[i].file
            + "\r\n";
    }
    return list;
}

class ListFilesReadWholeAntenna : public OstraneFrame, public testing::WithParamInterface<const char*>
{
};

// Every number the writer can write, and longer ones, reopen as the file held them.
TEST_P(ListFilesReadWholeAntenna, OpenThenSaveAsGivesEveryNumberBackWhole)
{
    // Declared before start() so that the window, the loading and the saving all run under this
    // locale.
    const regionalnumbers::LocaleScope scope(GetParam());
    start();
    const ini::IniFile saved
        = ini::IniFile::fromBytes(editortests::openThenSaveAs(*frame, user, files.path(), antennaList()));
    const std::vector<NumberCase>& cases = listnumbers::cases();
    for (size_t i = 0; i < cases.size(); ++i) {
        for (const char* key : {"Frequency_", "Factor_"}) {
            const QString name = QLatin1String(key) + QString::number(i + 1);
            const QString value = saved.value(u"Yagi", name).value_or(QString());
            // Compares the number rather than its spelling, since the writer may format it
            // differently from the input.
            EXPECT_EQ(listnumbers::savedNumber(value), cases[i].number)
                << cases[i].name << ", " << name.toStdString() << ": saved as \"" << value.toStdString()
                << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ListFilesReadWholeAntenna,
    testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name),
    [](const auto& info) { return std::string(info.param); });

} // namespace
