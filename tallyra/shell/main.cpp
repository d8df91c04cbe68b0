#include "App_Main.h"

int main(int argc, char** argv)
{
    return App_Main::Main(argc, argv);
}
