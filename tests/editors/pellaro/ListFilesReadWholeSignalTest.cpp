#include "PellaroFixture.h"

#include <ListNumberCases.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using listnumbers::NumberCase;

// The fields of a table line that hold frequencies: uplink start, downlink, bandwidth, spacing.
constexpr int NumberFields[] = {3, 4, 7, 8};

// One standard per number case, named by the case, with the case's text in every frequency field.
QByteArray tableFile()
{
    QByteArray file = "State\tSubbands\tName\tUplink Start Freq.\tDownlink Stop Freq.\tStart Channel\tStop "
                      "Channel\tBandwidth\tSpacing\tStep\r\n";
    for (const NumberCase& c : listnumbers::cases()) {
        QList<QByteArray> fields {"2", "0", c.name, {}, {}, "1", "124", {}, {}, "1"};
        for (const int field : NumberFields)
            fields[field] = c.file;
        file += fields.join('\t') + "\r\n";
    }
    return file;
}

class ListFilesReadWholeSignal : public PellaroFixture, public testing::WithParamInterface<const char*>
{
};

// Every number the writer can write, and longer ones, reopen as the file held them.
TEST_P(ListFilesReadWholeSignal, OpenThenSaveAsGivesEveryNumberBackWhole)
{
    const regionalnumbers::LocaleScope scope(GetParam());
    start();
    main->Open_List_File(writeFile(QStringLiteral("opened.sig"), tableFile()));
    ASSERT_NE(active(), nullptr);
    const QString saved = path(QStringLiteral("saved.sig"));
    user.queueFiles({saved});
    triggerMenu("mnuFileSaveAs");
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();

    const QStringList lines
        = QString::fromLatin1(testsupport::fileBytes(saved)).split(QStringLiteral("\r\n"));
    const std::vector<NumberCase>& cases = listnumbers::cases();
    ASSERT_GE(lines.size(), qsizetype(cases.size()) + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        const QStringList fields = lines[qsizetype(i) + 1].split(u'\t');
        ASSERT_EQ(fields.size(), 10) << cases[i].name;
        EXPECT_EQ(fields[2], QLatin1String(cases[i].name));
        for (const int field : NumberFields) {
            EXPECT_EQ(listnumbers::savedNumber(fields[field]), cases[i].number)
                << cases[i].name << ", field " << field + 1 << ": saved as \"" << fields[field].toStdString()
                << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ListFilesReadWholeSignal,
    testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name),
    [](const auto& info) { return std::string(info.param); });

} // namespace
