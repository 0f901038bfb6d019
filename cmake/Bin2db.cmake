# bin2db_add_data: data files turned into a source of a target by bin2db, at
# build time, with the dependencies that rebuild it only when they change.
#
#   find_package(Bin2db)          # installed: /usr/share/cmake/Bin2db
#   include(path/to/Bin2db.cmake) # or from a source tree
#
#   bin2db_add_data(TARGET app SYNTAX gas EXPORT FILES font.bin music.bin)
#
# writes one source that holds every file's data, each under the label of
# its name (font.bin: font_bin, font_bin_end, font_bin_size), and adds it to
# the target. Options:
#   TARGET name       the target the source is added to (required)
#   FILES file...     the data files, relative to the current source folder
#                     (required)
#   SYNTAX name       bin2db's --syntax (default gas); the source's extension
#                     follows it: .c for c, .asm for nasm, masm, rgbds, db,
#                     dasm and avr, .s for the others. The target's project
#                     enables the language that builds it (C, ASM, ASM_NASM).
#   EXPORT, NUL       --export, --nul
#   ALIGN n           --align n
#   SECTION name      --section name
#   SPLIT size        --split size
#   PREFIX text       --prefix text
#   OUTPUT file       the source, relative to the current binary folder
#                     (default: TARGET_data with the extension)
#   HEADER file       with SYNTAX c and EXPORT: --header, relative to the
#                     current binary folder, which is added to the target's
#                     include folders
#   OPTIONS opt...    more of bin2db's options
#
# bin2db is the target of that name where the build has one (its own source
# tree), else the program BIN2DB_EXECUTABLE, found on the PATH. It writes a
# depfile that CMake reads (DEPFILE), and leaves a source that holds the
# same text untouched: with Ninja, whose custom commands CMake marks
# restat, nothing after it is rebuilt then.
include_guard(GLOBAL)
cmake_minimum_required(VERSION 3.20)

function(bin2db_add_data)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "EXPORT;NUL" "TARGET;SYNTAX;ALIGN;SECTION;SPLIT;PREFIX;OUTPUT;HEADER"
                        "FILES;OPTIONS")
  if(NOT ARG_TARGET OR NOT ARG_FILES)
    message(FATAL_ERROR "bin2db_add_data: give TARGET and FILES")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "bin2db_add_data: unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_SYNTAX)
    set(ARG_SYNTAX gas)
  endif()
  string(TOLOWER "${ARG_SYNTAX}" _syntax)
  if(_syntax STREQUAL "c")
    set(_extension .c)
  elseif(_syntax MATCHES "^(nasm|masm|rgbds|db|dasm|avr)$")
    set(_extension .asm)
  else()
    set(_extension .s)
  endif()
  if(NOT ARG_OUTPUT)
    set(ARG_OUTPUT ${ARG_TARGET}_data${_extension})
  endif()
  get_filename_component(_output "${ARG_OUTPUT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")

  if(TARGET bin2db)
    set(_bin2db $<TARGET_FILE:bin2db>)
    set(_depends bin2db)
  else()
    find_program(BIN2DB_EXECUTABLE bin2db REQUIRED)
    set(_bin2db ${BIN2DB_EXECUTABLE})
    set(_depends ${BIN2DB_EXECUTABLE})
  endif()

  set(_command ${_bin2db} --syntax ${ARG_SYNTAX})
  if(ARG_EXPORT)
    list(APPEND _command --export)
  endif()
  if(ARG_NUL)
    list(APPEND _command --nul)
  endif()
  foreach(_option ALIGN SECTION SPLIT PREFIX)
    if(DEFINED ARG_${_option})
      string(TOLOWER ${_option} _name)
      list(APPEND _command --${_name} "${ARG_${_option}}")
    endif()
  endforeach()
  set(_outputs ${_output})
  if(ARG_HEADER)
    get_filename_component(_header "${ARG_HEADER}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    list(APPEND _command --header ${_header})
    list(APPEND _outputs ${_header})
    get_filename_component(_header_folder "${_header}" DIRECTORY)
    target_include_directories(${ARG_TARGET} PRIVATE ${_header_folder})
  endif()
  # Names as the files are written: the labels come from them.
  set(_files)
  foreach(_file IN LISTS ARG_FILES)
    get_filename_component(_path "${_file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND _files ${_path})
  endforeach()
  list(APPEND _command ${ARG_OPTIONS} -o ${_output} --depfile ${_output}.d ${_files})

  add_custom_command(OUTPUT ${_outputs}
                     COMMAND ${_command}
                     DEPENDS ${_files} ${_depends}
                     DEPFILE ${_output}.d
                     COMMENT "bin2db: ${ARG_OUTPUT}"
                     VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE ${_outputs})
endfunction()
