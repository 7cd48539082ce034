# The catalog check, run by CTest in script mode:
#   cmake -DLUPDATE=<lupdate> -DCATALOGS=<list file> -DSOURCE_DIR=<tree> -DBINARY_DIR=<build>
#         -DWORK_DIR=<scratch folder> -P CheckCatalogs.cmake
# Optional: -DIGNORE_DIRS=<folders> whose catalogs are no one's (the check's own fixture).
# CATALOGS names a file that sets catalog_descriptions to the description files written by
# sentrel_add_translations (cmake/SentrelHelpers.cmake). For every described target, lupdate
# runs over the target's sources into copies of its catalogs under WORK_DIR; the source tree
# is never written. The check fails when
#   - a copy then holds an unfinished entry (a text without translation, a new tr() text
#     missing from the catalog, or a changed source text),
#   - a target lacks a catalog of an offered language (ar, de, fr, it),
#   - a catalog (*.ts) in the tree belongs to no registered target.

cmake_minimum_required(VERSION 3.22)

foreach(var LUPDATE CATALOGS SOURCE_DIR BINARY_DIR WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckCatalogs.cmake: ${var} is not set")
    endif()
endforeach()

set(required_languages ar de fr it)
set(source_suffixes cpp h qml js ui)
set(report_limit 40)

include("${CATALOGS}")
if(NOT catalog_descriptions)
    message(FATAL_ERROR "no catalog is registered")
endif()

# A private scratch folder per run, so that parallel runs never share files.
string(RANDOM LENGTH 12 run_id)
set(run_dir "${WORK_DIR}/run-${run_id}")
file(REMOVE_RECURSE "${run_dir}")
file(MAKE_DIRECTORY "${run_dir}")

function(json_array out)
    set(quoted "")
    foreach(entry IN LISTS ARGN)
        string(REPLACE "\\" "\\\\" entry "${entry}")
        string(REPLACE "\"" "\\\"" entry "${entry}")
        list(APPEND quoted "\"${entry}\"")
    endforeach()
    list(JOIN quoted ", " joined)
    set(${out} "[ ${joined} ]" PARENT_SCOPE)
endfunction()

# Appends "<context> | <source>" for every unfinished entry of a catalog to the variable.
function(unfinished_entries catalog out)
    file(STRINGS "${catalog}" lines ENCODING UTF-8)
    set(found "")
    set(context "")
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<name>(.*)</name>")
            set(context "${CMAKE_MATCH_1}")
        elseif(line MATCHES "<source>(.*)")
            set(source "${CMAKE_MATCH_1}")
            string(REGEX REPLACE "</source>.*" "" source "${source}")
        elseif(line MATCHES "type=\"unfinished\"")
            list(APPEND found "${context} | ${source}")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(failures "")
set(registered "")

foreach(description IN LISTS catalog_descriptions)
    if(NOT EXISTS "${description}")
        list(APPEND failures "missing description ${description}: reconfigure the build")
        continue()
    endif()
    unset(catalog_target)
    include("${description}")
    set(target_dir "${run_dir}/${catalog_target}")
    file(MAKE_DIRECTORY "${target_dir}")

    # Sources as lupdate's own update target sees them.
    set(sources "")
    foreach(source IN LISTS catalog_sources)
        if(source STREQUAL "")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${catalog_source_dir}/${source}")
        endif()
        get_filename_component(suffix "${source}" LAST_EXT)
        string(REPLACE "." "" suffix "${suffix}")
        if(EXISTS "${source}" AND suffix IN_LIST source_suffixes)
            list(APPEND sources "${source}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES sources)

    set(copies "")
    set(languages "")
    foreach(catalog IN LISTS catalog_translations)
        list(APPEND registered "${catalog}")
        get_filename_component(name "${catalog}" NAME)
        if(name MATCHES "_([A-Za-z_]+)\\.ts$")
            list(APPEND languages "${CMAKE_MATCH_1}")
        endif()
        # The copy keeps the folder depth, so that lupdate's relative locations stay as
        # they are in the tree.
        get_filename_component(folder "${catalog}" DIRECTORY)
        get_filename_component(folder_name "${folder}" NAME)
        file(MAKE_DIRECTORY "${target_dir}/${folder_name}")
        file(COPY "${catalog}" DESTINATION "${target_dir}/${folder_name}")
        list(APPEND copies "${target_dir}/${folder_name}/${name}")
    endforeach()
    foreach(language IN LISTS required_languages)
        if(NOT language IN_LIST languages)
            list(APPEND failures "${catalog_target}: no catalog for the language ${language}")
        endif()
    endforeach()

    json_array(json_sources ${sources})
    json_array(json_includes ${catalog_include_paths})
    json_array(json_translations ${copies})
    set(project "${target_dir}/project.json")
    file(WRITE "${project}" "{\n  \"projectFile\": \"${catalog_source_dir}/CMakeLists.txt\",\n"
        "  \"includePaths\": ${json_includes},\n  \"sources\": ${json_sources},\n"
        "  \"translations\": ${json_translations}\n}\n")
    execute_process(COMMAND "${LUPDATE}" -silent -project "${project}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        list(APPEND failures "${catalog_target}: lupdate failed (${result}): ${output}")
        continue()
    endif()

    foreach(copy IN LISTS copies)
        unfinished_entries("${copy}" entries)
        list(LENGTH entries count)
        if(count GREATER 0)
            get_filename_component(name "${copy}" NAME)
            list(APPEND failures "${name}: ${count} unfinished entries")
            set(shown 0)
            foreach(entry IN LISTS entries)
                if(shown LESS report_limit)
                    message(STATUS "  ${name}: ${entry}")
                endif()
                math(EXPR shown "${shown} + 1")
            endforeach()
        endif()
    endforeach()
endforeach()

# Every catalog of the tree must be checked; build folders and the repository are not the tree.
file(GLOB_RECURSE tree_catalogs LIST_DIRECTORIES false "${SOURCE_DIR}/*.ts")
foreach(catalog IN LISTS tree_catalogs)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${catalog}")
    string(FIND "${catalog}" "${BINARY_DIR}/" in_build)
    if(in_build EQUAL 0 OR relative MATCHES "^(build[^/]*|\\.git)/")
        continue()
    endif()
    set(ignored FALSE)
    foreach(folder IN LISTS IGNORE_DIRS)
        string(FIND "${catalog}" "${folder}/" in_folder)
        if(in_folder EQUAL 0)
            set(ignored TRUE)
        endif()
    endforeach()
    if(ignored)
        continue()
    endif()
    if(NOT catalog IN_LIST registered)
        list(APPEND failures
             "${relative} is checked by no one: give its folder to sentrel_add_translations")
    endif()
endforeach()

file(REMOVE_RECURSE "${run_dir}")

if(failures)
    foreach(failure IN LISTS failures)
        message(STATUS "FAIL: ${failure}")
    endforeach()
    message(FATAL_ERROR "translation catalogs are incomplete; after adding translations "
                        "refresh the catalogs with: cmake --build <build> --target update_translations")
endif()
list(LENGTH catalog_descriptions target_count)
list(LENGTH registered catalog_count)
message(STATUS "${catalog_count} catalogs of ${target_count} targets are complete")
