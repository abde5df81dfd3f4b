# make package: the installed layout under /usr as a Debian package, build/vesk_<version>_amd64.deb.

# libxlsxwriter and libzip are opened at the first workbook saved or read, not linked, so
# shlibdeps does not see them: the dependency on each comes from the shlibs entry of the library
# the build found, as shlibdeps would read it.
function(opened_library_package library variable)
    file(REAL_PATH ${library} library_file)
    execute_process(COMMAND dpkg-query --search ${library_file} OUTPUT_VARIABLE owner
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT owner MATCHES "^([^:]+)")
        message(FATAL_ERROR "No Debian package holds ${library_file}")
    endif()
    set(package ${CMAKE_MATCH_1})
    execute_process(COMMAND dpkg-query --control-show ${package} shlibs OUTPUT_VARIABLE shlibs
                    ERROR_QUIET)
    if(shlibs MATCHES "^[^ ]+ [^ ]+ ([^\n]+)")
        set(package ${CMAKE_MATCH_1})
    endif()
    set(${variable} ${package} PARENT_SCOPE)
endfunction()
opened_library_package(${XLSXWRITER_LIBRARY} xlsxwriter_package)
opened_library_package(${LIBZIP_LIBRARY} libzip_package)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "The Vesk developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dry-matter intake and nutrient limits for a dairy ration")
# Lines under 80 characters, as package managers show them.
set(CPACK_PACKAGE_DESCRIPTION "Vesk estimates the maximum dry-matter intake of one dairy animal
(lactating cow, dry cow or heifer) and, for the dry matter offered, the
minimum and maximum concentrations of crude protein, net energy of
lactation, neutral detergent fibre, calcium, phosphorus, magnesium and
potassium in its ration. Animals are kept as model files. The window and
the command line vesk-calc are in Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The project's address, under its own domain as the metainfo's id; the changelog signs with it.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vesk developers <vesk@rumiva.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the linked libraries: the libraries opened at run time, the fonts the window's fixed
# layout is measured in, and Qt's translations of its own dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${xlsxwriter_package}, ${libzip_package}, fonts-liberation2, qt6-translations-l10n")
# The spreadsheet export hands its workbook to xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
