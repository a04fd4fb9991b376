# Cross build for 64-bit Windows with Debian's mingw-w64, posix thread model
# (std::thread and std::mutex need it). Everything is linked statically, so
# the .exe needs no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(toolchain_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${toolchain_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${toolchain_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${toolchain_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${toolchain_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread go into the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under Wine when one is installed, with the address
# layout fixed: Wine needs the address of Windows' shared user data free,
# and a randomised layout takes it now and then (scripts/fixed-address-layout).
find_program(KESTARA_WINE NAMES wine)
find_program(KESTARA_SETARCH NAMES setarch)
if(KESTARA_WINE AND KESTARA_SETARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTARA_SETARCH} --addr-no-randomize ${KESTARA_WINE})
elseif(KESTARA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTARA_WINE})
endif()
