# find_package(Bin2db): bin2db_add_data (Bin2db.cmake), with the bin2db
# installed beside this file, or else the one on the PATH.
get_filename_component(_bin2db_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
find_program(BIN2DB_EXECUTABLE bin2db HINTS "${_bin2db_prefix}/bin")
unset(_bin2db_prefix)
include("${CMAKE_CURRENT_LIST_DIR}/Bin2db.cmake")
set(Bin2db_FOUND TRUE)
