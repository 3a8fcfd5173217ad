# quillo_embed_word_lists(<target>): compiles in the lists that speech/text/WordLists.h declares.
function(quillo_embed_word_lists target)
    find_file(QUILLO_DICTIONARY dict.txt PATHS /usr/lib/python3/dist-packages/jieba NO_DEFAULT_PATH REQUIRED
              DOC "jieba's dictionary, from which the word lists are made")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/word_lists.py")
    set(source "${PROJECT_BINARY_DIR}/generated/WordLists.cpp")
    add_custom_command(OUTPUT "${source}"
                       COMMAND "${QUILLO_PYTHON}" "${script}" "${QUILLO_DICTIONARY}" "${source}"
                       DEPENDS "${script}" "${QUILLO_DICTIONARY}"
                       COMMENT "Making the word lists" VERBATIM)
    target_sources(${target} PRIVATE "${source}")
endfunction()
