# The languages the game speaks besides English: po/LINGUAS names them, one
# code a line, and po/<code>.po holds each one's words. Every build knows the
# list (KERBWICK_LANGUAGES, "fi:sv", for src/shell/language.cpp); the native
# build makes the catalogues the game reads (locale/<code>.mo, by msgfmt) and
# the art program draws the pictures that hold words again in each language
# (gfx/<code>/, tools/CMakeLists.txt). The browser's and the Windows build
# take both from a native build folder.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS KERBWICK_LANGUAGE_LIST REGEX "^[a-z]+$")
string(REPLACE ";" ":" KERBWICK_LANGUAGES_JOINED "${KERBWICK_LANGUAGE_LIST}")

# xgettext's reading of the sources: the words marked by tr(), trc(), trn(),
# trnc() and N_() (src/tables/tr.h), with the comments for translators.
set(KERBWICK_XGETTEXT_OPTIONS --from-code=UTF-8 --language=C++ -k --keyword=tr --keyword=trc:1c,2
  --keyword=trn:1,2 --keyword=trnc:1c,2,3 --keyword=N_ --keyword=NC_:1c,2 --keyword=counted:1,2 --add-comments=TRANSLATORS:
  --package-name=kerbwick --package-version=${PROJECT_VERSION} --msgid-bugs-address=kerbwick@example.org)

function(kerbwick_catalogues)
  find_program(KERBWICK_MSGFMT msgfmt REQUIRED)
  set(mo_files "")
  foreach(code ${KERBWICK_LANGUAGE_LIST})
    set(po ${CMAKE_SOURCE_DIR}/po/${code}.po)
    set(mo ${CMAKE_BINARY_DIR}/locale/${code}.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale
      COMMAND ${KERBWICK_MSGFMT} --check --output-file=${mo} ${po}
      DEPENDS ${po}
      COMMENT "Making the catalogue of ${code}"
      VERBATIM)
    list(APPEND mo_files ${mo})
  endforeach()
  add_custom_target(catalogues ALL DEPENDS ${mo_files})
  set(KERBWICK_CATALOGUES ${mo_files} PARENT_SCOPE)

  # cmake --build build --target pot: po/kerbwick.pot read again from the
  # sources, and every language's catalogue merged with it (for translators).
  find_program(KERBWICK_XGETTEXT xgettext)
  find_program(KERBWICK_MSGMERGE msgmerge)
  if(KERBWICK_XGETTEXT AND KERBWICK_MSGMERGE)
    set(merges "")
    foreach(code ${KERBWICK_LANGUAGE_LIST})
      list(APPEND merges COMMAND ${KERBWICK_MSGMERGE} --quiet --update --backup=none
        ${CMAKE_SOURCE_DIR}/po/${code}.po ${CMAKE_SOURCE_DIR}/po/kerbwick.pot)
    endforeach()
    add_custom_target(pot
      COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${KERBWICK_XGETTEXT} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
        "-DOPTIONS=${KERBWICK_XGETTEXT_OPTIONS}" -DOUTPUT=${CMAKE_SOURCE_DIR}/po/kerbwick.pot
        -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/extract_texts.cmake
      ${merges}
      COMMENT "Reading the texts out of the sources into po/kerbwick.pot"
      VERBATIM)
  endif()
endfunction()
