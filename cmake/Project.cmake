# Helpers every folder uses, so that warnings, precompiled headers and tests are set up alike.

# Qt's headers dominate compile time on a small machine, and a precompiled copy of them takes
# hundreds of megabytes: they are precompiled twice in all, once as position-independent code for
# the static libraries and once as position-independent executables, and every target reuses one.
set(TALLYRA_PCH_HEADERS <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
# The holders define only what every target defines (Qt Core's macros): a target may define
# more, never less, for the compiler to accept the precompiled headers.
function(tallyra_pch_holder holder)
    target_link_libraries(${holder} PRIVATE Qt6::Core)
    target_include_directories(${holder} SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(${holder} PRIVATE ${TALLYRA_PCH_HEADERS})
endfunction()
add_library(tallyra_pch_library STATIC ${CMAKE_CURRENT_LIST_DIR}/pch/LibraryHeaders.cpp)
tallyra_pch_holder(tallyra_pch_library)
add_executable(tallyra_pch_executable ${CMAKE_CURRENT_LIST_DIR}/pch/ExecutableHeaders.cpp)
tallyra_pch_holder(tallyra_pch_executable)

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
