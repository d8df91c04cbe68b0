/*
 * Builds the one value that makes the shared editor frame an antenna editor: its titles, file
 * kinds, captions, placement and port settings, with callbacks for the parts that need code.
 * Building it opens no window and touches no table; the lambdas do their work when they are
 * called. Through them come the document windows, the reset of the shared antenna table and the
 * two ways into the measurement calculator.
 */
#include "OstraneProfile.h"

#include "AntennaTable.h"
#include "frmDocument.h"
#include "frmMeasCalc.h"

#include <QAction>
#include <QMenu>

#include <EditorFrame.h>
#include <FileSizeLimit.h>
#include <MessageBox.h>
#include <Numbers.h>

namespace ostrane {

editorframe::EditorProfile ostraneProfile()
{
    editorframe::EditorProfile profile;
    profile.programTitle = QStringLiteral("Ostrane");
    profile.desktopName = QStringLiteral("ostrane");
    profile.frameCaption = QStringLiteral("Ostrane");
    // Four recent files, where the cable editor keeps five.
    profile.recentFiles = {QStringLiteral("Ostrane"), QStringLiteral("Recent Files"), 4};
    // Its header names no type; an antenna section holds its description or its points. Ten
    // antennas of 60 points with every text in full make under 100 KB.
    profile.listKind = {QString(),
        {QStringLiteral("Description"), QStringLiteral("Frequency_1"), QStringLiteral("Factor_1")},
        QStringLiteral("an antenna list"), files::BytesPerMegabyte};
    profile.fileFilter = QStringLiteral("All Files (*.*)|*.*|Antenna Files(*.ant)|*.ant");
    profile.saveAsName = QStringLiteral("Untitled.ant");
    profile.closeSaveName = QStringLiteral("untitled.ant");
    profile.aboutProduct = QStringLiteral("Ostrane Antenna Editor");
    profile.helpFileName = QStringLiteral("ostrane.hlp");
    profile.queryCaption
        = [](int number) { return QStringLiteral("Untitled(Query) ") + text::strText(number); };
    profile.uploadEntry = QStringLiteral("&Upload Antenna Factors");
    profile.queryEntry = QStringLiteral("&Query Antenna Factors");
    profile.defaultPlacement = QRect(255, 1935, 12420, 7200);
    profile.askBeforeReplace = true;
    profile.portStyle.bytePauseMs = 10;
    profile.portStyle.openFailureStyle = ui::vbExclamation | ui::vbMsgBoxSetForeground;
    // The public table is a global which the document windows and the factor dialog share, so its
    // reset hangs on the program's start and not on a document.
    profile.onStart = [] { Clear_Antenna_Table(Public_Antenna_Header); };
    profile.makeDocument = [](editorframe::EditorFrame& frame) { return new frmDocument(frame); };
    profile.addToolsEntries = [](editorframe::EditorFrame& frame, QMenu& tools) {
        QAction* calculator = tools.addAction(QStringLiteral("&Measurement Calculator"));
        calculator->setObjectName(QStringLiteral("mnuToolsCalculator"));
        // The frame is the connection's context as well as the captured reference: the connection
        // ends with the frame, so the lambda cannot run on a destroyed one.
        QObject::connect(calculator, &QAction::triggered, &frame, [&frame] { frmMeasCalc::showFor(&frame); });
    };
    profile.addToolbarButtons = [](editorframe::EditorFrame& frame) {
        frame.addToolbarButton(QStringLiteral("Calculator"), QStringLiteral("Measurement Calculator"),
            [&frame] { frmMeasCalc::showFor(&frame); });
    };
    return profile;
}

} // namespace ostrane
