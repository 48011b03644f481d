# Fills MEDIA_DIR anew: the PROGRAMS as they are, each file of MANIFEST ("built file|media
# path|installed name|selector" a line) compressed by COMPRESSOR, and the script setup.ini that
# lists them. setup.ini is written last, so a media folder with it is complete.
file(REMOVE_RECURSE ${MEDIA_DIR})
file(MAKE_DIRECTORY ${MEDIA_DIR})
foreach(program ${PROGRAMS})
  file(COPY ${program} DESTINATION ${MEDIA_DIR})
endforeach()

file(STRINGS ${MANIFEST} lines)
set(entries "")
set(count 0)
foreach(line ${lines})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 built)
  list(GET fields 1 media_path)
  list(GET fields 2 installed_name)
  list(GET fields 3 selector)
  get_filename_component(folder ${MEDIA_DIR}/${media_path} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${COMPRESSOR} ${built} ${MEDIA_DIR}/${media_path} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not compress ${built}")
  endif()
  math(EXPR count "${count} + 1")
  string(REPLACE "/" "\\" script_path "${media_path}")
  string(APPEND entries "File${count}=${script_path} ${installed_name} ${selector} 1\n")
endforeach()

file(WRITE ${MEDIA_DIR}/setup.ini.part
  "[Paths]\nDefault=C:\\TOLVARIN\n\n[Name]\nApplication=Tolvarin 3.5 Setup\n\n[Files]\nCount=${count}\n${entries}")
file(RENAME ${MEDIA_DIR}/setup.ini.part ${MEDIA_DIR}/setup.ini)
