#include "../shell/ShellFixture.h"
#include "ProgramDialogsFixture.h"

namespace {

using FileDialogCaptions = ProgramDialogsTest;

// The one dialog the program keeps serves every command: a caption its caller gives and the
// platform's own caption take turns in it, and neither stays for the next use.
TEST_F(FileDialogCaptions, ACallersTitleAndThePlatformsCaptionNeverCarryOver)
{
    ASSERT_NO_FATAL_FAILURE(openGraphWindow());
    MainMenus& menus = main->menus();
    const std::pair<QList<QMenu*>, QAction*> commands[] = {{{menus.mnuFile}, menus.mnuFileOpen},
        {{menus.mnuFile, menus.mnuFileExport}, menus.mnuFileExportMetafile},
        {{menus.mnuFile}, menus.mnuFileSaveAs},
        {{menus.mnuFile, menus.mnuFileExport}, menus.mnuFileExportSpreadsheet},
        {{menus.mnuFile}, menus.mnuFileOpen}, {{menus.mnuFile}, menus.mnuFileSave}};
    QStringList captions;
    for (const auto& [path, item] : commands) {
        for (const testsupport::ShownFileDialog& shown : dialogsOf([&] { choose(*main, path, item); }))
            captions << shown.caption;
    }
    EXPECT_EQ(captions,
        (QStringList {QStringLiteral("Open File"), QStringLiteral("Save As"),
            QStringLiteral("Save File As..."), QStringLiteral("Save As"), QStringLiteral("Open File"),
            QStringLiteral("Save File")}));
}

// The folder browser of a capture to .dat files, which its caller gives no title, after the file
// dialog that had one.
TEST_F(FileDialogCaptions, TheFolderBrowserShowsThePlatformsCaption)
{
    ASSERT_NO_FATAL_FAILURE(readyToCapture());
    QStringList captions;
    for (const testsupport::ShownFileDialog& shown : dialogsOf([this] {
             choose(*main, {main->menus().mnuFile}, main->menus().mnuFileOpen);
             choose(*main, {main->menus().mnuCapture}, main->menus().mnuCapturedatfiles);
         }))
        captions << shown.caption;
    EXPECT_EQ(captions, (QStringList {QStringLiteral("Open File"), QStringLiteral("Find Directory")}));
}

} // namespace
