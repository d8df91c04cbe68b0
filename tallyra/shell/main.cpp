#include "App_Main.h"

#include <GraphWindowFactory.h>

int main(int argc, char** argv)
{
    App_Main::RegisterGraphWindow();
    return App_Main::Main(argc, argv);
}
