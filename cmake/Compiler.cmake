set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Argument structs name only the members that differ from their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 sees overlapping copies in ordinary string code when it optimises.
    add_compile_options(-Wno-restrict)
endif()

if(WONGPHAI_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Optimised, g++ cannot see through the sanitizers' checks which member of a std::variant holds a value, and
        # calls every member "maybe uninitialized". The release build keeps the warning.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

if(WONGPHAI_FUZZ)
    # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main. clang warns of more
    # than g++, and the g++ builds are the ones that hold warnings back.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()
