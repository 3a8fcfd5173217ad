# Writes the pack key, as two arrays that give it only when combined, into a source file of its own.
# Nothing else depends on the key, so build folders with different keys still share the compiler's cache.
function(quillo_write_pack_key source)
    if(NOT QUILLO_PACK_KEY_SEED)
        file(READ /dev/urandom seed LIMIT 64 HEX)
        set(QUILLO_PACK_KEY_SEED "${seed}" CACHE INTERNAL "This folder's own random key and mask")
    endif()
    string(SUBSTRING "${QUILLO_PACK_KEY_SEED}" 0 64 key)
    string(SUBSTRING "${QUILLO_PACK_KEY_SEED}" 64 64 mask)
    if(NOT QUILLO_PACK_KEY STREQUAL "")
        set(key "${QUILLO_PACK_KEY}")
    endif()
    string(LENGTH "${key}" length)
    if(NOT length EQUAL 64 OR NOT key MATCHES "^[0-9A-Fa-f]+$")
        message(FATAL_ERROR "QUILLO_PACK_KEY must be 64 hexadecimal digits.")
    endif()

    foreach(offset RANGE 0 62 2)
        string(SUBSTRING "${key}" ${offset} 2 key_byte)
        string(SUBSTRING "${mask}" ${offset} 2 mask_byte)
        math(EXPR masked_byte "0x${key_byte} ^ 0x${mask_byte}" OUTPUT_FORMAT HEXADECIMAL)
        string(APPEND mask_bytes "0x${mask_byte},")
        string(APPEND masked_bytes "${masked_byte},")
    endforeach()
    file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
#include "speech/packs/PackKey.h"

const quillo::PackKeyPart quillo::packKeyMask{@mask_bytes@};
const quillo::PackKeyPart quillo::maskedPackKey{@masked_bytes@};
]])
endfunction()
