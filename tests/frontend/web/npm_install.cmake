# Installs the npm package PACKAGE (name@version) into FOLDER with NPM, for a test to load
# INSTALLED from there. Where npm cannot (no network), the build goes on and says so, and the test
# that needs the package fails.
execute_process(
  COMMAND ${NPM} install --no-save --no-audit --no-fund --no-package-lock --prefix ${FOLDER}
          ${PACKAGE}
  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE error)
if(failed OR NOT EXISTS ${INSTALLED})
  message(WARNING "${PACKAGE} could not be installed with npm: ${error}")
endif()
