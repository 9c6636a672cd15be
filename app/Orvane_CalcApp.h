#pragma once

#include "app/StartupArguments.h"

#include "toolkit/Application.h"

// The application object: runs the main form once, then the program ends.
class COrvane_CalcApp : public CFormApplication {
public:
    bool InitInstance() override;

    CStartupArguments m_arguments;
};

// Runs the window: parses the arguments first, then starts Qt with the program's name alone,
// so that no file argument is taken for a Qt option (-platform, -style ...) and removed.
// Returns the program's exit status.
int RunWindow(COrvane_CalcApp& app, int argc, char** argv);
