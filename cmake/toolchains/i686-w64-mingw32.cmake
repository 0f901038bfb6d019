# 32-bit Windows, the platform the program was first made for.
set(ORVANT_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# Tests run under 32-bit Wine: on this machine where its kernel runs 32-bit
# programs, otherwise in the virtual machine of scripts/vm32, at this path.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine)
