/*
 * Opens a list holding one waveguide per number case, saves it under another name with no edit,
 * and compares each number with the one its case expects. The test parameter picks the key that
 * carries the case texts and the locale, while the cases themselves are looped over inside a
 * single test. The saved file is read back as an ini file, with the case name as section.
 */
#include "WaveguideFixture.h"

#include <QDir>
#include <QMdiSubWindow>

#include <IniFile.h>
#include <ListNumberCases.h>
#include <ListRoundTrip.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using listnumbers::NumberCase;
using regionalnumbers::LocaleScope;

// One waveguide per number case, named by the case, with the case's text under the key.
QByteArray listOf(const QByteArray& numberKey)
{
    QByteArray list = "[File Information]\r\nFileType=Waveguide\r\n";
    for (const NumberCase& c : listnumbers::cases()) {
        list += '[' + QByteArray(c.name) + "]\r\n";
        // Only the key under test takes the case's text. With "DtfWgCutoffFreq" under test, each
        // loss stays " .11" and each frequency span "8.2-12.4".
        for (const auto& [key, value] : QList<QPair<QByteArray, QByteArray>> {
                 {"DtfWgCutoffFreq", " 6.557"}, {"dtfWgInsertionLoss", " .11"}, {"Frequency", "8.2-12.4"}})
            list += key + '=' + (key == numberKey ? c.file : value) + "\r\n";
        list += "Description=X band\r\n";
    }
    return list;
}

class ListFilesReadWholeWaveguide : public WaveguideFrame,
                                    public testing::WithParamInterface<std::tuple<const char*, const char*>>
{
};

// Every number the writer can write, and longer ones, reopen as the file held them.
TEST_P(ListFilesReadWholeWaveguide, OpenThenSaveAsGivesEveryNumberBackWhole)
{
    const auto& [key, locale] = GetParam();
    // Set before start(), so the frame is created, and the list read and written, under this
    // locale.
    const LocaleScope scope(locale);
    start();
    const ini::IniFile saved
        = ini::IniFile::fromBytes(editortests::openThenSaveAs(*frame, user, files.path(), listOf(key)));
    frame->resize(1000, 700);
    qobject_cast<QMdiSubWindow*>(active()->parentWidget())->showMaximized();
    EXPECT_TRUE(frame->grab().save(
        QDir(testsupport::artifactsDir())
            .filePath(
                QStringLiteral("waveguide-list-read-whole-%1-%2.png").arg(QLatin1String(key), locale))));
    for (const NumberCase& c : listnumbers::cases()) {
        // A missing section or key reads as an empty text, so the comparison is still made and a
        // failure names its case.
        const QString value
            = saved.value(QString::fromLatin1(c.name), QString::fromLatin1(key)).value_or(QString());
        EXPECT_EQ(listnumbers::savedNumber(value), c.number)
            << c.name << ": saved as \"" << value.toStdString() << '"';
    }
}

// Two keys by two locales give four tests, each named by its key and locale.
INSTANTIATE_TEST_SUITE_P(Keys, ListFilesReadWholeWaveguide,
    testing::Combine(testing::Values("DtfWgCutoffFreq", "dtfWgInsertionLoss"),
        testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name)),
    [](const auto& info) { return std::string(std::get<0>(info.param)) + '_' + std::get<1>(info.param); });

} // namespace
