# Compiler settings, and the functions that every target is made with.

option(VORTHANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VORTHANE_UNITY "Compile the sources of each folder as one unit, which builds several times faster" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-adds would make the generated galaxy depend on the processor.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Wno-subobject-linkage)
include_directories(${PROJECT_SOURCE_DIR}/src)

if(VORTHANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts in different folders share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(use_common_settings target)
    target_link_libraries(${target} PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
        <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
endfunction()

# Replaces the sources in `list_name` by one generated unit for each folder. File-local names must therefore differ
# within a folder. CMake's own unity mode writes absolute paths, which checkouts could not share through ccache.
function(merge_by_folder list_name)
    if(NOT VORTHANE_UNITY)
        return()
    endif()
    foreach(source IN LISTS ${list_name})
        get_source_file_property(own_options ${source} COMPILE_OPTIONS)
        if(own_options)
            list(APPEND units ${source})
            continue()
        endif()
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        cmake_path(GET path PARENT_PATH folder)
        string(REPLACE "/" "_" unit ${folder})
        string(REGEX MATCH "/(.*)" unused ${path})
        string(APPEND text_${unit} "#include \"${CMAKE_MATCH_1}\"\n")
        list(APPEND folders ${unit})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(unit IN LISTS folders)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/${unit}.cpp CONTENT "${text_${unit}}" @ONLY)
        list(APPEND units ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
    endforeach()
    set(${list_name} ${units} PARENT_SCOPE)
endfunction()

# A library of every source below a folder, but for a main.cpp.
function(add_folder_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    merge_by_folder(sources)
    add_library(${target} STATIC ${sources})
    use_common_settings(${target})
endfunction()

# Every program of the sanitizer build carries the sanitizers' defaults.
function(use_sanitizer_defaults target)
    if(VORTHANE_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    endif()
endfunction()

function(add_program target)
    add_executable(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    use_sanitizer_defaults(${target})
endfunction()
