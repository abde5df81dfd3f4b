# The test programs built for Windows run under wine, each program as one test: a start of wine
# for every test case would take most of the run. Their output goes to a file that the emulator
# shows once the program has ended.

# Under wine the machine's own files lie on drive Z:, where the tests find the sources and the
# build.
set(wine_drive Z:)

# wine takes the user's locale from the machine's, which these build as the Linux tests build
# theirs, so that the tests do not depend on the locales this machine has made.
set(wine_locales ${CMAKE_CURRENT_BINARY_DIR}/locale)
foreach(locale de_DE es_ES)
    add_test(NAME wine_locale_${locale}
             COMMAND sh -c "mkdir -p ${wine_locales} && localedef -i ${locale} -f UTF-8 \
                            ${wine_locales}/${locale}.UTF-8")
    set_tests_properties(wine_locale_${locale} PROPERTIES FIXTURES_SETUP wine_locales)
endforeach()

# Test cases that cannot run under wine, each with the reason, as "program:Suite.Case" patterns of
# GoogleTest's filter.
set(wine_excluded
    # The printer set-up is the system's own dialog on Windows, which a test cannot drive through
    # Qt's widgets; wine has no printer either.
    "TfrmVeskInPrint_test:TfrmVeskInPrintToFile.*"
    "TfrmVeskInPrint_test:*/TfrmVeskInFailedPrint.*"
    # Under wine, the dialog's font box stays on its first family (Liberation Sans) when the
    # dialog hands it the report's Liberation Mono, which a font box alone takes there; the case
    # passes on Linux.
    "TfrmVeskInPrint_test:TfrmVeskInPrintTest.FontDialogShowsTheSelectionAndAppliesColourNameAndSizeOnly"
)

# vesk_wine_test(name GUI gui LOCK lock SESSIONS suite=VARIABLE=value,...): the program as one
# test without the cases of the list, or once per session with the cases of its suite.
function(vesk_wine_test name)
    cmake_parse_arguments(T "" "GUI;LOCK" "SESSIONS" ${ARGN})
    set(filter)
    foreach(entry IN LISTS wine_excluded)
        if(entry MATCHES "^${name}:(.*)$")
            list(APPEND filter ${CMAKE_MATCH_1})
        endif()
    endforeach()
    list(JOIN filter ":" filter)
    # Windows keeps the host's mapping in the session that all test programs share: the tests that
    # make it, and the windows that would link to it, take turns.
    set(locks ${T_LOCK})
    if(T_GUI OR name MATCHES "^(HostLink_test|vesk_host_test)$")
        list(APPEND locks ShareQuindel)
    endif()
    set(tests)
    if(NOT T_SESSIONS)
        set(arguments)
        if(filter)
            set(arguments --gtest_filter=-${filter})
        endif()
        add_test(NAME ${name} COMMAND ${name} ${arguments})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        list(APPEND tests ${name})
    endif()
    foreach(session IN LISTS T_SESSIONS)
        string(REGEX MATCH "^([^=]+)=(.+)$" ignored ${session})
        set(session_test ${name}.${CMAKE_MATCH_1})
        string(REPLACE "," ";" session_environment ${CMAKE_MATCH_2})
        list(PREPEND session_environment QT_QPA_PLATFORM=offscreen LC_ALL= LC_MESSAGES= LANGUAGE=
             LOCPATH=${wine_locales})
        add_test(NAME ${session_test} COMMAND ${name} --gtest_filter=${CMAKE_MATCH_1}.*)
        set_tests_properties(${session_test} PROPERTIES ENVIRONMENT "${session_environment}"
                             FAIL_REGULAR_EXPRESSION "Running 0 tests"
                             FIXTURES_REQUIRED wine_locales)
        list(APPEND tests ${session_test})
    endforeach()
    set_tests_properties(${tests} PROPERTIES TIMEOUT 900)
    if(locks)
        set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK "${locks}")
    endif()
endfunction()

# The regional settings come from the user's locale: the program runs under "C" and once more
# under de_DE.
function(vesk_wine_locale_tests name)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "LC_ALL=C.UTF-8;VESK_DECIMAL_SEPARATOR=.;VESK_THOUSAND_SEPARATOR=,")
    add_test(NAME ${name}_de_DE COMMAND ${name})
    set_tests_properties(${name}_de_DE PROPERTIES FIXTURES_REQUIRED wine_locales ENVIRONMENT
        "LOCPATH=${wine_locales};LC_ALL=de_DE.UTF-8;VESK_DECIMAL_SEPARATOR=,;VESK_THOUSAND_SEPARATOR=.")
endfunction()

# The zip as a user meets it: unpacked, its programs run with what it holds alone, and the round
# trip of the host link through vesk-host.exe and the unpacked vesk.exe, under the X display.
add_executable(qt_paths_probe windows/qt_paths_probe.cpp)
set_target_properties(qt_paths_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(qt_paths_probe PRIVATE Qt6::Core)
add_test(NAME zip_test
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/zip_test.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_BINARY_DIR}/${VESK_ZIP_NAME}.zip $<TARGET_FILE:qt_paths_probe>)
# Both tests that show windows on the X display take turns, so that each finds its own.
set_tests_properties(zip_test PROPERTIES TIMEOUT 300 RESOURCE_LOCK "ShareQuindel;x_display")

# The setup program as a user meets it, in a wine prefix of its own: its pages, silent installs
# that replace each other, what it installs and registers, the installed programs run through the
# association and the Start menu, and the uninstall.
add_executable(file_info_probe windows/file_info_probe.cpp)
set_target_properties(file_info_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(file_info_probe PRIVATE vesk_platform version)
add_test(NAME setup_test
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/setup_test.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_BINARY_DIR}/${VESK_SETUP_NAME} ${PROJECT_BINARY_DIR}/${VESK_ZIP_NAME}
                 $<TARGET_FILE:file_info_probe> ${PROJECT_VERSION} ${VESK_PUBLISHER}
                 ${VESK_UNINSTALLER})
set_tests_properties(setup_test PROPERTIES TIMEOUT 600 RESOURCE_LOCK x_display)
