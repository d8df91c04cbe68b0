# Helpers every folder uses, so that warnings, precompiled headers and tests are set up alike.

# A clean build is dominated by parsing Qt's headers, so targets compile in unity batches (a
# handful of sources per translation unit) and reuse precompiled headers. The precompiled set is
# the Qt headers the code includes most, not the umbrella headers: an umbrella copy takes hundreds
# of megabytes that every translation unit has to load.
option(TALLYRA_UNITY "Compile each target in unity batches" ON)
set(TALLYRA_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")
if(TALLYRA_UNITY)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${TALLYRA_UNITY_BATCH})
endif()

# ccache speeds up rebuilds where it is installed; it is never required.
find_program(TALLYRA_CCACHE ccache)
if(TALLYRA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
        ${TALLYRA_CCACHE})
endif()

set(TALLYRA_PCH_HEADERS
    <QtCore/QByteArray> <QtCore/QDir> <QtCore/QFile> <QtCore/QList> <QtCore/QLocale>
    <QtCore/QObject> <QtCore/QPointer> <QtCore/QString> <QtCore/QStringList> <QtCore/QTimer>
    <QtCore/QVariant> <QtGui/QColor> <QtGui/QFont> <QtGui/QKeyEvent> <QtGui/QPainter>
    <QtWidgets/QApplication> <QtWidgets/QLabel> <QtWidgets/QPushButton> <QtWidgets/QWidget>
    <functional> <memory> <vector>)
