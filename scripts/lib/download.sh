# Downloads the speech models of scripts/models.txt. Source it after common.sh.
# shellcheck shell=bash

# transfer ADDRESS FILE: continues where an earlier transfer to that file stopped.
transfer() {
    local status=0 response cannot_resume=33 nothing_left=416
    response=$(curl --fail --location --continue-at - --progress-bar --write-out '%{http_code}' \
        --connect-timeout 10 --speed-limit 1 --speed-time 30 --create-dirs --output "$2" "$1") || status=$?
    if ((status == cannot_resume)) && rm "$2"; then
        transfer "$@"
    else
        [[ $status == 0 || $response == "$nothing_left" ]]
    fi
}

# download FILE SHA256 ADDRESS: the file comes to exist only once its checksum is right.
download() {
    local file=$1 expected=$2 address=$3 found
    local received=$file.part
    transfer "$address" "$received" || return
    if [[ $address == *.tar.bz2 ]]; then
        received=$file.unpacked
        tar --extract --bzip2 --to-stdout --file "$file.part" --wildcards "*/${file##*/}" >"$received" || true
        rm "$file.part"
    fi
    read -r found _ < <(sha256sum <"$received")
    if [[ $found != "$expected" ]]; then
        echo "Wrong checksum: SHA-256 $found instead of $expected."
        rm "$received"
        return 1
    fi
    mv "$received" "$file"
}

# download_models FOLDER: fetches what the folder lacks, up to the first failure, which it explains.
download_models() {
    local hub=https://huggingface.co name sum address
    local mirror=${HF_ENDPOINT:-$hub}
    while read -r name sum address; do
        [[ -n $name && $name != \#* && ! -f $1/$name ]] || continue
        address=${address/#$hub/"${mirror%/}"}
        echo "Downloading $name"
        download "$1/$name" "$sum" "$address" && continue
        cat <<END
Could not download $name from $address
Run scripts/run again to continue, or:
  - set HF_ENDPOINT to the address of a mirror of $hub;
  - fetch the files of scripts/models.txt yourself, and name their folder with --models DIR.
END
        return 1
    done <scripts/models.txt
}
