# wongphai_library(name [FOLDERS sub...] [USES library...] [PRIVATE dependency...])
#
# Makes a library of the sources below the current folder, or below the given sub-folders of it.
function(wongphai_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PRIVATE")
    set(patterns *.cpp)
    if(arg_FOLDERS)
        list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PRIVATE ${arg_PRIVATE})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_link_libraries(${name} ${scope} ${arg_USES})
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
endfunction()

# wongphai_program(name library...)
#
# Makes a program of the current folder's main.cpp.
function(wongphai_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} data)
endfunction()

# wongphai_tests(folder library...)
#
# Makes one GoogleTest program, <folder>_tests, of the sources below tests/<folder>.
function(wongphai_tests folder)
    string(REPLACE / _ name ${folder}_tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock_main)
    add_dependencies(${name} data)
    gtest_discover_tests(${name} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