# The holders are precompiled once as position-independent code for the static libraries and once
# as position-independent executables; every target reuses one. They define only what every
# target defines (Qt Core's macros): a target may define more, never less, for the compiler to
# accept the precompiled headers.
function(tallyra_pch_holder holder)
    set_target_properties(${holder} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${holder} PRIVATE Qt6::Core)
    target_include_directories(${holder} SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(${holder} PRIVATE ${TALLYRA_PCH_HEADERS} ${ARGN})
endfunction()
add_library(tallyra_pch_library STATIC ${CMAKE_CURRENT_LIST_DIR}/pch/LibraryHeaders.cpp)
tallyra_pch_holder(tallyra_pch_library)
add_executable(tallyra_pch_executable ${CMAKE_CURRENT_LIST_DIR}/pch/ExecutableHeaders.cpp)
tallyra_pch_holder(tallyra_pch_executable)

# Test code is compiled for a quick build, not for quick code: what the tests exercise is the
# programs' own code, which stays optimised in the libraries the tests link, and most of a test
# batch's compile time goes into optimising the expansions of the assertion macros. The test
# code's precompiled headers are made at its own level, for the compiler to accept them.
set(TALLYRA_TEST_OPTIMISATION -O0)
foreach(holder tallyra_pch_library tallyra_pch_executable)
    get_target_property(type ${holder} TYPE)
    if(type STREQUAL "EXECUTABLE")
        add_executable(${holder}_test ${CMAKE_CURRENT_LIST_DIR}/pch/ExecutableHeaders.cpp)
    else()
        add_library(${holder}_test STATIC ${CMAKE_CURRENT_LIST_DIR}/pch/LibraryHeaders.cpp)
    endif()
    tallyra_pch_holder(${holder}_test)
    target_compile_options(${holder}_test PRIVATE ${TALLYRA_TEST_OPTIMISATION})
endforeach()

function(tallyra_precompiled_headers target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_precompile_headers(${target} REUSE_FROM tallyra_pch_executable)
    else()
        target_precompile_headers(${target} REUSE_FROM tallyra_pch_library)
    endif()
endfunction()

function(tallyra_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # In a unity batch every source is an included file, for which gcc reports a class using a
    # type of its file's anonymous namespace; that warning is meant for headers only (clang has none).
    if(TALLYRA_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    if(TALLYRA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A static library of the tree: tallyra_library(name SOURCES ... LIBS ...)
function(tallyra_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    tallyra_warnings(${name})
    tallyra_precompiled_headers(${name})
endfunction()

# One GoogleTest executable per folder, registered with CTest test by test. COSTS names the tests
# that run longest, each with its seconds on one core (test name, seconds, ...): ctest starts the
# costliest first, so that a run without a timing record of its own (a fresh build folder) does
# not end waiting for a long test that started last. WAITS names the tests that wait on real time
# and compute little (a pseudo-terminal's line at its pace, a program's real time-outs), each by
# its test suite's name (AbortFromEveryDoor), an instantiation of it (Pty/AbortFromEveryDoor) or
# one test (Suite.Test), where * stands for any text (Pty/AbortFromEveryDoor.*AfterConfirmed): they
# carry the label "waits", and scripts/run-tests starts them beside the tests that compute instead
# of in a core's turn.
function(tallyra_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;COSTS;WAITS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tallyra_test_main ${ARG_LIBS})
    tallyra_warnings(${name})
    tallyra_precompiled_headers(${name})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES)
    tallyra_test_schedule(${name} COSTS ${ARG_COSTS} WAITS ${ARG_WAITS})
endfunction()

# The tests are known only once the executable lists them, so their costs and labels are set by a
# script that ctest reads after the discovered tests; a name that is no longer discovered is
# reported. Every test takes one slot of a resource: "waits" for the waiting tests, "cores" for
# the others, so that a run given a resource file (scripts/run-tests) holds each kind to its own
# bound; a run without one (a plain ctest -j N) ignores them. ctest sets a property by name on the
# first test of that name and adds resource groups up, so a name that an earlier folder's
# executable has too (a shared fixture's test) is given none here.
function(tallyra_test_schedule name)
    cmake_parse_arguments(ARG "" "" "COSTS;WAITS" ${ARGN})
    # ctest reads the script with no policies set: list(FIND) stands in for IN_LIST.
    string(CONCAT script "if(DEFINED ${name}_TESTS)\n"
        "    set(tallyra_waiting)\n"
        "    set(tallyra_computing)\n"
        "    foreach(tallyra_test \${${name}_TESTS})\n"
        "        if(DEFINED \"tallyra_scheduled_\${tallyra_test}\")\n"
        "            continue()\n"
        "        endif()\n"
        "        set(\"tallyra_scheduled_\${tallyra_test}\" TRUE)\n"
        "        set(tallyra_kind tallyra_computing)\n")
    foreach(waiting IN LISTS ARG_WAITS)
        string(REPLACE "." "[.]" pattern "${waiting}")
        string(REPLACE "*" ".*" pattern "${pattern}")
        string(APPEND script
            "        if(tallyra_test MATCHES [=[^([^/.]+/)?${pattern}([./]|$)]=])\n"
            "            set(tallyra_kind tallyra_waiting)\n"
            "            set(\"tallyra_found_${name}_${waiting}\" TRUE)\n"
            "        endif()\n")
    endforeach()
    string(APPEND script
        "        list(APPEND \${tallyra_kind} \${tallyra_test})\n"
        "    endforeach()\n"
        "    if(tallyra_computing)\n"
        "        set_tests_properties(\${tallyra_computing} PROPERTIES RESOURCE_GROUPS cores:1)\n"
        "    endif()\n"
        "    if(tallyra_waiting)\n"
        "        set_tests_properties(\${tallyra_waiting} PROPERTIES LABELS waits RESOURCE_GROUPS waits:1)\n"
        "    endif()\n")
    foreach(waiting IN LISTS ARG_WAITS)
        string(APPEND script
            "    if(NOT DEFINED \"tallyra_found_${name}_${waiting}\")\n"
            "        message(WARNING [=[${name} has no test ${waiting} to label as waiting]=])\n"
            "    endif()\n")
    endforeach()
    set(costs ${ARG_COSTS})
    while(costs)
        list(POP_FRONT costs test seconds)
        string(APPEND script
            "    list(FIND ${name}_TESTS [=[${test}]=] tallyra_found)\n"
            "    if(tallyra_found EQUAL -1)\n"
            "        message(WARNING [=[${name} has no test ${test} to give its cost]=])\n"
            "    endif()\n"
            "    set_tests_properties([=[${test}]=] PROPERTIES COST ${seconds})\n")
    endwhile()
    string(APPEND script "endif()\n")
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_schedule.cmake)
    file(WRITE ${file} "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

include(GoogleTest)

# Every target of a test folder (the test executables and their fixtures) compiles as test code.
function(tallyra_test_folder folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        target_compile_options(${target} PRIVATE ${TALLYRA_TEST_OPTIMISATION})
        get_target_property(holder ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(holder)
            set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${holder}_test)
        endif()
    endforeach()
endfunction()

# A shared library of the tree, linked from parts: tallyra_library_part(name SOURCES ... LIBS
# ...) builds one folder's objects, tallyra_shared_library(name PARTS ... STATIC ...) links the
# parts and the static libraries of the tree they use. The parts call each other, so they are
# not libraries of their own. Everything that goes into the shared library is position-
# independent code (the programs are position-independent executables, whose headers cannot be
# reused), with its own precompiled headers. Symbols keep their default visibility: a
# process-wide layer linked into both a program and the library (the current UI service, the
# current clock) resolves to the program's one copy.
add_library(tallyra_pch_shared OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch/LibraryHeaders.cpp)
set_target_properties(tallyra_pch_shared PROPERTIES POSITION_INDEPENDENT_CODE ON)
tallyra_pch_holder(tallyra_pch_shared)

function(tallyra_shared_code target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
        PRECOMPILE_HEADERS_REUSE_FROM tallyra_pch_shared)
endfunction()

function(tallyra_library_part name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} OBJECT ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    tallyra_warnings(${name})
    tallyra_shared_code(${name})
endfunction()

function(tallyra_shared_library name)
    cmake_parse_arguments(ARG "" "" "PARTS;STATIC;LIBS" ${ARGN})
    add_library(${name} SHARED)
    target_link_libraries(${name} PUBLIC ${ARG_PARTS} ${ARG_STATIC} ${ARG_LIBS})
    foreach(library IN LISTS ARG_STATIC)
        tallyra_shared_code(${library})
    endforeach()
    tallyra_warnings(${name})
endfunction()

# A program of the suite: every program builds into build/bin, so that one program starts another
# by full path from its own folder.
function(tallyra_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# The suite's version, "1.00", as plain integers for the code (without the leading zeros of the
# version text): every program's windows show it and the trace files and database records carry it.
function(tallyra_version_definitions target)
    string(REGEX REPLACE "^0+([0-9])" "\\1" minor "${PROJECT_VERSION_MINOR}")
    string(REGEX REPLACE "^0+([0-9])" "\\1" major "${PROJECT_VERSION_MAJOR}")
    target_compile_definitions(${target} PUBLIC TALLYRA_VERSION_MAJOR=${major} TALLYRA_VERSION_MINOR=${minor})
endfunction()

# A program's desktop identity: its icon (our own SVG drawing) built into LIBRARY, the library
# whose start-up gives the process its identity, as ":/icons/<program>.svg"; and under build/bin/share
# the program's desktop entry and that icon, in the layout desktop menus read. A program that
# only another one starts (NOT_IN_MENUS) keeps its entry for its icon but is not listed.
function(tallyra_program_identity program)
    cmake_parse_arguments(ARG "NOT_IN_MENUS" "LIBRARY;ICON;NAME;COMMENT" "" ${ARGN})
    set(no_display "")
    if(ARG_NOT_IN_MENUS)
        set(no_display "NoDisplay=true\n")
    endif()
    set_source_files_properties(${ARG_ICON} PROPERTIES QT_RESOURCE_ALIAS ${program}.svg)
    qt_add_resources(${ARG_LIBRARY} ${program}_icon PREFIX /icons FILES ${ARG_ICON})
    set(share ${CMAKE_BINARY_DIR}/bin/share)
    set(icon ${share}/icons/hicolor/scalable/apps/${program}.svg)
    configure_file(${ARG_ICON} ${icon} COPYONLY)
    file(GENERATE OUTPUT ${share}/applications/${program}.desktop CONTENT "[Desktop Entry]
Type=Application
Name=${ARG_NAME}
Comment=${ARG_COMMENT}
Exec=\"$<TARGET_FILE:${program}>\"
Icon=${icon}
Terminal=false
Categories=Science;Electronics;
${no_display}")
endfunction()

# A program's help: qhelpgenerator compiles the pages of the calling help/ folder and of the
# SHARED page folders, all listed in <name>.qhp, into <name>.qch beside the program (the program's
# help file name with .qch). The pages are gathered into one folder of the build first, so that a
# shared page is written once and sits beside each program's own pages. Called from the help
# folder after the program's own folder.
function(tallyra_help program name)
    cmake_parse_arguments(ARG "" "" "SHARED" ${ARGN})
    set(pages)
    foreach(folder ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_SHARED})
        file(GLOB folder_pages CONFIGURE_DEPENDS ${folder}/*.html)
        list(APPEND pages ${folder_pages})
    endforeach()
    set(project ${CMAKE_CURRENT_SOURCE_DIR}/${name}.qhp)
    set(gathered ${CMAKE_CURRENT_BINARY_DIR}/pages)
    set(qch ${CMAKE_BINARY_DIR}/bin/${name}.qch)
    add_custom_command(OUTPUT ${qch}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${gathered}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${gathered}
        COMMAND ${CMAKE_COMMAND} -E copy ${pages} ${project} ${gathered}
        COMMAND Qt6::qhelpgenerator ${gathered}/${name}.qhp -c -s -o ${qch}
        DEPENDS ${project} ${pages}
        COMMENT "Compiling the help of ${program}"
        VERBATIM)
    add_custom_target(${program}_help ALL DEPENDS ${qch})
    add_dependencies(${program} ${program}_help)
endfunction()
