# Helpers every folder uses, so that warnings, precompiled headers and tests are set up alike.

# Qt's headers dominate compile time on a small machine: every target precompiles them.
function(tallyra_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
endfunction()

function(tallyra_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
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

# One GoogleTest executable per folder, registered with CTest test by test.
function(tallyra_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tallyra_test_main ${ARG_LIBS})
    tallyra_warnings(${name})
    tallyra_precompiled_headers(${name})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES)
endfunction()

include(GoogleTest)
