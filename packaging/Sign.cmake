# Signs one Windows executable in place with Authenticode (SHA-256):
#
#   cmake -DCERT=<file.pfx> -DFILE=<program.exe> -P Sign.cmake
#
# The certificate's password comes from the environment (ORVALIS_SIGN_PASSWORD),
# never from a command line that other users could read. With
# ORVALIS_TIMESTAMP_URL the signature gets an RFC 3161 time stamp from that
# server; without one it names SOURCE_DATE_EPOCH as its signing time, so that a
# signed release is as reproducible as an unsigned one. osslsigncode signs where
# it is found (Linux); otherwise the Windows SDK's signtool.
cmake_minimum_required(VERSION 3.21)
foreach(variable IN ITEMS CERT FILE)
    if("${${variable}}" STREQUAL "")
        message(FATAL_ERROR "Sign.cmake: -D${variable}= is missing")
    endif()
endforeach()
if(NOT EXISTS "${CERT}")
    message(FATAL_ERROR "Sign.cmake: no certificate ${CERT}")
endif()

find_program(OSSLSIGNCODE osslsigncode)
if(OSSLSIGNCODE)
    set(signed "${FILE}.signed")
    file(REMOVE "${signed}")
    set(stamp)
    if(DEFINED ENV{ORVALIS_TIMESTAMP_URL} AND NOT "$ENV{ORVALIS_TIMESTAMP_URL}" STREQUAL "")
        set(stamp -ts "$ENV{ORVALIS_TIMESTAMP_URL}")
    elseif(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(stamp -time "$ENV{SOURCE_DATE_EPOCH}")
    endif()
    # The password goes through a pipe: printf is the shell's own, so it never
    # appears in a process list.
    execute_process(
        COMMAND sh -c "printf '%s' \"$ORVALIS_SIGN_PASSWORD\""
        COMMAND "${OSSLSIGNCODE}" sign -pkcs12 "${CERT}" -readpass - -h sha256 -n Orvalis ${stamp}
                -in "${FILE}" -out "${signed}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        file(REMOVE "${signed}")
        message(FATAL_ERROR "Sign.cmake: signing ${FILE} failed:\n${output}")
    endif()
    file(RENAME "${signed}" "${FILE}")
else()
    # On the PATH, or in the newest Windows SDK.
    set(program_files "ProgramFiles(x86)")
    file(GLOB kits "$ENV{${program_files}}/Windows Kits/10/bin/*/x64")
    list(SORT kits COMPARE NATURAL ORDER DESCENDING)
    find_program(SIGNTOOL signtool HINTS ${kits})
    if(NOT SIGNTOOL)
        message(FATAL_ERROR "Sign.cmake: neither osslsigncode nor signtool was found")
    endif()
    set(stamp)
    if(DEFINED ENV{ORVALIS_TIMESTAMP_URL} AND NOT "$ENV{ORVALIS_TIMESTAMP_URL}" STREQUAL "")
        set(stamp /tr "$ENV{ORVALIS_TIMESTAMP_URL}" /td sha256)
    endif()
    execute_process(
        COMMAND "${SIGNTOOL}" sign /q /fd sha256 /f "${CERT}" /p "$ENV{ORVALIS_SIGN_PASSWORD}" /d Orvalis ${stamp}
                "${FILE}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Sign.cmake: signtool could not sign ${FILE}:\n${output}")
    endif()
endif()
message(STATUS "signed ${FILE}")
