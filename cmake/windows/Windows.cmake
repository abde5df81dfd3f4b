# The Windows build: vesk.exe is a window program without a console, both programs carry their
# icon and version, the programs of the build folder and of its tests find the libraries
# they load at run time beside them, the target "zip" makes vesk-<version>-win64.zip, a folder that
# runs where it is unpacked, and the target "setup" the setup program vesk-<version>-setup.exe.

set_target_properties(vesk PROPERTIES WIN32_EXECUTABLE ON)

# The programs' resources, compiled by windres: Vesk's icon and the version that Explorer shows in
# a file's properties, for vesk.exe also the icon of its model files and its manifest. The version
# has the four numbers of Windows; the publisher and the year come from the copyright file.
set(VESK_VERSION_QUAD)
foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        list(APPEND VESK_VERSION_QUAD 0)
    else()
        list(APPEND VESK_VERSION_QUAD ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN VESK_VERSION_QUAD "," VESK_VERSION_COMMAS)
list(JOIN VESK_VERSION_QUAD "." VESK_VERSION_QUAD)
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/copyright copyright REGEX "^Copyright: " LIMIT_COUNT 1)
if(NOT copyright MATCHES "^Copyright: ([0-9]+) (.+)$")
    message(FATAL_ERROR "resources/copyright names no year and publisher: \"${copyright}\"")
endif()
set(VESK_PUBLISHER ${CMAKE_MATCH_2})
set(VESK_COPYRIGHT "© ${CMAKE_MATCH_1} ${VESK_PUBLISHER}. Software libre bajo la licencia GPL-3.0-or-later.")
set(VESK_WINDOWS_RESOURCES ${PROJECT_SOURCE_DIR}/resources/windows)
configure_file(${VESK_WINDOWS_RESOURCES}/vesk.manifest.in ${CMAKE_BINARY_DIR}/resources/vesk.manifest
               @ONLY)

# vesk_windows_resources(target description [file type ID]...): the program's resources with
# further resource files.
function(vesk_windows_resources target description)
    set(VESK_PROGRAM ${target})
    set(VESK_FILE_DESCRIPTION ${description})
    set(VESK_ICON ${VESK_WINDOWS_RESOURCES}/vesk.ico)
    set(VESK_MORE_RESOURCES)
    set(files ${VESK_ICON})
    set(more ${ARGN})
    while(more)
        list(POP_FRONT more file type id)
        string(APPEND VESK_MORE_RESOURCES "${id} ${type} \"${file}\"\n")
        list(APPEND files ${file})
    endwhile()
    set(rc ${CMAKE_BINARY_DIR}/resources/${target}.rc)
    configure_file(${VESK_WINDOWS_RESOURCES}/program.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
                                OBJECT_DEPENDS "${files}")
endfunction()
vesk_windows_resources(vesk "Vesk"
    ${VESK_WINDOWS_RESOURCES}/vesk-model.ico ICON 2
    ${CMAKE_BINARY_DIR}/resources/vesk.manifest RT_MANIFEST CREATEPROCESS_MANIFEST_RESOURCE_ID)
vesk_windows_resources(vesk-calc "Vesk en la línea de órdenes")

# The DLLs of the libraries built for Windows lie in bin beside the lib of their import libraries.
get_filename_component(VESK_WINDOWS_LIBRARIES ${XLSXWRITER_LIBRARY} DIRECTORY)
get_filename_component(VESK_WINDOWS_DLLS ${VESK_WINDOWS_LIBRARIES}/../bin ABSOLUTE)
execute_process(COMMAND ${CMAKE_DLLTOOL} --identify ${XLSXWRITER_LIBRARY}
                OUTPUT_VARIABLE xlsxwriter_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
set(VESK_XLSXWRITER_DLL ${VESK_WINDOWS_DLLS}/${xlsxwriter_dll})

# libxlsxwriter is loaded from the program's own folder only.
add_custom_target(xlsxwriter_dll ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VESK_XLSXWRITER_DLL} ${CMAKE_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VESK_XLSXWRITER_DLL} ${CMAKE_BINARY_DIR}/tests
    VERBATIM)

