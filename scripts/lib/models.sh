# Keeps the packs in build/ in step with the speech models and the pack key. Source it after common.sh.
# shellcheck shell=bash
source scripts/lib/download.sh

model_cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillo/models
packs=build/share/quillo/Models

# What the packs were last made from: the folder, and then the state of the key and of each file.
stamp=build/models.stamp

has_recognizer() {
    [[ -f $1/model.int8.onnx && -f $1/tokens.txt ]]
}

# punctuation_model FOLDER: it is published under the recogniser's name, so it comes in a folder or renamed.
punctuation_model() {
    local file
    for file in "$1"/*punct*/model.int8.onnx "$1"/*punct*.onnx; do
        if [[ -f $file ]]; then
            echo "$file"
            return
        fi
    done
}

# seal_models FOLDER: does nothing when the packs are already those of these files under this key.
seal_models() {
    local folder=$1 punctuation state
    punctuation=$(punctuation_model "$folder")
    state=$(
        echo "$folder"
        sha256sum build/generated/PackKey.cpp
        stat --dereference --format '%n %s %.Y' "$folder"/{model.int8.onnx,tokens.txt} ${punctuation:+"$punctuation"}
    )
    if [[ -f $stamp && $(<"$stamp") == "$state" ]] && has_packs "$punctuation"; then return; fi

    echo "Sealing the models in $folder"
    build/bin/quillo-pack --recognizer "$folder/model.int8.onnx" --tokens "$folder/tokens.txt" \
        ${punctuation:+--punctuation "$punctuation"} --out "$packs" || return
    if [[ -z $punctuation ]]; then
        echo "There is no punctuation model in it, so Quillo adds no punctuation."
        rm -f "$packs/r2.pak"
    fi
    echo "$state" >"$stamp"
}

# has_packs [PUNCTUATION_MODEL]
has_packs() {
    [[ -f $packs/r1.pak && -f $packs/r1.dat && (-z $1 || -f $packs/r2.pak) ]]
}

# use_own_models FOLDER: fails, with the reason, when they cannot be used.
use_own_models() {
    if ! has_recognizer "$1"; then
        echo "$1 must hold model.int8.onnx, tokens.txt and, for punctuation, punctuation/model.int8.onnx."
        return 1
    fi
    seal_models "$1"
}

# use_usual_models: those last named with --models while they are still there, otherwise the downloaded ones.
use_usual_models() {
    local folder=$model_cache
    [[ ! -f $stamp ]] || read -r folder <"$stamp"
    if [[ $folder == "$model_cache" ]] || ! has_recognizer "$folder"; then
        folder=$model_cache
        download_models "$folder" || true
    fi
    if has_recognizer "$folder" && seal_models "$folder"; then return; fi
    has_packs "" || echo "Quillo starts without a model: it cannot recognise speech until it has one."
}
