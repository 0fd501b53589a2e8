# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# Each .ts, brought up to date with the sources in a copy, has every text
# translated and finished: a text added to the code without its translation
# fails here.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK_DIR})
    execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} -extensions cpp,h,ui ${SOURCES}
                            -ts ${WORK_DIR}/${name}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed:\n${out}${err}")
    endif()
    message(STATUS "${out}")
    list(APPEND copies ${WORK_DIR}/${name})
endforeach()
set(TS_FILES ${copies})
include(${CHECK_SCRIPT})
