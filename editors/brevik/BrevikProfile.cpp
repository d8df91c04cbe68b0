/*
 * Builds the profile that makes the shared editor frame a cable editor: its titles, file names,
 * list kind and callbacks. The callbacks and menu entries pass their choices to new document
 * windows through the globals Cable_Platform and Skip_Platform_Prompt, not as arguments, so the
 * order of setting and opening matters. The handlers of the added entries hold the frame by
 * reference and name it as the connection's context, so Qt disconnects them when the frame is
 * destroyed.
 */
#include "BrevikProfile.h"

#include "CableGlobals.h"
#include "WinSeek.h"
#include "frmDocument.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>

#include <EditorFrame.h>
#include <FileSizeLimit.h>
#include <MessageBox.h>

namespace brevik {

namespace defaultlists {

// Opens a default list of the program folder as a current-platform document.
void open(editorframe::EditorFrame& frame, const QString& name)
{
    // Both globals must be set before the list is opened, because the new document window takes
    // its layout from them and would otherwise ask for the platform.
    Skip_Platform_Prompt = 1;
    Cable_Platform = 2;
    frame.Open_List_File(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    // Cleared so that later windows ask again; Cable_Platform stays at 2.
    Skip_Platform_Prompt = 0;
}

void addEntries(editorframe::EditorFrame& frame, QMenu& file)
{
    QAction* current = file.addAction(QStringLiteral("Default Cable"));
    current->setObjectName(QStringLiteral("mnuCurrentCable"));
    QObject::connect(
        current, &QAction::triggered, &frame, [&frame] { open(frame, QStringLiteral("AllFreqCable.lst")); });
    QAction* r4x0h = file.addAction(QStringLiteral("Default R4X0H Cable"));
    r4x0h->setObjectName(QStringLiteral("mnu8xCables"));
    QObject::connect(
        r4x0h, &QAction::triggered, &frame, [&frame] { open(frame, QStringLiteral("CABLES-R4x0H.LST")); });
    // The old platform has no default lists.
    QObject::connect(&file, &QMenu::aboutToShow, &frame, [current, r4x0h] {
        // Worked out each time the menu is about to show, since the platform can change between
        // openings. A platform not yet chosen (0) leaves both entries enabled.
        current->setEnabled(Cable_Platform != 1);
        r4x0h->setEnabled(Cable_Platform != 1);
    });
}

} // namespace defaultlists

void addConvertEntry(editorframe::EditorFrame& frame, QMenu& tools)
{
    QAction* convert = tools.addAction(QStringLiteral("Convert to New Format"));
    convert->setObjectName(QStringLiteral("mnuconvert"));
    QObject::connect(convert, &QAction::triggered, &frame, [&frame] { WinSeek::showFor(frame); });
}

editorframe::EditorProfile brevikProfile()
{
    editorframe::EditorProfile profile;
    profile.programTitle = QStringLiteral("Brevik");
    profile.desktopName = QStringLiteral("brevik");
    profile.frameCaption = QStringLiteral("Handheld Cable Editor");
    // The waveguide editor keeps its recent files in the same list.
    profile.recentFiles = {QStringLiteral("Brevik16"), QStringLiteral("Recent Files")};
    // 1000 cables whose texts are all written in full make about 2.2 MB.
    profile.listKind = {QStringLiteral("COAX"), {QStringLiteral("PropagationVelocity")},
        QStringLiteral("a cable list"), 4 * files::BytesPerMegabyte};
    profile.fileFilter = QStringLiteral("All Files (*.*)|*.*|Cable Files(*.lst)|*.lst");
    profile.saveAsName = QStringLiteral("Untitled.lst");
    profile.closeSaveName = QStringLiteral("untitled.lst");
    profile.aboutProduct = QStringLiteral("Korvane Cable Editor");
    profile.helpFileName = QStringLiteral("brevik.hlp");
    profile.queryCaption = [](int number) { return QStringLiteral("Untitled(Query) %1").arg(number); };
    profile.portStyle.openFailureStyle = ui::vbQuestion;
    // Forgets the previous window's platform and family, so that a new file starts with neither
    // chosen.
    profile.beforeFileNew = [] {
        Instrument_Family = 0;
        Cable_Platform = 0;
    };
    profile.makeDocument = [](editorframe::EditorFrame& frame) { return new frmDocument(frame); };
    // The same flag that open() sets and clears. It does not count nested uses: the first to clear
    // it ends the quiet for both.
    profile.setQuietDocuments = [](bool quiet) { Skip_Platform_Prompt = quiet ? 1 : 0; };
    profile.addFileEntries = defaultlists::addEntries;
    profile.addToolsEntries = addConvertEntry;
    return profile;
}

} // namespace brevik
