# The program's catalogues, translations/velkor_<language>.ts; src/base builds them into the
# program. The sources are written in Russian: velkor_ru.ts holds only the plural forms of
# their texts (the one thing a source text cannot say by itself).
set(VELKOR_TS_FILES
  ${PROJECT_SOURCE_DIR}/translations/velkor_ru.ts
  ${PROJECT_SOURCE_DIR}/translations/velkor_en.ts)

# velkor_lupdate_args(<out> <ts>): lupdate's arguments that bring <ts> up to date with every
# source and .ui file of both front ends and of velkor-mkdisc. No line numbers, so that a
# catalogue changes only when its texts do.
function(velkor_lupdate_args out ts)
  set(args -source-language ru -no-obsolete -locations none -extensions cpp,h,ui)
  if(ts MATCHES "_ru\\.ts$")
    list(APPEND args -pluralonly)
  endif()
  set(${out} ${args} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools/mkdisc.cpp -ts ${ts}
      PARENT_SCOPE)
endfunction()

# `cmake --build build --target update_translations` brings the catalogues up to date with the
# sources: new texts join them unfinished, texts no longer in the sources leave.
set(update_commands)
foreach(ts IN LISTS VELKOR_TS_FILES)
  velkor_lupdate_args(args ${ts})
  list(APPEND update_commands COMMAND Qt6::lupdate ${args})
endforeach()
add_custom_target(update_translations ${update_commands} VERBATIM)

# Every catalogue but the Russian one is finished before the program builds: a text left
# untranslated would show a user of that language Russian.
set(finished_stamps)
foreach(ts IN LISTS VELKOR_TS_FILES)
  if(ts MATCHES "_ru\\.ts$")
    continue()
  endif()
  get_filename_component(name ${ts} NAME_WE)
  set(stamp ${CMAKE_BINARY_DIR}/${name}.finished)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${ts} -P ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${ts} ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake
    COMMENT "Checking that ${name}.ts is finished" VERBATIM)
  list(APPEND finished_stamps ${stamp})
endforeach()
add_custom_target(velkor_catalogues_finished DEPENDS ${finished_stamps})
