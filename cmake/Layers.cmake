# Helpers that turn a folder into a library or a test program, so that adding a file needs no edit here.

set(TINDRAL_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h>)

# One precompiled header for each kind of source.
function(tindral_header_set name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/HeaderSet.cpp)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${TINDRAL_STANDARD_HEADERS} ${ARG_HEADERS})
endfunction()

function(tindral_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} ${PROJECT_SOURCE_DIR}/cmake/HeaderSet.cpp PARENT_SCOPE)
endfunction()

# src/<name> becomes tindral_<name>. It can include only its own headers and those of the layers it USES, because
# its include path is a folder that holds nothing but a link to itself.
function(tindral_layer name)
    cmake_parse_arguments(ARG "" "HEADERS" "USES;PRIVATE" ${ARGN})
    tindral_sources(sources src/${name})
    add_library(tindral_${name} STATIC ${sources})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
    target_include_directories(tindral_${name} PUBLIC ${root})
    target_link_libraries(tindral_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_HEADERS)
        target_precompile_headers(tindral_${name} REUSE_FROM ${ARG_HEADERS})
    endif()
endfunction()

# The folders LOWER of src/<name> include none of its other folders. A build step checks it again whenever one of
# their files changes, and the library waits for it.
function(tindral_lower_folders name)
    cmake_parse_arguments(ARG "" "" "LOWER" ${ARGN})
    set(root ${PROJECT_SOURCE_DIR}/src/${name})
    set(files)
    foreach(folder ${ARG_LOWER})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    set(stamp ${PROJECT_BINARY_DIR}/lower-folders-${name}.stamp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/LowerFolders.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DROOT=${root}" "-DLOWER=${ARG_LOWER}" -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${script}
        COMMENT "Checking that the lower folders of ${name} include no feature"
        VERBATIM)
    add_custom_target(tindral_${name}_lower_folders DEPENDS ${stamp})
    add_dependencies(tindral_${name} tindral_${name}_lower_folders)
endfunction()

# tests/<name> becomes <name>-tests, run by ctest in SHARDS processes.
function(tindral_tests name)
    cmake_parse_arguments(ARG "" "SHARDS" "USES" ${ARGN})
    tindral_sources(sources tests/${name})
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE tindral_test_main ${ARG_USES})
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    # Qt's libraries bring compile flags that the precompiled header was not made with.
    if(NOT ARG_USES MATCHES "Qt6::")
        target_precompile_headers(${name}-tests REUSE_FROM headers_test)
    else()
        target_link_libraries(${name}-tests PRIVATE ${TINDRAL_QT})
        target_precompile_headers(${name}-tests REUSE_FROM headers_qt_test)
    endif()
    foreach(shard RANGE 1 ${ARG_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${name}-tests --gtest_brief=1)
        set_tests_properties(${name}.${shard} PROPERTIES
            TIMEOUT 900 ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()
