# The embedding step for module resources.
#
# tolvarin_resource_module(<target> MODULE <name> [SOURCES <tables>...]
#                          [IMAGES <BITMAP|ICON|CURSOR> <resource name> <file> ...])
# makes the object library <target>: the module's C++ tables plus a generated source that holds
# every image file's bytes and registers them under the module <name> with their resource name
# (a number such as 1250 or a text name such as B2). A program or library links <target>, so
# its resources register when it is loaded.
function(tolvarin_resource_module target)
  cmake_parse_arguments(R "" "MODULE" "SOURCES;IMAGES" ${ARGN})
  if(NOT R_MODULE)
    message(FATAL_ERROR "tolvarin_resource_module(${target}): MODULE is required")
  endif()
  list(LENGTH R_IMAGES count)
  math(EXPR remainder "${count} % 3")
  if(NOT remainder EQUAL 0)
    message(FATAL_ERROR "tolvarin_resource_module(${target}): IMAGES takes triples of kind, name and file")
  endif()

  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_images.cmake)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.images.txt)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_images.cpp)
  set(lines "")
  set(files "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE 0 ${last} 3)
      math(EXPR name_index "${index} + 1")
      math(EXPR file_index "${index} + 2")
      list(GET R_IMAGES ${index} kind)
      list(GET R_IMAGES ${name_index} name)
      list(GET R_IMAGES ${file_index} file)
      if(NOT kind MATCHES "^(BITMAP|ICON|CURSOR)$")
        message(FATAL_ERROR "tolvarin_resource_module(${target}): unknown image kind ${kind}")
      endif()
      get_filename_component(file ${file} ABSOLUTE)
      string(APPEND lines "${kind} ${name} ${file}\n")
      list(APPEND files ${file})
    endforeach()
  endif()
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${lines}")

  add_custom_command(OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -DMODULE=${R_MODULE} -DMANIFEST=${manifest} -DOUTPUT=${generated}
            -P ${script}
    DEPENDS ${script} ${manifest} ${files}
    COMMENT "Embedding the images of ${R_MODULE}"
    VERBATIM)
  add_library(${target} OBJECT ${R_SOURCES} ${generated})
endfunction()
