# Fails when a source of game, sdk or harness, or a header of base, includes a Qt, SDL or SQLite header, directly or
# through an engine or base header that does; names each such file and the include.
# Run as: cmake -DSOURCE_DIR=<checkout> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(toolkit_include "^[ \t]*#[ \t]*include[ \t]*<(Q|SDL|sqlite3)[^>]*>")

file(GLOB_RECURSE lower_headers RELATIVE ${SOURCE_DIR}/src
    ${SOURCE_DIR}/src/engine/*.h ${SOURCE_DIR}/src/base/*.h)
set(toolkit_headers)
foreach(header IN LISTS lower_headers)
    file(STRINGS ${SOURCE_DIR}/src/${header} hits REGEX "${toolkit_include}")
    if(hits)
        list(APPEND toolkit_headers ${header})
    endif()
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/game/*.h ${SOURCE_DIR}/src/game/*.cpp
    ${SOURCE_DIR}/src/sdk/*.h ${SOURCE_DIR}/src/sdk/*.cpp
    ${SOURCE_DIR}/src/harness/*.h ${SOURCE_DIR}/src/harness/*.cpp ${SOURCE_DIR}/src/base/*.h)
set(failures)
foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        string(STRIP "${line}" line)
        if(line MATCHES "${toolkit_include}")
            list(APPEND failures "${name}: ${line}")
        elseif(line MATCHES "\"([^\"]+)\"" AND CMAKE_MATCH_1 IN_LIST toolkit_headers)
            list(APPEND failures "${name}: ${line} (that header includes the toolkit)")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "Qt, SDL and SQLite headers belong to engine, standins and the .cpp files "
        "of base; these sources include them:\n  ${report}")
endif()
message(STATUS "game, sdk, harness and the headers of base include no toolkit header")
