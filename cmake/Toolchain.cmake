set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The build folder has the shape of an installed tree, so resources are found the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(QUILLO_LIBRARIES_DIR "${PROJECT_BINARY_DIR}/lib/quillo")
set(QUILLO_RESOURCES_DIR "${PROJECT_BINARY_DIR}/share/quillo")

add_library(quillo_warnings INTERFACE)
target_compile_options(quillo_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers -Werror
    # The embedded word lists are single literals of up to 2 MB, which both compilers take.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-overlength-strings>)
target_compile_definitions(quillo_warnings INTERFACE QT_NO_KEYWORDS)

add_library(quillo_sanitizers INTERFACE)
if(QUILLO_SANITIZE)
    set(flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_compile_options(quillo_sanitizers INTERFACE ${flags})
    target_compile_definitions(quillo_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(quillo_sanitizers INTERFACE ${flags})
endif()
# Every library reports its coverage to libFuzzer; only the harnesses link its main.
if(QUILLO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QUILLO_FUZZ needs libFuzzer, which only clang has: add -DCMAKE_CXX_COMPILER=clang++.")
    endif()
    target_compile_options(quillo_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Both only make the build faster.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
