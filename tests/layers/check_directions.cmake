# Fails when a source includes a header of a library above it or beside it: base <- engine <- sdk
# <- game, harness on sdk, only game/platform reaches into sdk, and standins see no game code.
# Names each such file and the include.
# Run as: cmake -DSOURCE_DIR=<checkout> -P check_directions.cmake
cmake_minimum_required(VERSION 3.25)

# Each rule: the folder under src/ whose sources are checked, then the include prefixes they may
# not use.
set(rules
    "base|engine/ sdk/ game/ harness/ standins/"
    "engine|sdk/ game/ harness/ standins/"
    "sdk|game/ harness/ standins/"
    "harness|game/ standins/"
    "standins|game/ harness/"
    "game|harness/ standins/")

set(failures)
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 banned)
    separate_arguments(banned)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        set(forbidden ${banned})
        if(folder STREQUAL "game" AND NOT name MATCHES "^src/game/platform/")
            list(APPEND forbidden "sdk/")
        endif()
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "\"([^\"]+)\"" quoted "${line}")
            set(path "${CMAKE_MATCH_1}")
            foreach(prefix IN LISTS forbidden)
                string(FIND "${path}" "${prefix}" at)
                if(at EQUAL 0)
                    list(APPEND failures "${name}: #include \"${path}\"")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "These includes point against the libraries' order (base <- engine <- sdk "
        "<- game, harness on sdk, only game/platform includes sdk):\n  ${report}")
endif()
message(STATUS "every include points down the libraries' order")
