# The warnings every target of ours is built with; VELKOR_WERROR turns them into errors.
add_library(velkor_warnings INTERFACE)
target_compile_options(velkor_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(VELKOR_WERROR)
  target_compile_options(velkor_warnings INTERFACE -Werror)
endif()

# VELKOR_SANITIZE=address,undefined: every target of ours and what it links is instrumented.
if(VELKOR_SANITIZE)
  add_compile_options(-fsanitize=${VELKOR_SANITIZE} -fno-omit-frame-pointer
    -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VELKOR_SANITIZE})
endif()

# VELKOR_FUZZ: every target is instrumented for coverage and checked by AddressSanitizer and
# UBSan; the harnesses in fuzz/ link libFuzzer's own main.
if(VELKOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELKOR_FUZZ needs clang: configure with CXX=clang++ (tools/fuzz does)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# velkor_add_core(<name> sources...): the plain modules of src/<name> in velkor_<name>, never
# widgets. Further links (lower layers, libraries): target_link_libraries.
function(velkor_add_core name)
  add_library(velkor_${name} STATIC ${ARGN})
  target_include_directories(velkor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velkor_${name} PUBLIC Qt6::Core PRIVATE velkor_warnings)
  target_link_libraries(velkor_core INTERFACE velkor_${name})
endfunction()

# velkor_add_gui(<name> sources...): the windows (.ui + class) of src/<name> in
# velkor_<name>_gui, linked to velkor_<name> when that core library exists and to the base
# windows. Further links: target_link_libraries.
function(velkor_add_gui name)
  add_library(velkor_${name}_gui STATIC ${ARGN})
  target_include_directories(velkor_${name}_gui PUBLIC ${PROJECT_SOURCE_DIR}/src
    # other targets include ui_*.h through this path
    ${CMAKE_CURRENT_BINARY_DIR}/velkor_${name}_gui_autogen/include)
  target_link_libraries(velkor_${name}_gui PUBLIC Qt6::Widgets PRIVATE velkor_warnings)
  if(TARGET velkor_${name})
    target_link_libraries(velkor_${name}_gui PUBLIC velkor_${name})
  endif()
  if(NOT name STREQUAL "base")
    target_link_libraries(velkor_${name}_gui PUBLIC velkor_base_gui)
  endif()
  target_link_libraries(velkor_gui INTERFACE velkor_${name}_gui)
endfunction()

# velkor_add_test(<name> [WINDOWS] [ENGLISH] SOURCES ... LIBS ...): one GoogleTest executable
# under CTest. Its tests are labelled "windows" when they show windows, "core" otherwise; the
# core ones are gathered in velkor_core_tests, which the sanitizer build runs. The tests run in
# Russian; window tests, and those marked ENGLISH, run once more in English as "<test>.en"
# (label "english"), each run pinned to its language whatever the machine's locale.
function(velkor_add_test name)
  cmake_parse_arguments(T "WINDOWS;ENGLISH" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE velkor_test_support ${T_LIBS} GTest::gmock
    velkor_warnings)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  if(T_WINDOWS)
    set(label windows)
  else()
    set(label core)
    add_dependencies(velkor_core_tests ${name})
  endif()
  # The test main sets the offscreen platform and SDL's silent output when nothing else is set.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 300 LABELS ${label} ENVIRONMENT VELKOR_TEST_LANGUAGE=ru
    DISCOVERY_TIMEOUT 60)
  if(T_WINDOWS OR T_ENGLISH)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      TEST_SUFFIX .en
      TEST_LIST ${name}_english
      PROPERTIES TIMEOUT 300 ENVIRONMENT VELKOR_TEST_LANGUAGE=en
      DISCOVERY_TIMEOUT 60)
    # The discovery writes its properties out as one flat list, so a list-valued one comes apart
    # (LABELS "core;english" became LABELS core and a property "english" that took ENVIRONMENT
    # for its value: the English run ran in Russian). The two labels are set once the tests are
    # known instead.
    set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_english_labels.cmake)
    file(WRITE ${labels_file} "if(${name}_english)\n"
      "  set_tests_properties(\${${name}_english} PROPERTIES LABELS \"${label};english\")\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
  endif()
endfunction()
