# The browser build: the game for WebAssembly with emscripten, on the SDL2
# libraries of scripts/sdl2-libs.sh web, through the platform layer's SDL 1.2
# names (src/platform/sdl2/sdl12_names.h). Configured by scripts/web-build.sh:
#   emcmake cmake -S . -B build-web/wasm -DKERBWICK_SDL2_PREFIX=... -DKERBWICK_ART_DIR=...
# KERBWICK_ART_DIR is a native build folder whose artwork target has drawn
# gfx/ and fonts/ (the art program runs natively, at build time); they are
# packed into kerbwick.data.
set(KERBWICK_SDL2_PREFIX "" CACHE PATH "The SDL2 libraries built by scripts/sdl2-libs.sh web")
set(KERBWICK_ART_DIR "" CACHE PATH "A native build folder holding gfx/ and fonts/")
if(NOT EXISTS "${KERBWICK_SDL2_PREFIX}/lib/libSDL2.a" OR NOT EXISTS "${KERBWICK_ART_DIR}/gfx/stats_bg.png")
  message(FATAL_ERROR "set KERBWICK_SDL2_PREFIX (scripts/sdl2-libs.sh web) and KERBWICK_ART_DIR (a native build's artwork)")
endif()
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

file(GLOB KERBWICK_WEB_SOURCES CONFIGURE_DEPENDS src/platform/sdl2/*.cpp)

add_executable(kerbwick ${KERBWICK_CORE_SOURCES} src/tables/city_tables.cpp src/tables/random.cpp src/tables/tr.cpp src/tables/money_words.cpp
  ${KERBWICK_WEB_SOURCES} src/session/web_main.cpp)
target_include_directories(kerbwick PRIVATE src ${KERBWICK_SDL2_PREFIX}/include/SDL2 ${KERBWICK_SDL2_PREFIX}/include)
target_compile_options(kerbwick PRIVATE -Wall -Wextra -include ${CMAKE_SOURCE_DIR}/src/platform/sdl2/sdl12_names.h)
target_compile_definitions(kerbwick PRIVATE KERBWICK_VERSION="${PROJECT_VERSION}"
  KERBWICK_LANGUAGES="${KERBWICK_LANGUAGES_JOINED}")

# Only the game's own pictures and its font; the desktop icons but the
# window's stay out.
set(pack ${CMAKE_BINARY_DIR}/pack)
file(GLOB art_pictures ${KERBWICK_ART_DIR}/gfx/*.png)
set(pack_pictures "")
foreach(picture ${art_pictures})
  get_filename_component(name ${picture} NAME)
  if(NOT name MATCHES "^icon_" OR name STREQUAL "icon_32.png")
    list(APPEND pack_pictures ${picture})
  endif()
endforeach()
set(font_files ${KERBWICK_ART_DIR}/fonts/DejaVuSans.ttf ${KERBWICK_ART_DIR}/fonts/DejaVuSans-copyright.txt)
# Each language's catalogue and its pictures that hold words (gfx/<code>/).
set(language_copies "")
set(language_files "")
foreach(code ${KERBWICK_LANGUAGE_LIST})
  file(GLOB own_pictures ${KERBWICK_ART_DIR}/gfx/${code}/*.png)
  list(APPEND language_copies COMMAND ${CMAKE_COMMAND} -E make_directory ${pack}/gfx/${code}
    COMMAND ${CMAKE_COMMAND} -E copy ${own_pictures} ${pack}/gfx/${code})
  list(APPEND language_files ${own_pictures} ${KERBWICK_ART_DIR}/locale/${code}.mo)
endforeach()
add_custom_command(OUTPUT ${pack}/.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${pack}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pack}/gfx ${pack}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${pack_pictures} ${pack}/gfx
  COMMAND ${CMAKE_COMMAND} -E copy ${font_files} ${pack}/fonts
  ${language_copies}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KERBWICK_ART_DIR}/locale ${pack}/locale
  COMMAND ${CMAKE_COMMAND} -E touch ${pack}/.stamp
  DEPENDS ${pack_pictures} ${font_files} ${language_files}
  VERBATIM)
add_custom_target(kerbwick_pack DEPENDS ${pack}/.stamp)
add_dependencies(kerbwick kerbwick_pack)

set(libs ${KERBWICK_SDL2_PREFIX}/lib)
target_link_libraries(kerbwick PRIVATE ${libs}/libSDL2_image.a ${libs}/libSDL2_ttf.a ${libs}/libfreetype.a ${libs}/libSDL2.a)
target_link_options(kerbwick PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sINITIAL_MEMORY=134217728 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','addRunDependency','removeRunDependency','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
  "SHELL:--preload-file ${pack}/gfx@/gfx" "SHELL:--preload-file ${pack}/fonts@/fonts"
  "SHELL:--preload-file ${pack}/locale@/locale")
set_target_properties(kerbwick PROPERTIES SUFFIX ".js")
