cmake_minimum_required(VERSION 3.25)

# cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DBINDIR=bin -DDATADIR=share -DPROGRAM=... [-DVALIDATE=...]
#       -P CheckInstall.cmake
# Runs `cmake --install` with DESTDIR=STAGE_DIR and prefix /usr, then checks the result:
# exactly the program, its desktop entry, icons, metadata, manual page and copyright,
# each of them usable.

set(failures "")
macro(fail text)
    string(APPEND failures "  ${text}\n")
endmacro()

file(REMOVE_RECURSE "${STAGE_DIR}")
set(ENV{DESTDIR} "${STAGE_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(root "${STAGE_DIR}/usr")
set(program "${BINDIR}/${PROGRAM}")
set(entry "${DATADIR}/applications/orvane-calc.desktop")
set(icon_dir "${DATADIR}/icons/hicolor")
set(sizes 16 32 48 64 128 256)
set(expected "${program}" "${entry}" "${icon_dir}/scalable/apps/orvane-calc.svg"
    "${DATADIR}/metainfo/org.orvanecalc.calculator.metainfo.xml"
    "${DATADIR}/mime/packages/orvane-calc.xml"
    "${DATADIR}/man/man1/Orvane_Calc.1.gz"
    "${DATADIR}/doc/orvane-calc/copyright" "${DATADIR}/doc/orvane-calc/changelog.gz")
foreach(size IN LISTS sizes)
    list(APPEND expected "${icon_dir}/${size}x${size}/apps/orvane-calc.png")
endforeach()

# Static libraries, test programs and the like have no business in a package.
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
file(GLOB_RECURSE outside LIST_DIRECTORIES false RELATIVE "${STAGE_DIR}" "${STAGE_DIR}/*")
foreach(file IN LISTS outside)
    if(NOT file MATCHES "^usr/")
        fail("installed outside the prefix: ${file}")
    endif()
endforeach()
foreach(file IN LISTS installed)
    if(NOT file IN_LIST expected)
        fail("unexpected file: usr/${file}")
    endif()
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${root}/${file}")
        fail("missing: usr/${file}")
    endif()
endforeach()

if(EXISTS "${root}/${program}")
    file(READ "${root}/${program}" magic LIMIT 4 HEX)
    execute_process(COMMAND test -x "${root}/${program}" RESULT_VARIABLE not_executable)
    if(NOT magic STREQUAL "7f454c46" OR NOT not_executable EQUAL 0)
        fail("usr/${program} is not an executable program")
    endif()
endif()

# Each PNG must really be of the size its folder promises: the icon theme trusts the folder.
foreach(size IN LISTS sizes)
    set(png "${root}/${icon_dir}/${size}x${size}/apps/orvane-calc.png")
    if(EXISTS "${png}")
        file(READ "${png}" header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 8 width_hex)
        string(SUBSTRING "${header}" 40 8 height_hex)
        math(EXPR width "0x${width_hex}")
        math(EXPR height "0x${height_hex}")
        if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size
           OR NOT height EQUAL size)
            fail("${size}x${size}/apps/orvane-calc.png is ${width}x${height}, or no PNG")
        endif()
    endif()
endforeach()
set(svg "${root}/${icon_dir}/scalable/apps/orvane-calc.svg")
if(EXISTS "${svg}")
    file(STRINGS "${svg}" svg_open REGEX "<svg[ >]")
    if(NOT svg_open)
        fail("scalable/apps/orvane-calc.svg is no SVG")
    endif()
endif()

if(EXISTS "${root}/${entry}")
    # A menu entry that names a missing program or icon shows up and then does nothing.
    file(STRINGS "${root}/${entry}" exec_line REGEX "^Exec=")
    file(STRINGS "${root}/${entry}" icon_line REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec_line}")
    if(NOT exec STREQUAL PROGRAM)
        fail("desktop entry runs '${exec}', but the program is ${PROGRAM}")
    endif()
    if(NOT icon_line STREQUAL "Icon=orvane-calc")
        fail("desktop entry names '${icon_line}', but the icons are orvane-calc")
    endif()
    # A file manager opens a sizing file with the program only if the entry takes a file and
    # claims the type the MIME package defines.
    if(NOT exec_line MATCHES " %f$")
        fail("desktop entry '${exec_line}' takes no file (%f)")
    endif()
    file(STRINGS "${root}/${entry}" mime_line REGEX "^MimeType=")
    set(mime_xml "${root}/${DATADIR}/mime/packages/orvane-calc.xml")
    if(EXISTS "${mime_xml}")
        file(READ "${mime_xml}" mime_text)
        string(REGEX MATCH "mime-type type=.([a-z/.+-]+)" _ "${mime_text}")
        set(mime_type "${CMAKE_MATCH_1}")
        if(NOT mime_line MATCHES "^MimeType=${mime_type}.;$")
            fail("desktop entry claims '${mime_line}', the MIME package defines '${mime_type}'")
        endif()
        string(FIND "${mime_text}" "<glob pattern=\"*.orvane.json\"" glob_at)
        string(FIND "${mime_text}" "<icon name=\"orvane-calc\"/>" icon_at)
        if(glob_at LESS 0 OR icon_at LESS 0)
            fail("the MIME package lacks the *.orvane.json glob or the program's icon")
        endif()
        find_program(XMLLINT xmllint)
        if(XMLLINT)
            execute_process(COMMAND "${XMLLINT}" --noout "${mime_xml}" RESULT_VARIABLE result
                ERROR_VARIABLE report)
            if(NOT result EQUAL 0)
                fail("MIME package is no well-formed XML: ${report}")
            endif()
        endif()
    endif()
    if(VALIDATE)
        execute_process(COMMAND "${VALIDATE}" "${root}/${entry}"
            RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
        # It exits 0 on warnings too; only hints are let through.
        string(REGEX REPLACE "[^\n]*: hint: [^\n]*\n?" "" complaints "${report}")
        string(STRIP "${complaints}" complaints)
        if(NOT result EQUAL 0 OR complaints)
            fail("desktop-file-validate (exit ${result}): ${complaints}")
        endif()
    else()
        message(STATUS "desktop-file-validate not found (desktop-file-utils): entry not validated")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "installed tree in ${STAGE_DIR}:\n${failures}")
endif()
