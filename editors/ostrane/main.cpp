/*
 * Starts the ostrane editor by handing its profile to the shared frame.
 */
#include "OstraneProfile.h"

#include <QApplication>

#include <EditorFrame.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    editorframe::EditorFrame frame(ostrane::ostraneProfile());
    frame.start();
    return QApplication::exec();
}
