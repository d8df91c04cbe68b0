#include "BrevikFixture.h"
#include "ListRefusal.h"

#include <QLabel>

namespace {

class EditorListsOwnTheirFiles : public BrevikFrame
{
protected:
    QString label() const { return active()->findChild<QLabel*>("Label1")->text(); }
    void open(const QString& file)
    {
        user.queueFiles({file});
        triggerMenu("mnuFileOpen");
    }
};

TEST_F(EditorListsOwnTheirFiles, TheCountIsTheNamedCablesAndAFileOfAnotherKindOpensNothing)
{
    start();
    EXPECT_EQ(label(), "Total:  0 cables") << "the rows of a new list are room to type, not cables";
    const QString shipped = QStringLiteral(BREVIK_LISTS_DIR "/AllFreqCable.lst");
    open(shipped);
    EXPECT_EQ(label(), "Total  12 Cables");
    EXPECT_EQ(active()->sheet().NumCables(), 24) << "the grid keeps its rows to type in";
    open(writeList("three.lst", {"LDF4", "LDF5", "FSJ1"}));
    EXPECT_EQ(label(), "Total  3 Cables");

    const std::pair<const char*, QByteArray> others[] = {{"garbage.lst", testsupport::noiseBytes(3000)},
        {"guides.lst", testsupport::fileBytes(QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst"))}};
    for (const auto& [name, content] : others) {
        editortests::expectOpenRefused(*frame, user, path(name), content,
            "Error loading " + path(name) + "\r\nThe file is not a cable list.");
        EXPECT_EQ(label(), "Total  3 Cables") << "the list open before stays as it was";
    }
}

using RecentFilesPartTextsRestored = EditorListsOwnTheirFiles;

TEST_F(RecentFilesPartTextsRestored, AMissingNameEntersTheRecentList)
{
    start();
    editortests::expectMissingNameRecorded(*frame, user, path("missing.lst"), "Brevik");
}

} // namespace
