# velkor_add_core(<name> sources...): plain modules in velkor_<name>, never widgets.
# Further links (velkor_app, velkor_cd, libraries): target_link_libraries.
function(velkor_add_core name)
  add_library(velkor_${name} STATIC ${ARGN})
  target_include_directories(velkor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velkor_${name} PUBLIC Qt6::Core)
  target_link_libraries(velkor_core INTERFACE velkor_${name})
endfunction()

# velkor_add_gui(<name> sources...): windows (.ui + class) in velkor_<name>_gui, linked to
# velkor_<name> when that core library exists. Further links: target_link_libraries.
function(velkor_add_gui name)
  add_library(velkor_${name}_gui STATIC ${ARGN})
  target_include_directories(velkor_${name}_gui PUBLIC ${PROJECT_SOURCE_DIR}/src
    # other targets include ui_*.h through this path
    ${CMAKE_CURRENT_BINARY_DIR}/velkor_${name}_gui_autogen/include)
  target_link_libraries(velkor_${name}_gui PUBLIC Qt6::Widgets velkor_app)
  if(TARGET velkor_${name})
    target_link_libraries(velkor_${name}_gui PUBLIC velkor_${name})
  endif()
  target_link_libraries(velkor_gui INTERFACE velkor_${name}_gui)
endfunction()

# velkor_add_test(<name> SOURCES ... LIBS ...): one GoogleTest executable under CTest.
function(velkor_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE velkor_test_support ${T_LIBS} GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 300
    DISCOVERY_TIMEOUT 60)
endfunction()
