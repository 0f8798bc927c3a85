# Run by cpack for each package once its files are staged: signs the staged
# program, so that the zip and the installer carry the signed one and the
# build's own Orvalis.exe stays as the linker made it.
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_ORVALIS_PROGRAM}")
if(NOT EXISTS "${program}")
    message(FATAL_ERROR "SignStaged.cmake: no staged ${program}")
endif()
set(CERT "${CPACK_ORVALIS_SIGN_CERT}")
set(FILE "${program}")
include(${CMAKE_CURRENT_LIST_DIR}/Sign.cmake)
