/*
 * Starts the application, then the frame with the brevik profile, and runs the event loop.
 */
#include "BrevikProfile.h"

#include <QApplication>

#include <EditorFrame.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    editorframe::EditorFrame frame(brevik::brevikProfile());
    frame.start();
    return QApplication::exec();
}
