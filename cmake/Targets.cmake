# Every source file in and below the current folder.
function(quillo_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quillo_add_library(<name> [EXCLUDE <file>...]): the current folder as the library quillo_<name>.
function(quillo_add_library name)
    cmake_parse_arguments(ARG "" "" EXCLUDE ${ARGN})
    quillo_folder_sources(sources)
    foreach(file IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endforeach()
    add_library(quillo_${name} STATIC ${sources} CMakeLists.txt)
    set_target_properties(quillo_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(quillo_${name} PUBLIC "${PROJECT_SOURCE_DIR}/Quillo")
    target_link_libraries(quillo_${name} PUBLIC quillo_warnings quillo_sanitizers)
endfunction()

# quillo_add_program(<name> <source>...): an executable in bin/, which finds its libraries wherever the tree is.
function(quillo_add_program name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/quillo" BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${name} DESTINATION bin)
endfunction()

# quillo_add_tests(<name> <library>...): the current folder as the executable <name>_tests.
function(quillo_add_tests name)
    quillo_folder_sources(sources)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE quillo_test_main ${ARGN})
    quillo_register_tests(${name})
endfunction()

# quillo_register_tests(<name>): has ctest run each test of the executable <name>_tests.
function(quillo_register_tests name)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests/bin")
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 240)
endfunction()
