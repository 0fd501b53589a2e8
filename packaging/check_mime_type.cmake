# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# Builds a database of types from the program's types alone, as the desktop
# does after installing, and checks that *.tolvik and *.tolvik-group name
# them and that the desktop entry opens them with the file.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/packages)
file(COPY ${TYPE} DESTINATION ${DIR}/packages)
# The folder is named as a data folder's "mime", on the search path, so the
# tool has nothing to note but errors.
get_filename_component(data ${DIR} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${data} ${UPDATE} ${DIR}
    RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed OR NOT errors STREQUAL "")
    message(FATAL_ERROR "update-mime-database refused the type: ${errors}")
endif()
file(READ ${DIR}/globs2 globs)
if(NOT globs MATCHES "application/x-tolvik-work:\\*\\.tolvik")
    message(FATAL_ERROR "*.tolvik does not name application/x-tolvik-work:\n${globs}")
endif()
if(NOT globs MATCHES "application/x-tolvik-group:\\*\\.tolvik-group")
    message(FATAL_ERROR "*.tolvik-group does not name application/x-tolvik-group:\n${globs}")
endif()
file(READ ${ENTRY} entry)
if(NOT entry MATCHES "\nMimeType=application/x-tolvik-work;application/x-tolvik-group;"
   OR NOT entry MATCHES "\nExec=Tolvik %f\n")
    message(FATAL_ERROR "The desktop entry does not open application/x-tolvik-work and -group")
endif()
