find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled_tests PUBLIC GTest::gmock)
target_precompile_headers(precompiled_tests PRIVATE <gmock/gmock.h> <gtest/gtest.h> <filesystem> <optional> <variant>)

set(engine_support_sources tests/support/HeadlessEngine.cpp tests/support/LoopbackServer.cpp)
add_library(engine_support STATIC ${engine_support_sources})
target_link_libraries(engine_support PUBLIC platform GTest::gmock PRIVATE PkgConfig::httplib)

velmarine_sources(sources tests/support EXCLUDE ${engine_support_sources})
add_library(game_support STATIC ${sources})
target_link_libraries(game_support PUBLIC engine_support application)
target_precompile_headers(game_support REUSE_FROM precompiled_tests)

# velmarine_tests(<name> <label> <libraries> <folder> [EXCLUDE <path>...])
function(velmarine_tests name label libraries)
    velmarine_sources(sources ${ARGN})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${libraries} GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    add_dependencies(${name} resources)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()

velmarine_tests(platform_tests platform engine_support tests/platform)
velmarine_tests(brondel_tests foundation "engine_support;brondel;ovrisk" tests/mivra/libs)
velmarine_tests(game_tests game game_support tests
    EXCLUDE tests/support tests/platform tests/mivra/libs tests/playthrough tests/fuzz)
velmarine_tests(playthrough_tests playthrough game_support tests/playthrough)

file(GLOB benchmarks CONFIGURE_DEPENDS bench/*.cpp)
foreach(source IN LISTS benchmarks)
    cmake_path(GET source STEM name)
    add_executable(bench_${name} ${source})
    target_link_libraries(bench_${name} PRIVATE game_support benchmark::benchmark_main)
endforeach()
