#include "WaveguideProfile.h"

#include "frmDocument.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>

#include <EditorFrame.h>
#include <FileSizeLimit.h>
#include <Numbers.h>

namespace waveguide {

namespace {

// The shipped list stands beside the program.
const QString DefaultList = QStringLiteral("Waveguides-R4x0H.lst");

void addDefaultEntry(editorframe::EditorFrame& frame, QMenu& file)
{
    // It stands right below Save As.
    file.actions().constLast()->setVisible(false);
    QAction* entry = file.addAction(QStringLiteral("Default Waveguide"));
    entry->setObjectName(QStringLiteral("mnudefaultcable"));
    QObject::connect(entry, &QAction::triggered, &frame, [&frame] {
        frame.Open_List_File(QDir(QCoreApplication::applicationDirPath()).filePath(DefaultList));
    });
}

} // namespace

editorframe::EditorProfile waveguideProfile()
{
    editorframe::EditorProfile profile;
    profile.programTitle = QStringLiteral("Waveguide");
    profile.desktopName = QStringLiteral("waveguide");
    profile.frameCaption = QStringLiteral("Dravel");
    // The cable editor keeps its recent files in the same list; a cable list picked from it is
    // refused by the kind check. This editor shows four of them and keeps four.
    profile.recentFiles = {QStringLiteral("Brevik16"), QStringLiteral("Recent Files"), 4};
    // 100 waveguides whose texts are all written in full make under 100 KB.
    profile.listKind = {QStringLiteral("Waveguide"), {QStringLiteral("DtfWgCutoffFreq")},
        QStringLiteral("a waveguide list"), files::BytesPerMegabyte};
    profile.fileFilter = QStringLiteral("All Files (*.*)|*.*|Cable Files(*.lst)|*.lst");
    profile.askBeforeReplace = true;
    profile.saveAsName = QStringLiteral("Untitled.lst");
    profile.closeSaveName = QStringLiteral("untitled.lst");
    profile.aboutProduct = QStringLiteral("Korvane Waveguide Editor");
    profile.aboutVersion = QStringLiteral("2.03");
    profile.uploadEntry = QStringLiteral("&Upload Waveguide List");
    profile.queryEntry = QStringLiteral("&Query Waveguide List");
    profile.helpFileName = QStringLiteral("Waveguide.hlp");
    profile.queryCaption
        = [](int number) { return QStringLiteral("Untitled(Query) ") + text::strText(number); };
    profile.makeDocument = [](editorframe::EditorFrame& frame) { return new frmDocument(frame); };
    profile.addFileEntries = addDefaultEntry;
    return profile;
}

} // namespace waveguide
