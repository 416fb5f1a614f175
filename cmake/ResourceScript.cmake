# The program's Windows resource script, resources/pendulix.rc: the application icon, the main
# window's form definition with its icon, and the manifest, compiled by windres.

# Compiles the resource script into `target`, a Windows program.
function(pendulix_add_resource_script target)
  set(resources ${PROJECT_SOURCE_DIR}/resources)
  set(script ${resources}/pendulix.rc)
  # What the script embeds: windres reports no dependencies of its own, so a change to one of these
  # must be named for the script to be compiled again.
  set(embedded ${resources}/Unit17.ui ${resources}/pendulix.manifest
               ${resources}/icons/mainicon.ico ${resources}/icons/globe.ico)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${embedded}")
  target_sources(${target} PRIVATE ${script})
  target_include_directories(${target} PRIVATE ${resources})
endfunction()
