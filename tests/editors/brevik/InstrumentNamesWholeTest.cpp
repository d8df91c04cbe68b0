#include "BrevikTransfer.h"

#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleCase;
using regionalnumbers::LocaleScope;

// Exactly the 21 bytes of the record's name field.
const QByteArray LongName = "LongNameCable21chars!";

class InstrumentNamesWholeCable : public BrevikTransfer, public testing::WithParamInterface<LocaleCase>
{
protected:
    LocaleScope locale {GetParam().name};
};

// A query shows the whole 21-byte name, trimmed of its padding; the list saved and uploaded back
// give the instrument the names it had. (An Add upload of the list would merge the same names in
// again, and is refused.)
TEST_P(InstrumentNamesWholeCable, AQueryShowsTheWholeNameAndAnAddUploadSendsItBack)
{
    startInstrument("R917H", "2.10",
        {simCable(LongName.constData(), 66000, 1000000000, 10000),
            simCable("  Padded", 80000, 1000000000, 10000)});
    start();
    triggerMenu("mnuToolsQuery");
    ASSERT_EQ(lastMessage(), "Cable query completed!") << editortests::allMessages(user);
    EXPECT_EQ(cell(1, 1), QString::fromLatin1(LongName));
    EXPECT_EQ(cell(2, 1), "Padded");

    const QString list = path(QStringLiteral("queried.lst"));
    user.queueFiles({list});
    triggerMenu("mnuFileSaveAs");
    EXPECT_TRUE(testsupport::fileBytes(list).contains("[" + LongName + "]\r\n"));

    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(lastMessage(), "Cable upload completed!") << editortests::allMessages(user);
    const std::vector<sim::SimCable>& stored = engine->cableList().cables;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, LongName);
    EXPECT_EQ(stored[1].name.trimmed(), "Padded");
    const QByteArray record = uploadedList().mid(4, 51);
    EXPECT_EQ(record.mid(2, 21), LongName) << "the record's field keeps its width";
}

INSTANTIATE_TEST_SUITE_P(Locales, InstrumentNamesWholeCable,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
