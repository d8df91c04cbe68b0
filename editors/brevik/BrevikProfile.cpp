#include "BrevikProfile.h"

#include "frmDocument.h"

namespace brevik {

editorframe::EditorProfile brevikProfile()
{
    editorframe::EditorProfile profile;
    profile.programTitle = QStringLiteral("Brevik");
    profile.frameCaption = QStringLiteral("Handheld Cable Editor");
    // The waveguide editor keeps its recent files in the same list.
    profile.recentFiles = {QStringLiteral("Brevik16"), QStringLiteral("Recent Files")};
    profile.fileFilter = QStringLiteral("All Files (*.*)|*.*|Cable Files(*.lst)|*.lst");
    profile.saveAsName = QStringLiteral("Untitled.lst");
    profile.closeSaveName = QStringLiteral("untitled.lst");
    profile.aboutProduct = QStringLiteral("Korvane Cable Editor");
    profile.helpFileName = QStringLiteral("brevik.hlp");
    profile.makeDocument = [](editorframe::EditorFrame& frame) { return new frmDocument(frame); };
    return profile;
}

} // namespace brevik
