# Helpers shared by every component's CMakeLists.txt.

# sentrel_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>]
#                  [ENVIRONMENT <VAR=value...>] [TIMEOUT <s>])
# Builds a Qt Test executable and registers it with CTest. Every test gets a private
# home (SENTREL_ROOT relocates every path of the utilities layer) and runs on the
# offscreen platform, unless it carries the "x11" label: those run on the X server that
# scripts/test starts with xvfb-run.
function(sentrel_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    # Tests that care start by emptying their home (QDir(qgetenv("SENTREL_ROOT")).removeRecursively()).
    # Started straight from a shell, a test program takes the same home and source folder
    # as under CTest (tests/TestHomeGuard.cpp), never the working folder.
    set(root ${CMAKE_BINARY_DIR}/test-homes/${name})
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/TestHomeGuard.cpp)
    target_compile_definitions(${name} PRIVATE
        SENTREL_TEST_DEFAULT_ROOT="${root}"
        SENTREL_TEST_DEFAULT_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    sentrel_add_test_run(${name} ${name} LABELS ${T_LABELS} ENVIRONMENT ${T_ENVIRONMENT}
        TIMEOUT ${T_TIMEOUT})
endfunction()

# sentrel_add_test_run(<test> <run name> [ARGUMENTS <arguments...>] [LABELS <labels...>]
#                      [ENVIRONMENT <VAR=value...>] [TIMEOUT <s>])
# Registers a run of the test program <test> (made by sentrel_add_test in the same folder)
# under the name <run name>, with the arguments (e.g. the test functions to run), in a
# private home of the run's own and on the platform that its labels choose, as
# sentrel_add_test registers the program's own run.
function(sentrel_add_test_run test name)
    cmake_parse_arguments(T "" "TIMEOUT" "ARGUMENTS;LABELS;ENVIRONMENT" ${ARGN})
    add_test(NAME ${name} COMMAND ${test} ${T_ARGUMENTS})
    set(env "SENTREL_ROOT=${CMAKE_BINARY_DIR}/test-homes/${name}"
            "SENTREL_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}"
            "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    if("x11" IN_LIST T_LABELS)
        list(APPEND env "QT_QPA_PLATFORM=xcb")
    else()
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    list(APPEND env ${T_ENVIRONMENT})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()

# Adds every direct subfolder of the current source folder that has a CMakeLists.txt.
function(sentrel_add_subfolders)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
           AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# sentrel_add_fuzz_check(TEST <test name> FUZZER <fuzz target name> SOURCES <check files...>
#                        LIBS <targets...> [COVERED <sources...>] [FUZZ_LIBS <targets...>])
# A reader of outside input checked on arbitrary bytes. The check sources define
# checkFuzzInput() (tests/FuzzCheck.h). The test replays the seed corpus in the
# folder's corpus/ against the check, linked with LIBS. With SENTREL_BUILD_FUZZ=ON (clang)
# the libFuzzer target is built too: the check, the COVERED sources of the reader
# compiled into it so that they carry coverage, and FUZZ_LIBS for the rest. Run it as
#   build-fuzz/bin/<fuzz target> <new-corpus-dir> <source folder>/corpus
function(sentrel_add_fuzz_check)
    cmake_parse_arguments(F "" "TEST;FUZZER" "SOURCES;LIBS;COVERED;FUZZ_LIBS" ${ARGN})
    sentrel_add_test(${F_TEST} SOURCES ${PROJECT_SOURCE_DIR}/tests/FuzzCorpusReplay.cpp
        ${F_SOURCES} LIBS ${F_LIBS})
    target_include_directories(${F_TEST} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(SENTREL_BUILD_FUZZ)
        add_executable(${F_FUZZER} ${PROJECT_SOURCE_DIR}/tests/FuzzEntry.cpp ${F_SOURCES}
            ${F_COVERED})
        target_include_directories(${F_FUZZER} PRIVATE ${PROJECT_SOURCE_DIR}/tests
            ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR})
        target_compile_options(${F_FUZZER} PRIVATE -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined)
        target_link_options(${F_FUZZER} PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_libraries(${F_FUZZER} PRIVATE ${F_FUZZ_LIBS})
    endif()
endfunction()

# sentrel_add_translations(<target> <folder> [SOURCES <extra files...>])
# Compiles the Qt Linguist catalogs <folder>/*.ts ("<name>_<locale>.ts") into <target>,
# embedded under ":/translations/", and registers them with the catalog check
# (tests/translations): that test runs lupdate over the target's sources (and the extra
# SOURCES, e.g. QML files that are not target sources) into copies of the catalogs and
# fails on any unfinished entry, on a missing language and on a catalog in the tree that
# no call of this function registers. Adding a catalog is this one line; nothing else.
# Refresh the catalogs after changing texts with
#   cmake --build <build> --target update_translations
function(sentrel_add_translations target folder)
    cmake_parse_arguments(TR "" "" "SOURCES" ${ARGN})
    get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(GLOB ts_files CONFIGURE_DEPENDS ${folder}/*.ts)
    list(SORT ts_files)
    if(NOT ts_files)
        message(FATAL_ERROR "sentrel_add_translations(${target}): no catalogs in ${folder}")
    endif()
    set(extra "")
    foreach(source IN LISTS TR_SOURCES)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND extra "${source}")
    endforeach()
    if(extra)
        qt_add_translations(${target} TS_FILES ${ts_files} RESOURCE_PREFIX "/translations"
            SOURCES $<TARGET_PROPERTY:${target},SOURCES> ${extra})
    else()
        qt_add_translations(${target} TS_FILES ${ts_files} RESOURCE_PREFIX "/translations")
    endif()
    # What the check needs to run lupdate as the update target does: the sources (relative
    # ones are relative to the target's folder), the include folders, the catalogs.
    set(description "${CMAKE_BINARY_DIR}/translation-catalogs/${target}.cmake")
    file(GENERATE OUTPUT "${description}" CONTENT
"set(catalog_target \"${target}\")
set(catalog_source_dir \"${CMAKE_CURRENT_SOURCE_DIR}\")
set(catalog_sources \"$<TARGET_PROPERTY:${target},SOURCES>;${extra}\")
set(catalog_include_paths \"$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>\")
set(catalog_translations \"${ts_files}\")
")
    set_property(GLOBAL APPEND PROPERTY SENTREL_TRANSLATION_CATALOGS "${description}")
endfunction()