# The tests run under wine: the emulator of every test program.
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_dlls ${qt_core} DIRECTORY)
set(VESK_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE ${file})
        message(FATAL_ERROR "The compiler has no ${dll}")
    endif()
    get_filename_component(file ${file} REALPATH)
    list(APPEND VESK_RUNTIME_DLLS ${file})
endforeach()
set(wine_path)
foreach(file ${qt_core} ${VESK_RUNTIME_DLLS} ${VESK_XLSXWRITER_DLL})
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" folder "Z:${folder}")
    list(APPEND wine_path ${folder})
endforeach()
list(REMOVE_DUPLICATES wine_path)
list(JOIN wine_path ";" VESK_WINE_PATH)
set(VESK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# Qt's own texts in Spanish, from the distribution's translations of the same Qt. The programs of
# the build folder and of its tests find them as the unpacked zip's do, through a qt.conf beside
# them, which names the Qt prefix for the rest.
find_file(VESK_QT_SPANISH qtbase_es.qm PATHS ${QT_HOST_PATH}/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${VESK_QT_SPANISH} DESTINATION ${CMAKE_BINARY_DIR}/translations)
get_filename_component(qt_prefix ${qt_dlls}/.. ABSOLUTE)
foreach(folder ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/tests)
    file(WRITE ${folder}/qt.conf
         "[Paths]\nPrefix = Z:${qt_prefix}\nTranslations = Z:${CMAKE_BINARY_DIR}/translations\n")
endforeach()

# The zip of the program folder: make windows builds it. Lists go to the script with "|" between
# their items.
set(VESK_ZIP_NAME vesk-${PROJECT_VERSION}-win64)
if(TARGET vesk_chart)
    set(VESK_LEEME_CHART "")
    set(VESK_LEEME_MODULES "  modules        el gráfico de la página «Gráfico», con Qt Charts y Qt SVG\n")
else()
    set(VESK_LEEME_CHART "Esta versión para Windows no tiene la página del gráfico.\n\n")
    set(VESK_LEEME_MODULES "")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/LEEME.txt.in ${CMAKE_BINARY_DIR}/LEEME.txt @ONLY)
set(fonts)
foreach(font LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic
             LiberationSans-BoldItalic LiberationMono-Regular LiberationMono-Bold
             LiberationMono-Italic LiberationMono-BoldItalic)
    find_file(VESK_FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype/liberation2
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND fonts ${VESK_FONT_${font}})
endforeach()
# The programs of the build folder and of its tests draw their texts in the window's fonts too,
# which Windows lacks: the offscreen platform finds no others under wine.
foreach(folder ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/tests)
    file(COPY ${fonts} DESTINATION ${folder}/fonts)
endforeach()
# The notices of Vesk and of what it carries, from the distribution's packages of their sources.
set(notices Vesk ${PROJECT_SOURCE_DIR}/resources/copyright GPL-3 /usr/share/common-licenses/GPL-3)
set(notice_packages libqt6core6 libxlsxwriter4 libzip4 libexpat1 zlib1g fonts-liberation2
                    gcc-mingw-w64-base mingw-w64-common)
# The chart module brings Qt Charts (GPL-3) and Qt SVG.
set(modules)
set(deployed vesk vesk-calc)
if(TARGET vesk_chart)
    list(APPEND notice_packages libqt6charts6 libqt6svg6)
    set(modules $<TARGET_FILE:vesk_chart>)
    list(APPEND deployed vesk_chart)
endif()
foreach(package ${notice_packages})
    list(APPEND notices ${package} /usr/share/doc/${package}/copyright)
