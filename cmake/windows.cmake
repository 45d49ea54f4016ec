# The Windows build: kerbwick.exe for 64-bit Windows, cross-built with
# Debian's mingw-w64 on the SDL2 libraries of scripts/sdl2-libs.sh windows,
# through the platform layer's SDL 1.2 names (src/platform/sdl2/sdl12_names.h).
# Configured by scripts/windows-build.sh:
#   cmake -S . -B build-windows/cross -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DKERBWICK_SDL2_PREFIX=... -DKERBWICK_ART_DIR=...
# KERBWICK_ART_DIR is a native build folder whose artwork target has drawn
# gfx/ and fonts/ (the art program runs natively, at build time).
#
# Everything links statically (the C++ and threads runtimes too): the game
# needs nothing but Windows' own DLLs. Besides the game: the scenario runner
# and the unit tests (GoogleTest from Debian's libgtest-dev sources), run
# under wine by scripts/windows-tests.sh.
set(KERBWICK_SDL2_PREFIX "" CACHE PATH "The SDL2 libraries built by scripts/sdl2-libs.sh windows")
set(KERBWICK_ART_DIR "" CACHE PATH "A native build folder holding gfx/ and fonts/")
set(KERBWICK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's libgtest-dev)")
if(NOT EXISTS "${KERBWICK_SDL2_PREFIX}/lib/libSDL2.a" OR NOT EXISTS "${KERBWICK_ART_DIR}/gfx/stats_bg.png")
  message(FATAL_ERROR "set KERBWICK_SDL2_PREFIX (scripts/sdl2-libs.sh windows) and KERBWICK_ART_DIR (a native build's artwork)")
endif()
enable_language(RC)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
add_compile_options(-Wall -Wextra)

# The SDL2 libraries and what they need of Windows.
set(libs ${KERBWICK_SDL2_PREFIX}/lib)
add_library(kerbwick_sdl2 INTERFACE)
target_include_directories(kerbwick_sdl2 INTERFACE ${KERBWICK_SDL2_PREFIX}/include/SDL2 ${KERBWICK_SDL2_PREFIX}/include)
target_compile_options(kerbwick_sdl2 INTERFACE -include ${CMAKE_SOURCE_DIR}/src/platform/sdl2/sdl12_names.h)
# SDL2's own main() wrapper is not used: the game's main is a console program's.
target_compile_definitions(kerbwick_sdl2 INTERFACE SDL_MAIN_HANDLED)
target_link_libraries(kerbwick_sdl2 INTERFACE
  ${libs}/libSDL2_image.a ${libs}/libSDL2_ttf.a ${libs}/libfreetype.a ${libs}/libSDL2.a
  -lm -ldinput8 -ldxguid -ldxerr8 -luser32 -lgdi32 -lwinmm -limm32 -lole32 -loleaut32 -lshell32
  -lsetupapi -lversion -luuid -lhid -lcfgmgr32)
target_link_options(kerbwick_sdl2 INTERFACE -static -static-libgcc -static-libstdc++)

add_library(kerbwick_tables STATIC src/tables/city_tables.cpp src/tables/random.cpp src/tables/tr.cpp src/tables/money_words.cpp)
target_include_directories(kerbwick_tables PUBLIC src)

file(GLOB KERBWICK_SDL2_SOURCES CONFIGURE_DEPENDS src/platform/sdl2/*.cpp)
add_library(kerbwick_core STATIC ${KERBWICK_CORE_SOURCES} ${KERBWICK_SDL2_SOURCES})
target_include_directories(kerbwick_core PUBLIC src)
target_link_libraries(kerbwick_core PUBLIC kerbwick_tables kerbwick_sdl2)
target_compile_definitions(kerbwick_core PRIVATE KERBWICK_VERSION="${PROJECT_VERSION}"
  KERBWICK_LANGUAGES="${KERBWICK_LANGUAGES_JOINED}")

# Its icon in Explorer and on the taskbar: the art program's icons, in one .ico.
find_program(KERBWICK_CONVERT convert REQUIRED)
set(ico ${CMAKE_BINARY_DIR}/kerbwick.ico)
set(ico_sources "")
foreach(size 16 32 48 64 128 256)
  list(APPEND ico_sources ${KERBWICK_ART_DIR}/gfx/icon_${size}.png)
endforeach()
add_custom_command(OUTPUT ${ico}
  COMMAND ${KERBWICK_CONVERT} ${ico_sources} ${ico}
  DEPENDS ${ico_sources}
  VERBATIM)
# Every program's manifest (dist/windows/kerbwick.manifest) makes UTF-8 its
# ANSI code page: a path outside the system's code page (a profile folder in
# Cyrillic or Japanese) reaches fopen and the command line whole.
set(manifest ${CMAKE_SOURCE_DIR}/dist/windows/kerbwick.manifest)
file(WRITE ${CMAKE_BINARY_DIR}/kerbwick.rc "1 ICON \"kerbwick.ico\"\n1 24 \"${manifest}\"\n")
set_source_files_properties(${CMAKE_BINARY_DIR}/kerbwick.rc PROPERTIES OBJECT_DEPENDS "${ico};${manifest}")
file(WRITE ${CMAKE_BINARY_DIR}/utf8.rc "1 24 \"${manifest}\"\n")
set_source_files_properties(${CMAKE_BINARY_DIR}/utf8.rc PROPERTIES OBJECT_DEPENDS ${manifest})

# The game: a console program, so that --verify and the start-up messages
# are seen where it was started from, as on Linux.
add_executable(kerbwick src/session/main.cpp ${CMAKE_BINARY_DIR}/kerbwick.rc)
target_link_libraries(kerbwick PRIVATE kerbwick_core)
target_link_options(kerbwick PRIVATE -mconsole)

# The pictures and the font beside the game, as the folder a player unzips.
set(data_stamp ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(OUTPUT ${data_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/gfx ${CMAKE_BINARY_DIR}/fonts ${CMAKE_BINARY_DIR}/locale
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KERBWICK_ART_DIR}/gfx ${CMAKE_BINARY_DIR}/gfx
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KERBWICK_ART_DIR}/fonts ${CMAKE_BINARY_DIR}/fonts
  # the languages' catalogues (the pictures in each language are under gfx/)
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KERBWICK_ART_DIR}/locale ${CMAKE_BINARY_DIR}/locale
  COMMAND ${CMAKE_COMMAND} -E touch ${data_stamp}
  DEPENDS ${KERBWICK_ART_DIR}/gfx/stats_bg.png ${KERBWICK_ART_DIR}/fonts/DejaVuSans.ttf
  VERBATIM)
add_custom_target(kerbwick_data ALL DEPENDS ${data_stamp})

# The scenario runner and the unit tests.
add_library(kerbwick_headless STATIC tests/scenario/headless.cpp tests/scenario/scenario.cpp)
target_include_directories(kerbwick_headless PUBLIC tests/scenario)
target_link_libraries(kerbwick_headless PUBLIC kerbwick_core)

add_executable(kerbwick-scenario tests/scenario/scenario_main.cpp ${CMAKE_BINARY_DIR}/utf8.rc)
target_link_libraries(kerbwick-scenario PRIVATE kerbwick_headless)

set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${KERBWICK_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL)
# What is Linux's alone and not built here: the checks on the sources' floors
# (they read the source tree, the same on every system), the controller
# plugged in through the compatibility layer's SDL 2 (there is none here).
file(GLOB UNIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
list(REMOVE_ITEM UNIT_SOURCES
  ${CMAKE_SOURCE_DIR}/tests/unit/floors_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/unit/gamepad_plug_test.cpp)
add_executable(kerbwick-unit ${UNIT_SOURCES} ${CMAKE_BINARY_DIR}/utf8.rc)
target_link_libraries(kerbwick-unit PRIVATE kerbwick_headless gtest gtest_main)
# GoogleTest's header, read once for all the unit tests rather than once for each.
target_precompile_headers(kerbwick-unit PRIVATE <gtest/gtest.h>)
target_compile_definitions(kerbwick-unit PRIVATE KERBWICK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
