# Makes the program folder of the Windows build and its zip: run with cmake -P and
#   STAGE       the folder to make, named vesk-<version>-win64
#   PROGRAMS    vesk.exe and vesk-calc.exe
#   MODULES     the modules that vesk.exe loads from "modules" beside it (the chart), if any
#   NAMES_FILE  the names file, copied beside each program under its name
#   QT_PREFIX   the Qt prefix, whose plugins go beside the programs
#   DLL_FOLDERS where the DLLs that the programs and plugins load are found
#   LOADED      the DLLs that the programs load by name at run time (libxlsxwriter)
#   TRANSLATION Qt's Spanish translation
#   FONTS       the fonts of the window
#   LEEME       the text LEEME.txt
#   NOTICES     license notices, as pairs of a name in "licencias" and a file
#   OBJDUMP     the objdump of the mingw-w64 binutils
#   STRIP       their strip
# Lists come with "|" between their items.

cmake_minimum_required(VERSION 3.25)

foreach(list PROGRAMS MODULES DLL_FOLDERS FONTS NOTICES)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
get_filename_component(stage_name ${STAGE} NAME)
get_filename_component(stage_parent ${STAGE} DIRECTORY)

foreach(program ${PROGRAMS})
    file(COPY ${program} DESTINATION ${STAGE})
    get_filename_component(base ${program} NAME_WE)
    configure_file(${NAMES_FILE} ${STAGE}/${base}.ini COPYONLY)
endforeach()
set(staged_modules)
foreach(module ${MODULES})
    file(COPY ${module} DESTINATION ${STAGE}/modules)
    get_filename_component(name ${module} NAME)
    list(APPEND staged_modules ${STAGE}/modules/${name})
endforeach()

# Plugins beside the programs, where Qt looks first; the Windows style is Qt's default there.
file(COPY ${QT_PREFIX}/plugins/platforms/qwindows.dll DESTINATION ${STAGE}/platforms)
file(COPY ${QT_PREFIX}/plugins/styles/qwindowsvistastyle.dll DESTINATION ${STAGE}/styles)

# Every DLL that the programs, the modules, the plugins and the loaded DLLs import, walked through
# objdump's list of imports and found in DLL_FOLDERS by name without regard to case, as Windows finds
# them; the ones found nowhere there are the system's.
set(available)
foreach(folder ${DLL_FOLDERS})
    file(GLOB dlls ${folder}/*.dll)
    list(APPEND available ${dlls})
endforeach()
set(pending ${PROGRAMS} ${staged_modules} ${STAGE}/platforms/qwindows.dll
    ${STAGE}/styles/qwindowsvistastyle.dll ${LOADED})
set(seen)
while(pending)
    list(POP_FRONT pending binary)
    execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Cannot read the imports of ${binary}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    foreach(import ${imports})
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" name)
        if(name IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${name})
        foreach(dll ${available})
            get_filename_component(candidate ${dll} NAME)
            string(TOLOWER "${candidate}" candidate)
            if(candidate STREQUAL name)
                file(COPY ${dll} DESTINATION ${STAGE})
                list(APPEND pending ${dll})
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
file(COPY ${LOADED} DESTINATION ${STAGE})

# The compiler's runtime comes with its symbols for debugging, which a user has no use for.
file(GLOB_RECURSE binaries ${STAGE}/*.dll ${STAGE}/*.exe)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "Cannot strip the programs and DLLs")
endif()

# Qt finds its translations and plugins relative to the program's folder.
file(WRITE ${STAGE}/qt.conf "[Paths]\r\nPrefix = .\r\n")
file(COPY ${TRANSLATION} DESTINATION ${STAGE}/translations)
file(COPY ${FONTS} DESTINATION ${STAGE}/fonts)

# Texts for Windows end their lines in CR LF.
file(READ ${LEEME} text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${STAGE}/LEEME.txt "${text}")

set(notices ${NOTICES})
while(notices)
    list(POP_FRONT notices name file)
    file(READ ${file} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${STAGE}/licencias/${name}.txt "${text}")
endwhile()

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${stage_name}
                WORKING_DIRECTORY ${stage_parent} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "Cannot make ${ZIP}")
endif()
