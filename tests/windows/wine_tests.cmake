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

# vesk_wine_test(name GUI gui LOCK lock): the program as one test, without the cases of the list.
function(vesk_wine_test name)
    cmake_parse_arguments(T "" "GUI;LOCK" "" ${ARGN})
    set(filter)
    foreach(entry IN LISTS wine_excluded)
        if(entry MATCHES "^${name}:(.*)$")
            list(APPEND filter ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(arguments)
    if(filter)
        list(JOIN filter ":" filter)
        set(arguments --gtest_filter=-${filter})
    endif()
    add_test(NAME ${name} COMMAND ${name} ${arguments})
    # Windows keeps the host's mapping in the session that all test programs share: the tests that
    # make it, and the windows that would link to it, take turns.
    set(locks ${T_LOCK})
    if(T_GUI OR name MATCHES "^(HostLink_test|vesk_host_test)$")
        list(APPEND locks ShareQuindel)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
    if(locks)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${locks}")
    endif()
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
