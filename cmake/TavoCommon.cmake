# Settings that every target of the project shares: link tavo_common and nothing is set twice.
add_library(tavo_common INTERFACE)
target_compile_features(tavo_common INTERFACE cxx_std_20)
target_compile_options(tavo_common INTERFACE -Wall -Wextra)
target_compile_definitions(tavo_common INTERFACE
    QT_NO_CONTEXTLESS_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    TAVO_VERSION_TEXT="${PROJECT_VERSION}")
target_include_directories(tavo_common INTERFACE ${PROJECT_SOURCE_DIR}/src)

# A logic library: one folder of src/, linking QtCore and QtGui only (never QtWidgets).
function(tavo_add_logic_library name)
    add_library(${name} STATIC ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC tavo_common Qt6::Core Qt6::Gui)
endfunction()

# Windows of a subsystem (its forms/ folder) join the one windows library.
function(tavo_add_forms)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    target_sources(tavo_forms PRIVATE ${ARGN})
endfunction()

# Fuzzing (clang only, not part of the normal build): the whole build is instrumented with the
# address and undefined-behaviour sanitizers and libFuzzer's coverage, and fuzz/ adds the fuzz
# targets. scripts/fuzz-rtf configures such a build in build-fuzz/ and runs the RTF reader's.
option(TAVO_FUZZ "Build the libFuzzer targets of fuzz/ with sanitizers (needs clang++)" OFF)
if(TAVO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TAVO_FUZZ needs clang++ (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    target_compile_options(tavo_common INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    target_link_options(tavo_common INTERFACE -fsanitize=address,undefined)
endif()
