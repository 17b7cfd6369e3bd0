# The program folder: the executable with the contents of data/ beside it, so that the built
# program runs in place. Each data file is copied only when it changed, so files that the program
# wrote into the folder (settings, training record) stay as they are.
set(TAVO_PROGRAM_DIR ${PROJECT_BINARY_DIR}/program)
set(TAVO_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

file(GLOB_RECURSE tavo_data_files CONFIGURE_DEPENDS LIST_DIRECTORIES false
     RELATIVE ${TAVO_DATA_DIR} ${TAVO_DATA_DIR}/*)
set(tavo_program_files)
foreach(relative IN LISTS tavo_data_files)
    set(target_file "${TAVO_PROGRAM_DIR}/${relative}")
    add_custom_command(OUTPUT "${target_file}"
        COMMAND ${CMAKE_COMMAND} -E copy "${TAVO_DATA_DIR}/${relative}" "${target_file}"
        DEPENDS "${TAVO_DATA_DIR}/${relative}"
        COMMENT "Program folder: ${relative}"
        VERBATIM)
    list(APPEND tavo_program_files "${target_file}")
endforeach()
add_custom_target(tavo_program_folder ALL DEPENDS ${tavo_program_files})
# Folders the program writes into at run time; empty folders are not kept in git.
file(MAKE_DIRECTORY ${TAVO_PROGRAM_DIR}/Score ${TAVO_PROGRAM_DIR}/temp)

# cmake --install lays out the same folder as <prefix>/lib/tavo, with <prefix>/bin/tavo linking
# to its executable.
include(GNUInstallDirs)
set(TAVO_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tavo)
install(DIRECTORY ${TAVO_DATA_DIR}/ DESTINATION ${TAVO_INSTALL_DIR})
install(DIRECTORY DESTINATION ${TAVO_INSTALL_DIR}/Score)
install(DIRECTORY DESTINATION ${TAVO_INSTALL_DIR}/temp)
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${TAVO_INSTALL_DIR}/tavo
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tavo\" SYMBOLIC)")
