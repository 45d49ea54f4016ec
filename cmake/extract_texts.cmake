# cmake -DXGETTEXT=... -DSOURCE_DIR=... -DOPTIONS=... -DOUTPUT=... -DVERSION=... -P extract_texts.cmake
# Every text the player reads, out of the game's and the art program's
# sources, the browser's page's own (src/platform/web/page.js, where N_(),
# NC_() and NN_() mark them), and the desktop entry's and the AppStream metadata's (which
# xgettext reads by their kind), into a catalogue template (a .pot) as
# xgettext writes it. The
# files are named relative to the sources' folder, so that the template is
# the same wherever it is made.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tools/art/*.cpp ${SOURCE_DIR}/tools/art/*.h)
list(SORT sources)
execute_process(COMMAND ${XGETTEXT} ${OPTIONS} --output=${OUTPUT} ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed (${result})")
endif()
execute_process(COMMAND ${XGETTEXT} --join-existing --from-code=UTF-8 --package-name=kerbwick --package-version=${VERSION}
  --msgid-bugs-address=kerbwick@example.org --output=${OUTPUT}
  dist/kerbwick.desktop.in dist/kerbwick.metainfo.xml.in
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed on the desktop entry or the metadata (${result})")
endif()
execute_process(COMMAND ${XGETTEXT} --join-existing --language=JavaScript --from-code=UTF-8 -k --keyword=N_
  --keyword=NC_:1c,2 --keyword=NN_:2,3 --add-comments=TRANSLATORS: --package-name=kerbwick --package-version=${VERSION}
  --msgid-bugs-address=kerbwick@example.org --output=${OUTPUT} src/platform/web/page.js
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed on the page's texts (${result})")
endif()
