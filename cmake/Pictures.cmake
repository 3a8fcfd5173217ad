find_path(QUILLO_BOOTSTRAP_ICONS globe.svg PATH_SUFFIXES share/bootstrap-icons/svg PATHS /usr /usr/local REQUIRED)

# quillo_embed_pictures(<target> <table>): embeds the application icon, and every symbol that the source
# file <table> names as "bootstrap/<name>" or "own/<name>".
function(quillo_embed_pictures target table)
    set(bootstrap_folder "${QUILLO_BOOTSTRAP_ICONS}")
    set(own_folder "${PROJECT_SOURCE_DIR}/Resources/Symbols")
    set(files "${PROJECT_SOURCE_DIR}/Resources/quillo.svg")
    set_source_files_properties(${files} PROPERTIES QT_RESOURCE_ALIAS quillo.svg)

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
    file(READ "${table}" source)
    string(REGEX MATCHALL "\"(bootstrap|own)/[a-z0-9-]+" names "${source}")
    foreach(name IN LISTS names)
        string(REGEX MATCH "([a-z]+)/(.+)" name "${name}")
        set(file "${${CMAKE_MATCH_1}_folder}/${CMAKE_MATCH_2}.svg")
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "symbols/${name}.svg")
        list(APPEND files "${file}")
    endforeach()
    qt_add_resources(${target} pictures PREFIX / FILES ${files})
endfunction()
