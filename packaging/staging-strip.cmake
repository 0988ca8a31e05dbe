# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) after CPACK_STRIP_FILES has stripped
# the program in the staging folder. Plain strip keeps the .comment section
# (the compiler's version strings) and .note; Debian's own packages drop both.
if(NOT CPACK_TORVENKA_OBJCOPY)
  message(FATAL_ERROR "no objcopy known to strip the program's .comment section")
endif()
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_TORVENKA_PROGRAM}")
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "the program is not in the staging folder: '${program}'")
endif()
execute_process(COMMAND "${CPACK_TORVENKA_OBJCOPY}" --remove-section=.comment
                        --remove-section=.note "${program}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objcopy could not strip ${program}")
endif()
