# 64-bit Windows.
set(ORVANT_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# Tests run under 64-bit Wine where it is installed.
find_program(ORVANT_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(ORVANT_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANT_WINE64})
endif()
