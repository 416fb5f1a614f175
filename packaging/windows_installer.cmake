# Builds the Windows installer (packaging/Pendulix.wxs) with wixl from the files CPack has staged
# for the Windows download. CPack's External generator runs it with the variables of its
# configuration; the installer lands beside the zip as Pendulix-<version>-win64.msi.
find_program(WIXL wixl)
if(NOT WIXL)
  message(FATAL_ERROR "wixl is missing: the Windows installer is built with it "
                      "(apt-get install wixl; scripts/install-deps.sh test installs it)")
endif()

# wixl finds files only by names relative to its working folder.
file(RELATIVE_PATH files ${CPACK_TOPLEVEL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY})
file(COPY_FILE ${CPACK_PENDULIX_INSTALLER_ICON} ${CPACK_TOPLEVEL_DIRECTORY}/Pendulix.ico)

set(installer ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
execute_process(
  COMMAND ${WIXL} --arch x64 --define Version=${CPACK_PACKAGE_VERSION} --define Files=${files}
          --define Icon=Pendulix.ico --output ${installer} ${CPACK_PENDULIX_INSTALLER_SOURCE}
  WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
# wixl passes over an element or attribute it does not know with a warning only: the installer
# would silently lack what the source asks for.
if(result OR output MATCHES "WARNING|CRITICAL")
  message(FATAL_ERROR "wixl could not build the installer from "
                      "${CPACK_PENDULIX_INSTALLER_SOURCE}:\n${output}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${installer})
