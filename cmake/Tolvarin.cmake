# Build helpers shared by every area.

# tolvarin_add_subdirectories(<dir>...): adds each listed folder that has a CMakeLists.txt.
function(tolvarin_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# tolvarin_deliverable(<target> <module-file-name>): gives a library or program the module
# name it ships under (numbelor.dll, tolvarin.exe ...).
function(tolvarin_deliverable target file_name)
  get_filename_component(stem ${file_name} NAME_WE)
  get_filename_component(ext ${file_name} LAST_EXT)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${stem} PREFIX "" SUFFIX ${ext})
endfunction()

# tolvarin_export_table(<target> <table>...): restricts a shared library's dynamic symbols to
# the names of its export tables. A table line is "<ordinal> <name>"; '#' starts a comment.
# A name with "::" is a C++ member whose final "*" stands for its argument lists (TGraphIO::Read_File*),
# any other name a C symbol.
function(tolvarin_export_table target)
  set(c_names "")
  set(cxx_names "")
  foreach(table ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines)
    foreach(line ${lines})
      string(REGEX REPLACE "#.*" "" line "${line}")
      string(STRIP "${line}" line)
      if(line STREQUAL "")
        continue()
      endif()
      string(REGEX REPLACE "^[0-9]+[ \t]+" "" name "${line}")
      if(name MATCHES "::")
        # The final "*" stands for the argument list only: the next character must not continue the
        # name, so "push*" never exports "pushString" (a version script cannot spell a parenthesis).
        string(REGEX REPLACE "\\*$" "[!_a-zA-Z0-9]*" name "${name}")
        string(APPEND cxx_names "      ${name};\n")
      else()
        string(APPEND c_names "    ${name};\n")
      endif()
    endforeach()
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports.map)
  set(cxx_block "")
  if(cxx_names)
    set(cxx_block "    extern \"C++\" {\n${cxx_names}    };\n")
  endif()
  file(WRITE ${script} "{\n  global:\n${c_names}${cxx_block}  local: *;\n};\n")
  target_link_options(${target} PRIVATE -Wl,--version-script=${script})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# tolvarin_test(<name> LABEL <area> SOURCES <files>... [LIBS <targets>...]): a GoogleTest program
# whose every test runs in its own process with a fresh platform prefix and no display.
function(tolvarin_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE tolvarin_test_main ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT})
  # Discovery would split the environment list into separate property values and keep only its
  # first variable, so a script of our own sets it on the discovered tests.
  set(environment "TOLVARIN_SOURCE_DIR=${CMAKE_SOURCE_DIR};TOLVARIN_BIN_DIR=${TOLVARIN_BIN_DIR}")
  set(environment_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment_script}
       "foreach(test IN LISTS ${name}_TESTS)\n"
       "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${environment}\")\n"
       "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_script})
endfunction()

# tolvarin_fuzz(<name> SOURCES <files>... LIBS <targets>... [CORPUS <dir>]): a libFuzzer target,
# built only with TOLVARIN_FUZZ. tests/fuzz/run-all runs every registered target.
function(tolvarin_fuzz name)
  if(NOT TOLVARIN_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzzers ${name})
  file(APPEND ${CMAKE_BINARY_DIR}/fuzz/targets.txt "${name} ${F_CORPUS}\n")
endfunction()
