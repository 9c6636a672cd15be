# Plants files in an empty tree and runs every wall of cmake/Walls.cmake over it, as
# configuring does over the real one:
#   cmake -DWORK=<scratch folder> -DPLANT=<file>:<header>[,<file>:<header>...]
#         [-DORVANE_QT_INCLUDE_DIR=<Qt's headers>] -P PlantedIncludes.cmake
# Each file (a path in the tree, "model/Planted.h") includes its header on its third line, as
# "core/SizingDocument.h" where it is ours, else as <QColor>. Says "No wall broken" when the
# walls hold, else fails with their message.
cmake_minimum_required(VERSION 3.25)

if(NOT WORK OR NOT PLANT)
    message(FATAL_ERROR "usage: cmake -DWORK=<folder> -DPLANT=<file>:<header>,... -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()
file(REMOVE_RECURSE "${WORK}")
string(REPLACE "," ";" plants "${PLANT}")
foreach(plant IN LISTS plants)
    if(NOT plant MATCHES "^([^:]+):(.+)$")
        message(FATAL_ERROR "not <file>:<header>: ${plant}")
    endif()
    set(planted "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(header MATCHES "^(model|io|core|report|toolkit|ui|app)/")
        set(header "\"${header}\"")
    else()
        set(header "<${header}>")
    endif()
    file(WRITE "${WORK}/${planted}" "// Planted by tests/walls.\n\n#include ${header}\n")
endforeach()

set(ORVANE_WALLS_ROOT "${WORK}")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LayerChecks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Walls.cmake)
message(STATUS "No wall broken")
