# Resources that the build makes. The game sees this folder laid over the checkout.
set(generated_resources ${PROJECT_BINARY_DIR}/resources)

include(${CMAKE_CURRENT_LIST_DIR}/Fonts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/AudioListing.cmake)

add_custom_target(resources ALL)
