# sherpa-onnx and its ONNX Runtime as published, in the target SherpaOnnx::CApi.
set(QUILLO_SHERPA_VERSION 1.13.4)

# Fetches the package into the user's cache, which all build folders share, and unpacks its two libraries.
function(quillo_fetch_sherpa)
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
        set(package sherpa-onnx-linux-x64)
        set(expected a139f26eb19c30af9ef29a5390bd5f31baed8d93b20ee5eb63c6c4f339bbb059)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
        set(package sherpa-onnx-linux-arm64)
        set(expected 543bbd3b35f364dece1a1e1bb0e4682d6371664135d72932c8588facd3f71852)
    else()
        message(FATAL_ERROR "sherpa-onnx is not published for ${CMAKE_SYSTEM_PROCESSOR}.")
    endif()
    if(QUILLO_SHERPA_UNPACKED STREQUAL expected AND EXISTS "${QUILLO_LIBRARIES_DIR}/libsherpa-onnx-c-api.so")
        return()
    endif()

    set(cache "$ENV{XDG_CACHE_HOME}")
    if(NOT cache)
        set(cache "$ENV{HOME}/.cache")
    endif()
    string(APPEND cache /quillo)
    set(archive "${cache}/${package}-${QUILLO_SHERPA_VERSION}.tgz")
    file(LOCK "${cache}" DIRECTORY GUARD FUNCTION)

    set(found "")
    if(EXISTS "${archive}")
        file(SHA256 "${archive}" found)
    endif()
    if(NOT found STREQUAL expected)
        message(STATUS "Fetching ${package} ${QUILLO_SHERPA_VERSION}")
        find_program(NPM_PROGRAM npm REQUIRED)
        execute_process(COMMAND "${NPM_PROGRAM}" pack --loglevel=error "${package}@${QUILLO_SHERPA_VERSION}"
                        WORKING_DIRECTORY "${cache}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        file(SHA256 "${archive}" found)
    endif()
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "${archive} has the SHA-256 ${found}, not ${expected}.")
    endif()

    set(scratch "${PROJECT_BINARY_DIR}/sherpa-onnx")
    file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${scratch}" TOUCH)
    file(COPY "${scratch}/package/libonnxruntime.so" "${scratch}/package/libsherpa-onnx-c-api.so"
         DESTINATION "${QUILLO_LIBRARIES_DIR}")
    file(REMOVE_RECURSE "${scratch}")
    set(QUILLO_SHERPA_UNPACKED "${expected}" CACHE INTERNAL "SHA-256 of the package that has been unpacked")
endfunction()
quillo_fetch_sherpa()

add_library(SherpaOnnx::CApi SHARED IMPORTED)
set_target_properties(SherpaOnnx::CApi PROPERTIES
    IMPORTED_LOCATION "${QUILLO_LIBRARIES_DIR}/libsherpa-onnx-c-api.so"
    IMPORTED_SONAME libsherpa-onnx-c-api.so)
