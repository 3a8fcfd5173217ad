# quillo_add_tone_models(<target> <folder> [<option of tone_models.py>...]): the plain tone models in the
# folder and their packs in its resources/, well apart from the build's own resources.
function(quillo_add_tone_models target folder)
    set(script "${PROJECT_SOURCE_DIR}/tests/support/tone_models.py")
    add_custom_command(
        OUTPUT "${folder}/recognizer.onnx" "${folder}/tokens.txt" "${folder}/punctuation.onnx" "${folder}/tones.txt"
        COMMAND "${QUILLO_PYTHON}" "${script}" ${ARGN} "${folder}"
        DEPENDS "${script}"
        VERBATIM)
    add_custom_command(
        OUTPUT "${folder}/resources/Models/r1.pak"
        COMMAND quillo-pack --recognizer recognizer.onnx --tokens tokens.txt --punctuation punctuation.onnx
                --out resources/Models
        WORKING_DIRECTORY "${folder}"
        DEPENDS quillo-pack "${folder}/recognizer.onnx"
        VERBATIM)
    add_custom_target(${target} DEPENDS "${folder}/resources/Models/r1.pak")
endfunction()
