/*
 * Passes the arguments and the name Orvane_Calc to RunGuiTests; its result is the exit code.
 */
#include "GuiTestMain.h"

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv, QStringLiteral("Orvane_Calc"));
}
