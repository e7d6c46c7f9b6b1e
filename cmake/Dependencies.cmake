find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(native REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf epoxy openal sndfile theoradec ogg libcurl libcrypto libpng)

# The libraries' own compiler flags would keep the precompiled header from being shared.
set_target_properties(PkgConfig::native PROPERTIES INTERFACE_COMPILE_OPTIONS "")
