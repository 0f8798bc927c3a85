# Cross build for 64-bit Windows with MinGW-w64, posix thread model (so that
# std::thread and friends work with the static runtime). Debian names that
# variant's compilers *-posix; other distributions ship only one variant,
# under the plain name. A native build on Windows (MSYS2) needs no toolchain
# file at all.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
foreach(tool IN ITEMS CC:gcc CXX:g++)
    string(REPLACE ":" ";" tool ${tool})
    list(GET tool 0 language)
    list(GET tool 1 name)
    find_program(ORVALIS_MINGW_${language} NAMES ${TOOLCHAIN_PREFIX}-${name}-posix ${TOOLCHAIN_PREFIX}-${name})
    if(NOT ORVALIS_MINGW_${language})
        message(FATAL_ERROR "no ${TOOLCHAIN_PREFIX}-${name}(-posix) on the PATH")
    endif()
endforeach()
set(CMAKE_C_COMPILER ${ORVALIS_MINGW_CC})
set(CMAKE_CXX_COMPILER ${ORVALIS_MINGW_CXX})
set(CMAKE_RC_COMPILER ${TOOLCHAIN_PREFIX}-windres)

if(EXISTS /usr/${TOOLCHAIN_PREFIX})
    set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test executables run under Wine; scripts/test provides the display and prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
