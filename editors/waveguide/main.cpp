/*
 * Starts the Qt application and shows an editor frame built from the waveguide profile.
 */
#include "WaveguideProfile.h"

#include <QApplication>

#include <EditorFrame.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    editorframe::EditorFrame frame(waveguide::waveguideProfile());
    frame.start();
    return QApplication::exec();
}
