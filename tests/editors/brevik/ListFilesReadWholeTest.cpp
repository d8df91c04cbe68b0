#include "BrevikFixture.h"

#include <QAction>
#include <QDir>
#include <QMdiSubWindow>

#include <IniFile.h>
#include <ListNumberCases.h>
#include <ListRoundTrip.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using brevik::ListLayout;
using listnumbers::NumberCase;
using regionalnumbers::LocaleScope;

// A number key of a cable list: the layout it stands in, the cases it takes, and the keys a save
// with no edit writes it back to (Convert to New Format spreads the old loss over three).
struct CableKeyCase
{
    const char* name;
    ListLayout layout;
    const char* key;
    bool (*takes)(const NumberCase&);
    QStringList savedKeys;
    bool converted = false;
};

const QList<QPair<QByteArray, QByteArray>> CurrentKeys {{"PropagationVelocity", " .66"},
    {"Freq 1 (MHz)", " 1000"}, {"Insert. Loss 1 (dB/m)", "0.1"}, {"Freq 2 (MHz)", "2000"},
    {"Insert. Loss 2 (dB/m)", "0.2"}, {"Freq 3 (MHz)", "3000"}, {"Insert. Loss 3 (dB/m)", "0.3"}};
const QList<QPair<QByteArray, QByteArray>> OldKeys {{"PropagationVelocity", " .66"}, {"InsertionLoss", " .5"},
    {"Frequency", "1000"}, {"Description", "RG58"}};

// One cable per number case, named by the case, with the case's text under the key.
QByteArray listOf(const CableKeyCase& k, const std::vector<NumberCase>& cases)
{
    QByteArray list = "[File Information]\r\nFileType=COAX\r\n";
    for (const NumberCase& c : cases) {
        list += '[' + QByteArray(c.name) + "]\r\n";
        for (const auto& [key, value] : k.layout == ListLayout::Current ? CurrentKeys : OldKeys)
            list += key + '=' + (key == k.key ? c.file : value) + "\r\n";
    }
    return list;
}

class ListFilesReadWholeCable : public BrevikFrame,
                                public testing::WithParamInterface<std::tuple<CableKeyCase, const char*>>
{
protected:
    // Convert to New Format on the list, then Save As.
    QByteArray convertThenSaveAs(const QByteArray& list)
    {
        EXPECT_TRUE(testsupport::writeFileBytes(path(QStringLiteral("old.lst")), list));
        EXPECT_NE(convertTheOneFile(), nullptr);
        const QString saved = path(QStringLiteral("converted.lst"));
        user.queueFiles({saved});
        triggerMenu("mnuFileSaveAs");
        EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
        return testsupport::fileBytes(saved);
    }
};

// Every number the writer can write, and longer ones, reopen as the file held them: a list saved
// with every digit opens and saves again unchanged.
TEST_P(ListFilesReadWholeCable, OpenThenSaveAsGivesEveryNumberBackWhole)
{
    const auto& [k, locale] = GetParam();
    const LocaleScope scope(locale);
    const std::vector<NumberCase> cases = listnumbers::casesWhere(k.takes);
    start();
    const QByteArray list = listOf(k, cases);
    const ini::IniFile saved = ini::IniFile::fromBytes(k.converted
            ? convertThenSaveAs(list)
            : editortests::openThenSaveAs(*frame, user, files.path(), list));
    ASSERT_EQ(active()->sheet().layout(), k.converted ? ListLayout::Current : k.layout);
    frame->resize(1100, 700);
    qobject_cast<QMdiSubWindow*>(active()->parentWidget())->showMaximized();
    EXPECT_TRUE(frame->grab().save(
        QDir(testsupport::artifactsDir())
            .filePath(QStringLiteral("cable-list-read-whole-%1-%2.png").arg(QLatin1String(k.name), locale))));
    for (const NumberCase& c : cases) {
        for (const QString& key : k.savedKeys) {
            const QString value = saved.value(QString::fromLatin1(c.name), key).value_or(QString());
            EXPECT_EQ(listnumbers::savedNumber(value), c.number)
                << c.name << ", " << key.toStdString() << ": saved as \"" << value.toStdString() << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ListFilesReadWholeCable,
    testing::Combine(
        testing::Values(CableKeyCase {"velocity", ListLayout::Current, "PropagationVelocity",
                            listnumbers::velocity, {"PropagationVelocity"}},
            CableKeyCase {"first_frequency", ListLayout::Current, "Freq 1 (MHz)", listnumbers::wholeNumber,
                {"Freq 1 (MHz)"}},
            CableKeyCase {"old_velocity", ListLayout::Old, "PropagationVelocity", listnumbers::velocity,
                {"PropagationVelocity"}},
            CableKeyCase {
                "old_loss", ListLayout::Old, "InsertionLoss", listnumbers::notZero, {"InsertionLoss"}},
            CableKeyCase {"converted_loss", ListLayout::Old, "InsertionLoss", listnumbers::notZero,
                {"Insert. Loss 1 (dB/m)", "Insert. Loss 2 (dB/m)", "Insert. Loss 3 (dB/m)"}, true}),
        testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name)),
    editortests::withLocale<CableKeyCase>);

} // namespace
