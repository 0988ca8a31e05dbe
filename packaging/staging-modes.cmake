# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) between installing into its staging
# folder and building the package. The folders made there follow the umask of
# whoever runs cpack (CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS cannot widen
# it), and the package would make them so on every machine it is installed
# on. Give them the usual rwxr-xr-x.
set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT IS_DIRECTORY "${staging}")
  message(FATAL_ERROR "cpack staging folder not found: '${staging}'")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${staging}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    file(CHMOD "${entry}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
