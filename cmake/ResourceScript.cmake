# The programs' Windows resource scripts in resources/, compiled by windres: pendulix.rc (the
# application icon, the main window's form definition with its icon, the manifest) and
# pendulix-cli.rc, both with the version information of version.rc.

# The version the programs' version information shows is the project's, written in one place.
add_compile_definitions(
  $<$<COMPILE_LANGUAGE:RC>:PENDULIX_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}>
  $<$<COMPILE_LANGUAGE:RC>:PENDULIX_VERSION_MINOR=${PROJECT_VERSION_MINOR}>
  $<$<COMPILE_LANGUAGE:RC>:PENDULIX_VERSION_PATCH=${PROJECT_VERSION_PATCH}>)

# Compiles the resource script `script` (a file name in resources/) into `target`, a Windows
# program.
function(pendulix_add_resource_script target script)
  set(resources ${PROJECT_SOURCE_DIR}/resources)
  # What the scripts embed: windres reports no dependencies of its own, so a change to one of
  # these must be named for the script to be compiled again.
  set(embedded ${resources}/version.rc)
  if(script STREQUAL "pendulix.rc")
    list(APPEND embedded ${resources}/Unit17.ui ${resources}/pendulix.manifest
         ${resources}/icons/mainicon.ico ${resources}/icons/globe.ico)
  endif()
  set_source_files_properties(${resources}/${script} PROPERTIES OBJECT_DEPENDS "${embedded}")
  target_sources(${target} PRIVATE ${resources}/${script})
  target_include_directories(${target} PRIVATE ${resources})
endfunction()
