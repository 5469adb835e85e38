# velkor_add_core(<sub> sources...): the subsystem's plain modules, no widgets.
function(velkor_add_core sub)
  add_library(velkor_${sub} STATIC ${ARGN})
  target_include_directories(velkor_${sub} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velkor_${sub} PUBLIC Qt6::Core)
  target_link_libraries(velkor_core INTERFACE velkor_${sub})
endfunction()

# velkor_add_gui(<sub> sources...): the subsystem's windows (.ui + class).
function(velkor_add_gui sub)
  add_library(velkor_${sub}_gui STATIC ${ARGN})
  target_link_libraries(velkor_${sub}_gui PUBLIC Qt6::Widgets velkor_${sub})
  # Other targets include ui_*.h through this path.
  target_include_directories(velkor_${sub}_gui PUBLIC
    ${CMAKE_CURRENT_BINARY_DIR}/velkor_${sub}_gui_autogen/include)
  target_link_libraries(velkor_gui INTERFACE velkor_${sub}_gui)
endfunction()

# velkor_add_test(<name> SOURCES ... LIBS ...): one GoogleTest executable under CTest.
function(velkor_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE velkor_test_support ${T_LIBS} GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()
