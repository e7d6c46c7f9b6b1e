# The fonts come from the system's packages and appear to the game under game/fonts/.
set(velmarine_fonts
    DancingScript-Bold.otf
    DancingScript-Regular.otf
    DejaVuSansMono.ttf
    EBGaramond12-Italic.otf
    EBGaramond12-Regular.otf
    Lato-Bold.ttf
    Lato-Light.ttf
    Lato-Regular.ttf
    OpenDyslexic-Bold.otf
    OpenDyslexic-Regular.otf)

file(GLOB_RECURSE system_fonts /usr/share/fonts/*.?tf /usr/local/share/fonts/*.?tf)
foreach(font IN LISTS velmarine_fonts)
    set(matches ${system_fonts})
    list(FILTER matches INCLUDE REGEX "/${font}$")
    if(NOT matches)
        message(FATAL_ERROR "The font ${font} is not installed; packages.txt lists what is needed.")
    endif()
    list(GET matches 0 found)
    configure_file(${found} ${generated_resources}/game/fonts/${font} COPYONLY)
endforeach()
