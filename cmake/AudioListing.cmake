# The game learns its audio cues from a listing of game/audio, which is made again whenever a file comes or goes.
file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/game/audio/*)
list(FILTER sounds EXCLUDE REGEX "/\\.DS_Store$")

set(entries "")
foreach(path IN LISTS sounds)
    cmake_path(GET path FILENAME filename)
    string(REPLACE "-" "%-" filename ${filename})
    string(REGEX REPLACE "^game/audio/[^/]+/([^.]*).*$" "\\1" name ${path})
    string(REPLACE "/" "-" name ${name})
    list(APPEND entries "{\"path\": \"${path}\", \"filename\": \"${filename}\", \"name\": \"${name}\"}")
endforeach()
list(JOIN entries ",\n" listing)
file(CONFIGURE OUTPUT ${generated_resources}/fileListing.brondelAudio CONTENT "[\n${listing}\n]\n" @ONLY)