endforeach()
list(JOIN notices "|" notices)
list(JOIN fonts "|" fonts)
set(dll_folders ${qt_dlls} ${VESK_WINDOWS_DLLS})
foreach(file ${VESK_RUNTIME_DLLS})
    get_filename_component(folder ${file} DIRECTORY)
    list(APPEND dll_folders ${folder})
endforeach()
list(JOIN dll_folders "|" dll_folders)
find_program(VESK_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_program(VESK_STRIP x86_64-w64-mingw32-strip REQUIRED)
# Made again only when a program or what describes the folder changes, so that make windows-test
# after make windows finds it made.
set(VESK_ZIP ${CMAKE_BINARY_DIR}/${VESK_ZIP_NAME}.zip)
add_custom_command(OUTPUT ${VESK_ZIP}
    COMMAND ${CMAKE_COMMAND}
            -DSTAGE=${CMAKE_BINARY_DIR}/${VESK_ZIP_NAME}
            -DZIP=${VESK_ZIP}
            "-DPROGRAMS=$<TARGET_FILE:vesk>|$<TARGET_FILE:vesk-calc>"
            "-DMODULES=${modules}"
            -DNAMES_FILE=${PROJECT_SOURCE_DIR}/resources/vesk.ini
            -DQT_PREFIX=${qt_prefix}
            "-DDLL_FOLDERS=${dll_folders}"
            -DLOADED=${VESK_XLSXWRITER_DLL}
            -DTRANSLATION=${VESK_QT_SPANISH}
            "-DFONTS=${fonts}"
            -DLEEME=${CMAKE_BINARY_DIR}/LEEME.txt
            "-DNOTICES=${notices}"
            -DOBJDUMP=${VESK_OBJDUMP}
            -DSTRIP=${VESK_STRIP}
            -P ${CMAKE_CURRENT_LIST_DIR}/deploy.cmake
    DEPENDS ${deployed} ${CMAKE_CURRENT_LIST_DIR}/deploy.cmake ${CMAKE_BINARY_DIR}/LEEME.txt
            ${PROJECT_SOURCE_DIR}/resources/vesk.ini
    COMMENT "Writing ${VESK_ZIP_NAME}.zip"
    VERBATIM)
add_custom_target(zip DEPENDS ${VESK_ZIP})

# The setup program vesk-<version>-setup.exe, made by NSIS from the zip's program folder: make
# windows builds it after the zip, and again only when the zip or its own files change.
find_program(VESK_MAKENSIS makensis REQUIRED)
set(VESK_SETUP_NAME vesk-${PROJECT_VERSION}-setup.exe)
set(VESK_SETUP ${CMAKE_BINARY_DIR}/${VESK_SETUP_NAME})
add_custom_command(OUTPUT ${VESK_SETUP}
    COMMAND ${CMAKE_COMMAND}
            -DSTAGE=${CMAKE_BINARY_DIR}/${VESK_ZIP_NAME}
            -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/setup.nsi.in
            -DSCRIPT_OUT=${CMAKE_BINARY_DIR}/setup.nsi
            -DMAKENSIS=${VESK_MAKENSIS}
            -DOUTFILE=${VESK_SETUP}
            -DVERSION=${PROJECT_VERSION}
            -DVERSION_QUAD=${VESK_VERSION_QUAD}
            "-DPUBLISHER=${VESK_PUBLISHER}"
            "-DCOPYRIGHT=${VESK_COPYRIGHT}"
            -DUNINSTALLER=${VESK_UNINSTALLER}
            -DICON=${VESK_WINDOWS_RESOURCES}/vesk.ico
            -P ${CMAKE_CURRENT_LIST_DIR}/setup.cmake
    DEPENDS ${VESK_ZIP} ${CMAKE_CURRENT_LIST_DIR}/setup.nsi.in ${CMAKE_CURRENT_LIST_DIR}/setup.cmake
            ${VESK_WINDOWS_RESOURCES}/vesk.ico
    COMMENT "Writing ${VESK_SETUP_NAME}"
    VERBATIM)
add_custom_target(setup DEPENDS ${VESK_SETUP})
