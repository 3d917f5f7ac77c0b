# One helper to add a library, one to add a test suite, one for a benchmark and one for a
# fuzz target, so that every target gets the same warnings and sanitizer flags.

set(LUMERA_WARNINGS -Wall -Wextra)

if(LUMERA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(LUMERA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# lumera_add_library(name SOURCES ... [PUBLIC_LINKS ...] [PRIVATE_LINKS ...])
function(lumera_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${LUMERA_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
endfunction()

# lumera_add_test(name [OWN_MAIN] SOURCES ... LINKS ... [ENVIRONMENT ...]): one GoogleTest
# executable, registered with CTest. OWN_MAIN when the suite brings its own main().
function(lumera_add_test name)
    cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LINKS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${LUMERA_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
    if(NOT ARG_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    target_compile_definitions(${name} PRIVATE
        LUMERA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
endfunction()

# lumera_add_bench(name [OWN_MAIN] SOURCES ... LINKS ...): without OWN_MAIN the benchmark runs
# inside the base services (bench/BenchMain.cpp).
function(lumera_add_bench name)
    cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${LUMERA_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
    if(NOT ARG_OWN_MAIN)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/BenchMain.cpp)
        target_link_libraries(${name} PRIVATE core resources)
    endif()
endfunction()

# lumera_add_fuzzer(name SOURCES ... LINKS ...)
function(lumera_add_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${LUMERA_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
