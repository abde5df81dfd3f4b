# Makes the setup program from the program folder of the zip: run with cmake -P and
#   STAGE        the program folder that deploy.cmake made
#   SCRIPT       setup.nsi.in, configured into SCRIPT_OUT with what follows, then given to MAKENSIS
#   OUTFILE      the setup program, vesk-<version>-setup.exe
#   VERSION, VERSION_QUAD, PUBLISHER, COPYRIGHT, UNINSTALLER, ICON
# The setup program installs every file of the folder but LEEME.txt, the zip's note on unpacking,
# shows the folder's licencias/GPL-3.txt before installing, and its uninstaller removes those
# files and folders one by one.

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(REMOVE_ITEM files LEEME.txt)
list(SORT files)
set(LICENSE ${STAGE}/licencias/GPL-3.txt)
if(NOT EXISTS ${LICENSE})
    message(FATAL_ERROR "${STAGE} holds no licencias/GPL-3.txt")
endif()

# Sorted, the files of one folder come together: each folder is entered once.
set(INSTALL_FILES)
set(REMOVE_FILES)
set(folders)
set(bytes 0)
set(entered "/")
foreach(file ${files})
    get_filename_component(folder "${file}" DIRECTORY)
    if(NOT folder STREQUAL entered)
        set(entered "${folder}")
        string(REPLACE "/" "\\" windows_folder "\\${folder}")
        if(folder STREQUAL "")
            set(windows_folder "")
        endif()
        string(APPEND INSTALL_FILES "    SetOutPath \"$INSTDIR${windows_folder}\"\n")
        while(NOT folder STREQUAL "")
            list(APPEND folders "${folder}")
            get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
    endif()
    string(APPEND INSTALL_FILES "    File \"${STAGE}/${file}\"\n")
    string(REPLACE "/" "\\" windows_file "${file}")
    string(APPEND REMOVE_FILES "    Delete \"$INSTDIR\\${windows_file}\"\n")
    file(SIZE "${STAGE}/${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
# A folder goes after the folders inside it, and only when it is empty.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND REMOVE_FILES "    RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
math(EXPR INSTALLED_SIZE "(${bytes} + 1023) / 1024")

configure_file(${SCRIPT} ${SCRIPT_OUT} @ONLY)
file(REMOVE ${OUTFILE})
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${SCRIPT_OUT} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "makensis could not make ${OUTFILE}")
endif()
