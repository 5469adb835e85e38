# cmake -DCATALOGUE=<ts> -P CheckCatalogue.cmake: fails when the catalogue leaves a text
# untranslated, so that no build shows a user of that language a text in Russian.
file(READ ${CATALOGUE} content)
string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${content}")
list(LENGTH unfinished count)
if(count GREATER 0)
  get_filename_component(name ${CATALOGUE} NAME)
  message(FATAL_ERROR "${name} leaves ${count} text(s) untranslated: translate every "
                      "<translation type=\"unfinished\"> of it")
endif()
