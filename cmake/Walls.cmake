# Every layer's wall (cmake/LayerChecks.cmake's orvane_layer): what its files may include and
# its libraries link. Read by the top CMakeLists.txt whether or not the GUI is built, and by
# tests/walls/ over a folder holding a planted file.

# The capacity model: the C++ standard library only.
orvane_layer(model STANDARD_LIBRARY_ONLY TARGETS orvane_model)
# Reading and writing: the model and Qt Core, so the command line runs without a display.
orvane_layer(io MAY_INCLUDE model QT CORE TARGETS orvane_io)
# The sizing and everything said about it: io's and Qt Core.
orvane_layer(core MAY_INCLUDE model io QT CORE TARGETS orvane_core)
# The report drawn offscreen: the core's and Qt GUI, no widget and no printer.
orvane_layer(report MAY_INCLUDE model io core QT GUI TARGETS orvane_report)
# Our dialog layer over Qt Widgets: nothing of the calculator.
orvane_layer(toolkit QT ALL TARGETS orvane_toolkit)
# The presentation: everything but app/. Only the form's own folder sees the form; the
# features reach it through core/FormPort.h.
orvane_layer(ui/form MAY_INCLUDE model io core report toolkit ui QT ALL)
orvane_layer(ui EXCEPT form MAY_INCLUDE model io core report toolkit QT ALL TARGETS orvane_ui)
# The command line (orvane_cli, every file of app/ but the window's): Qt Core and Qt GUI for
# the report drawn offscreen, no widget.
set(ORVANE_WINDOW_APP_FILES main.cpp Orvane_CalcApp.cpp StartupArguments.cpp)
orvane_layer(app EXCEPT ${ORVANE_WINDOW_APP_FILES} MAY_INCLUDE model io core report QT GUI
             TARGETS orvane_cli)
# The application object and main: anything.
orvane_layer(app FILES ${ORVANE_WINDOW_APP_FILES}
             MAY_INCLUDE model io core report toolkit ui app QT ALL)
