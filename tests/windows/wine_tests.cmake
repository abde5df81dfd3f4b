# The test programs built for Windows run under wine, each program as one test: a start of wine
# for every test case would take most of the run. Their output goes to a file that the emulator
# shows once the program has ended.

# Test cases that cannot run under wine, each with the reason, as "program:Suite.Case" patterns of
# GoogleTest's filter.
set(wine_excluded
    # The printer set-up is the system's own dialog on Windows, which a test cannot drive through
    # Qt's widgets; wine has no printer either.
    "TfrmVeskInPrint_test:TfrmVeskInPrintToFile.*"
    # Qt's font box under wine stays on the first family (Liberation Sans) when given the report's
    # Liberation Mono in this dialog, though it takes it alone; the case passes on Linux.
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
    set(properties TIMEOUT 900)
    if(locks)
        list(APPEND properties RESOURCE_LOCK "${locks}")
    endif()
    if(NOT T_SESSIONS)
        set(arguments)
        if(filter)
            set(arguments --gtest_filter=-${filter})
        endif()
        add_test(NAME ${name} COMMAND ${name} ${arguments})
        set_tests_properties(${name} PROPERTIES ${properties}
                             ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    foreach(session IN LISTS T_SESSIONS)
        string(REGEX MATCH "^([^=]+)=(.+)$" ignored ${session})
        set(session_test ${name}.${CMAKE_MATCH_1})
        string(REPLACE "," ";" session_environment ${CMAKE_MATCH_2})
        list(PREPEND session_environment QT_QPA_PLATFORM=offscreen LC_ALL= LC_MESSAGES= LANGUAGE=)
        add_test(NAME ${session_test} COMMAND ${name} --gtest_filter=${CMAKE_MATCH_1}.*)
        set_tests_properties(${session_test} PROPERTIES ${properties}
            ENVIRONMENT "${session_environment}" FAIL_REGULAR_EXPRESSION "Running 0 tests")
    endforeach()
endfunction()

# The regional settings come from the user's locale, which wine takes from the machine's: the
# program runs under "C" and once more under de_DE, built with localedef as the Linux tests build
# their locales.
function(vesk_wine_locale_tests name)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "LC_ALL=C.UTF-8;VESK_DECIMAL_SEPARATOR=.;VESK_THOUSAND_SEPARATOR=,")
    set(locales ${CMAKE_CURRENT_BINARY_DIR}/locale)
    add_test(NAME ${name}_de_DE_locale
             COMMAND sh -c "mkdir -p ${locales} && localedef -i de_DE -f UTF-8 ${locales}/de_DE.UTF-8")
    set_tests_properties(${name}_de_DE_locale PROPERTIES FIXTURES_SETUP de_DE_locale)
    add_test(NAME ${name}_de_DE COMMAND ${name})
    set_tests_properties(${name}_de_DE PROPERTIES FIXTURES_REQUIRED de_DE_locale ENVIRONMENT
        "LOCPATH=${locales};LC_ALL=de_DE.UTF-8;VESK_DECIMAL_SEPARATOR=,;VESK_THOUSAND_SEPARATOR=.")
endfunction()
