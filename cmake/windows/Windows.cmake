# The Windows build: vesk.exe is a window program without a console, the programs of the build
# folder and of its tests find the libraries they load at run time beside them, and the target
# "zip" makes vesk-<version>-win64.zip, a folder that runs where it is unpacked.

set_target_properties(vesk PROPERTIES WIN32_EXECUTABLE ON)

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
configure_file(${CMAKE_CURRENT_LIST_DIR}/LEEME.txt.in ${CMAKE_BINARY_DIR}/LEEME.txt @ONLY)
set(fonts)
foreach(font LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic
             LiberationSans-BoldItalic LiberationMono-Regular LiberationMono-Bold
             LiberationMono-Italic LiberationMono-BoldItalic)
    find_file(VESK_FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype/liberation2
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND fonts ${VESK_FONT_${font}})
endforeach()
# The notices of Vesk and of what it carries, from the distribution's packages of their sources.
set(notices Vesk ${PROJECT_SOURCE_DIR}/resources/copyright GPL-3 /usr/share/common-licenses/GPL-3)
foreach(package libqt6core6 libxlsxwriter4 libzip4 libexpat1 zlib1g fonts-liberation2
                gcc-mingw-w64-base mingw-w64-common)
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
add_custom_target(zip
    COMMAND ${CMAKE_COMMAND}
            -DSTAGE=${CMAKE_BINARY_DIR}/${VESK_ZIP_NAME}
            -DZIP=${CMAKE_BINARY_DIR}/${VESK_ZIP_NAME}.zip
            "-DPROGRAMS=$<TARGET_FILE:vesk>|$<TARGET_FILE:vesk-calc>"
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
    DEPENDS vesk vesk-calc
    COMMENT "Writing ${VESK_ZIP_NAME}.zip"
    VERBATIM)
