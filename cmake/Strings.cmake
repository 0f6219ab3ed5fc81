# wongphai_string_headers(target)
#
# Gives the target one header for each string table assets/<package>/res/string/<area>.json, and "strings/tables.h",
# which lists the tables. A header changes only when its table's names do, so a new wording rebuilds nothing.
function(wongphai_string_headers target)
    set(assets ${PROJECT_SOURCE_DIR}/assets)
    set(generated ${PROJECT_BINARY_DIR}/generated)
    set(script ${PROJECT_SOURCE_DIR}/cmake/WriteStringHeader.cmake)
    file(GLOB tables CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/*/res/string/*.json)

    foreach(table IN LISTS tables)
        string(REGEX REPLACE "/.*" "" package ${table})
        string(REGEX REPLACE "^hall$" "" package ${package})
        cmake_path(GET table STEM area)
        cmake_path(SET header NORMALIZE ${generated}/strings/${package}/${area}.h)
        add_custom_command(OUTPUT ${header}
            COMMAND ${CMAKE_COMMAND} -DTABLE=${assets}/${table} -DPACKAGE=${package} -DHEADER=${header} -P ${script}
            DEPENDS ${assets}/${table} ${script}
            COMMENT "Naming the texts of ${table}")
        list(APPEND headers ${header})
        string(APPEND rows "    {\"${package}\", \"${area}\"},\n")
    endforeach()

    file(CONFIGURE OUTPUT ${generated}/strings/tables.h
         CONTENT "#pragma once\n\ninline constexpr common::StringTable kStringTables[] = {\n${rows}};\n")
    add_custom_target(string_headers DEPENDS ${headers})
    add_dependencies(${target} string_headers)
    target_include_directories(${target} PUBLIC ${generated})
endfunction()
