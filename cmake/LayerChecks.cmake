# The walls between the layers, checked when configuring: cmake/Walls.cmake calls
# orvane_layer once a layer. Usable from a script run with cmake -P as well (tests/walls/):
# there no target exists and only the includes are checked.

# Our folders: an include whose first folder is one of these is ours ("core/SizingDocument.h").
set(ORVANE_OUR_FOLDERS model io core report toolkit ui app tests bench)

# orvane_layer(<folder>
#              [FILES <file or folder>... | EXCEPT <file or folder>...]
#              [MAY_INCLUDE <folder>...]
#              [QT CORE|GUI|ALL | STANDARD_LIBRARY_ONLY]
#              [TARGETS <target>...])
#
# Fails configuring, in one message naming each file, its line's include and the rule, when a
# .h or .cpp file of <folder> (a folder of the source tree, "io" or "ui/form", read with all
# its subfolders) includes what its layer may not. FILES takes only those files of the folder,
# EXCEPT all of them but those, which another call walls; a name stands for the file and for
# its .h or .cpp beside it ("main.cpp": main.h too), a folder for everything in it. The layer's
# files may include
# - each other, and of ours only the folders (or files) MAY_INCLUDE names, "ui" meaning all
#   of ui/ (ui/form/ too);
# - of Qt: nothing without QT; Qt Core's headers with QT CORE, Qt Core's and Qt GUI's with
#   QT GUI, any with QT ALL. The installed Qt says which module a header is of (its include
#   folder holds QtCore/QString, QtGui/QColor); without Qt headers, a fixed list does;
# - the system's headers and other libraries' (<vector>, <unistd.h>, <zlib.h>), except with
#   STANDARD_LIBRARY_ONLY, which allows only the C++ standard library's (no Qt either).
# Each of TARGETS that exists links no more than the same rule allows: none of our libraries
# but those of the folders it may include (and orvane_warnings), no Qt module it may not
# include, and with STANDARD_LIBRARY_ONLY nothing but ours (orvane_forbid_links).
function(orvane_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STANDARD_LIBRARY_ONLY" "QT"
                          "FILES;EXCEPT;MAY_INCLUDE;TARGETS")
    if(arg_UNPARSED_ARGUMENTS OR (arg_FILES AND arg_EXCEPT) OR
       (arg_QT AND NOT arg_QT MATCHES "^(CORE|GUI|ALL)$") OR (arg_QT AND arg_STANDARD_LIBRARY_ONLY))
        message(FATAL_ERROR "orvane_layer(${folder}): unknown or contradictory arguments: ${ARGN}")
    endif()
    if(DEFINED ORVANE_WALLS_ROOT)
        set(root "${ORVANE_WALLS_ROOT}")
    else()
        set(root "${PROJECT_SOURCE_DIR}")
    endif()
    set(qt_allowed "")
    if(arg_QT STREQUAL "CORE")
        set(qt_allowed QtCore)
    elseif(arg_QT STREQUAL "GUI")
        set(qt_allowed QtCore QtGui)
    endif()

    # The layer's files, as paths in the folder; a file added or removed configures again.
    set(again "")
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set(again CONFIGURE_DEPENDS)
    endif()
    file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE "${root}/${folder}" ${again}
         "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
    set(files "")
    foreach(path IN LISTS paths)
        _orvane_named(named "${path}" ${arg_FILES} ${arg_EXCEPT})
        if((arg_FILES AND named) OR (NOT arg_FILES AND NOT named))
            list(APPEND files "${path}")
        endif()
    endforeach()

    # What the rule says, for the message.
    _orvane_room(room "${folder}" "${arg_FILES}" "${arg_EXCEPT}")
    set(allowed "its own files")
    foreach(other IN LISTS arg_MAY_INCLUDE)
        string(APPEND allowed ", ${other}/")
    endforeach()
    if(arg_STANDARD_LIBRARY_ONLY)
        string(APPEND allowed " and the C++ standard library: no Qt, no other library")
    elseif(arg_QT STREQUAL "ALL")
        string(APPEND allowed ", any Qt and the system's headers")
    else()
        if(arg_QT STREQUAL "CORE")
            string(APPEND allowed ", Qt Core")
        elseif(arg_QT STREQUAL "GUI")
            string(APPEND allowed ", Qt Core, Qt GUI")
        endif()
        string(APPEND allowed " and the system's headers")
        if(NOT arg_QT)
            string(APPEND allowed ": no Qt")
        endif()
    endif()

    list(JOIN ORVANE_OUR_FOLDERS "|" ours)
    set(problems "")
    foreach(path IN LISTS files)
        file(STRINGS "${root}/${folder}/${path}" lines
             REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "include[ \t]*([<\"])([^>\"]+)([>\"])")
                continue() # a piece of a line cut at a semicolon
            endif()
            set(header "${CMAKE_MATCH_2}")
            set(shown "${CMAKE_MATCH_1}${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
            set(bad FALSE)
            if(header MATCHES "^(${ours})/")
                # Ours: one of the layer's own files, or of a folder it may include.
                set(bad TRUE)
                if(header MATCHES "^${folder}/(.+)$")
                    _orvane_named(named "${CMAKE_MATCH_1}" ${arg_FILES} ${arg_EXCEPT})
                    if((arg_FILES AND named) OR (NOT arg_FILES AND NOT named))
                        set(bad FALSE)
                    endif()
                endif()
                foreach(other IN LISTS arg_MAY_INCLUDE)
                    if(header MATCHES "^${other}(/|$)")
                        set(bad FALSE)
                    endif()
                endforeach()
            elseif(arg_STANDARD_LIBRARY_ONLY)
                # The standard library's headers are lower-case names without a folder or an
                # extension: <vector>, <cstdint>, <string_view>.
                if(NOT header MATCHES "^[a-z_0-9]+$")
                    set(bad TRUE)
                endif()
            elseif(header MATCHES "^Q" AND NOT arg_QT STREQUAL "ALL")
                _orvane_qt_module(module "${header}")
                if(NOT module IN_LIST qt_allowed)
                    set(bad TRUE)
                    if(module STREQUAL "QtUnknown")
                        set(module "in no module of the installed Qt")
                    endif()
                    string(APPEND shown " (${module})")
                endif()
            endif()
            if(bad)
                # Its line, counted only now: reading every line of every file is slow.
                file(READ "${root}/${folder}/${path}" text)
                string(FIND "${text}" "${line}" at)
                string(SUBSTRING "${text}" 0 ${at} before)
                string(REGEX MATCHALL "\n" breaks "${before}")
                list(LENGTH breaks number)
                math(EXPR number "${number} + 1")
                string(APPEND problems "\n  ${folder}/${path}:${number} includes ${shown}")
            endif()
        endforeach()
    endforeach()
    if(problems)
        # Indented lines come out as they are, not wrapped.
        message(FATAL_ERROR "A file includes what its layer may not:${problems}\n"
                "  The rule: ${room} may include only ${allowed} (cmake/Walls.cmake).")
    endif()

    # The same rule for the links of its libraries: ours by their folders' names (app/ makes
    # orvane_app and orvane_cli), Qt's by their modules'.
    set(mine warnings)
    set(theirs "")
    foreach(other IN LISTS ORVANE_OUR_FOLDERS)
        set(names ${other})
        if(other STREQUAL "app")
            list(APPEND names cli)
        endif()
        if(other IN_LIST arg_MAY_INCLUDE OR folder MATCHES "^${other}(/|$)")
            list(APPEND mine ${names})
        else()
            list(APPEND theirs ${names})
        endif()
    endforeach()
    list(JOIN mine "|" mine)
    list(JOIN theirs "|" theirs)
    set(forbidden "^orvane_(${theirs})$")
    set(allowed_links "")
    if(arg_STANDARD_LIBRARY_ONLY)
        # Nothing but our libraries that it may include.
        set(forbidden ".")
        set(allowed_links "^orvane_(${mine})$")
    elseif(NOT arg_QT STREQUAL "ALL")
        _orvane_qt_modules(modules)
        list(REMOVE_ITEM modules ${qt_allowed})
        list(TRANSFORM modules REPLACE "^Qt" "")
        list(JOIN modules "|" modules)
        string(APPEND forbidden "|^Qt[0-9]*::(${modules})(Private)?$")
    endif()
    foreach(target IN LISTS arg_TARGETS)
        if(TARGET ${target})
            orvane_forbid_links(${target} "${forbidden}" "${allowed_links}")
        endif()
    endforeach()
endfunction()

# out: TRUE when path (in a layer's folder) is one of names: the file, a file of the same
# name with .h or .cpp, or in a folder of that name.
function(_orvane_named out path)
    string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${path}")
    foreach(name IN LISTS ARGN)
        string(REGEX REPLACE "\\.(h|cpp)$" "" name_stem "${name}")
        string(FIND "${path}" "${name}/" at)
        if(stem STREQUAL name_stem OR at EQUAL 0)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# out: the layer's files as a message says them ("app/ but main, Orvane_CalcApp").
function(_orvane_room out folder files except)
    set(room "${folder}/")
    if(files)
        list(JOIN files ", " names)
        string(APPEND room " (${names})")
    elseif(except)
        list(JOIN except ", " names)
        string(APPEND room " but ${names}")
    endif()
    set(${out} "${room}" PARENT_SCOPE)
endfunction()

# The folder of the installed Qt's headers (the one holding QtCore/, QtGui/...): the Qt the
# build uses, else any the system has; empty without one.
function(orvane_qt_include_dir out)
    get_property(dir GLOBAL PROPERTY ORVANE_QT_INCLUDE_DIR)
    if(NOT dir)
        if(TARGET Qt6::Core)
            get_target_property(dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
            foreach(candidate IN LISTS dirs)
                if(candidate MATCHES "^(.*)/QtCore$" AND EXISTS "${candidate}/QString")
                    set(dir "${CMAKE_MATCH_1}")
                    break()
                endif()
            endforeach()
        endif()
        if(NOT dir AND ORVANE_QT_INCLUDE_DIR AND EXISTS "${ORVANE_QT_INCLUDE_DIR}/QtCore/QString")
            set(dir "${ORVANE_QT_INCLUDE_DIR}")
        endif()
        if(NOT dir AND NOT CMAKE_SCRIPT_MODE_FILE)
            find_path(ORVANE_QT_INCLUDE_DIR QtCore/QString PATH_SUFFIXES qt6
                      DOC "The Qt headers' folder the layer checks ask which module a header is of")
            if(ORVANE_QT_INCLUDE_DIR)
                set(dir "${ORVANE_QT_INCLUDE_DIR}")
            endif()
        endif()
        if(NOT dir)
            set(dir NONE)
        endif()
        set_property(GLOBAL PROPERTY ORVANE_QT_INCLUDE_DIR "${dir}")
    endif()
    if(dir STREQUAL "NONE")
        set(dir "")
    endif()
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# Without Qt's headers: those of its modules above Qt Core that our code uses or is likely to
# (any other Q header counts as Qt Core's).
set(_ORVANE_QtGui_HEADERS QAbstractTextDocumentLayout QAccessible QAction QBrush QClipboard
    QColor QContextMenuEvent QCursor QDesktopServices QFont QFontDatabase QFontInfo QFontMetrics
    QFontMetricsF QGuiApplication QIcon QImage QImageReader QImageWriter QKeyEvent QKeySequence
    QMouseEvent QPageLayout QPageSize QPaintDevice QPaintEvent QPainter QPainterPath QPalette
    QPdfWriter QPen QPixmap QPolygon QRegion QRegularExpressionValidator QIntValidator
    QDoubleValidator QResizeEvent QScreen QSessionManager QShortcut QStandardItemModel
    QTextCursor QTextDocument QTextLayout QTextOption QTextTable QTransform QUndoStack
    QValidator QWheelEvent QWindow)
set(_ORVANE_QtWidgets_HEADERS QAbstractButton QAbstractItemView QAbstractSpinBox
    QAccessibleWidget QApplication QCheckBox QComboBox QDialog QDialogButtonBox QDoubleSpinBox
    QFileDialog QFormLayout QFrame QGridLayout QGroupBox QHBoxLayout QHeaderView QLabel
    QLayout QLineEdit QListView QListWidget QMainWindow QMenu QMenuBar QMessageBox
    QPlainTextEdit QProgressBar QProgressDialog QProxyStyle QPushButton QRadioButton
    QScrollArea QScrollBar QSizePolicy QSpinBox QSplitter QStackedWidget QStatusBar QStyle
    QStyleFactory QStyleOption QStyleOptionButton QStyleOptionComboBox QStyleOptionFocusRect
    QStyleOptionFrame QStyleOptionHeader QStylePainter QStyledItemDelegate QSystemTrayIcon
    QTabBar QTabWidget QTableView QTableWidget QTextEdit QToolBar QToolButton QToolTip
    QTreeView QTreeWidget QUndoView QVBoxLayout QWidget)
set(_ORVANE_QtPrintSupport_HEADERS QAbstractPrintDialog QPageSetupDialog QPrintDialog
    QPrintPreviewDialog QPrintPreviewWidget QPrinter QPrinterInfo)
set(_ORVANE_QtTest_HEADERS QSignalSpy QTest)

# out: the Qt module (QtCore, QtGui, QtWidgets...) header is of: its folder ("QtGui/qcolor.h"),
# else the installed Qt's folder holding it (QtUnknown for none), else the lists above.
function(_orvane_qt_module out header)
    get_property(module GLOBAL PROPERTY "ORVANE_QT_MODULE_${header}")
    if(module)
        set(${out} "${module}" PARENT_SCOPE)
        return()
    endif()
    orvane_qt_include_dir(dir)
    if(header MATCHES "^(Qt[A-Za-z0-9]*)/")
        set(module "${CMAKE_MATCH_1}")
    elseif(dir)
        file(GLOB found LIST_DIRECTORIES false "${dir}/Qt*/${header}")
        if(found)
            list(GET found 0 found)
            get_filename_component(found "${found}" DIRECTORY)
            get_filename_component(module "${found}" NAME)
        else()
            set(module QtUnknown)
        endif()
    else()
        set(module QtCore)
        foreach(other QtGui QtWidgets QtPrintSupport QtTest)
            if(header STREQUAL other OR header IN_LIST _ORVANE_${other}_HEADERS)
                set(module ${other})
            endif()
        endforeach()
    endif()
    set_property(GLOBAL PROPERTY "ORVANE_QT_MODULE_${header}" "${module}")
    set(${out} "${module}" PARENT_SCOPE)
endfunction()

# out: the Qt modules there are (QtCore, QtGui...): the installed Qt's, else a fixed list.
function(_orvane_qt_modules out)
    orvane_qt_include_dir(dir)
    set(modules QtCore QtGui QtWidgets QtPrintSupport QtOpenGL QtOpenGLWidgets QtSvg
        QtSvgWidgets QtNetwork QtDBus QtConcurrent QtSql QtXml QtTest)
    if(dir)
        file(GLOB found LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/Qt*")
        foreach(module IN LISTS found)
            if(IS_DIRECTORY "${dir}/${module}")
                list(APPEND modules ${module})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES modules)
    endif()
    set(${out} ${modules} PARENT_SCOPE)
endfunction()

# orvane_forbid_links(<target> <forbidden> [<allowed>])
# Fails configuring when target links a library whose name matches forbidden (and not allowed,
# when given), directly or through any library it links (ours and imported ones alike), so
# that a layer cannot reach one above it by the back door of a library in between. Checked
# once every folder is read, so that libraries defined later and links added later count too.
function(orvane_forbid_links target forbidden)
    set(allowed "")
    if(ARGC GREATER 2)
        set(allowed "${ARGV2}")
    endif()
    # A deferred call reads its arguments when it runs: the values go in as they are now.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
        CALL _orvane_check_links [[${target}]] [[${forbidden}]] [[${allowed}]])")
endfunction()

function(_orvane_check_links target forbidden allowed)
    set(_seen "")
    set(_queue ${target})
    while(_queue)
        list(POP_FRONT _queue _current)
        if(_current IN_LIST _seen OR NOT TARGET ${_current})
            continue()
        endif()
        list(APPEND _seen ${_current})
        set(_links "")
        get_target_property(_imported ${_current} IMPORTED)
        get_target_property(_type ${_current} TYPE)
        if(NOT _imported AND NOT _type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(_direct ${_current} LINK_LIBRARIES)
            if(_direct)
                list(APPEND _links ${_direct})
            endif()
        endif()
        get_target_property(_interface ${_current} INTERFACE_LINK_LIBRARIES)
        if(_interface)
            list(APPEND _links ${_interface})
        endif()
        foreach(_link IN LISTS _links)
            # A private link of a static library comes as $<LINK_ONLY:name>.
            string(REGEX REPLACE "^\\$<LINK_ONLY:([^>]*)>$" "\\1" _link "${_link}")
            if(_link MATCHES "${forbidden}" AND NOT (allowed AND _link MATCHES "${allowed}"))
                message(FATAL_ERROR "${target} must not link ${_link} (linked by ${_current})")
            endif()
            if(NOT _link MATCHES "^\\$<")
                list(APPEND _queue ${_link})
            endif()
        endforeach()
    endwhile()
endfunction()
