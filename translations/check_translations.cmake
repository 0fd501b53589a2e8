# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# Runs lrelease on each translation and fails when a text is unfinished or
# untranslated, so that a language never shows a Ukrainian text by accident.
#   cmake -DLRELEASE=path -DTS_FILES="a.ts;b.ts" -DWORK_DIR=dir -P check_translations.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    execute_process(COMMAND ${LRELEASE} ${ts} -qm ${WORK_DIR}/${name}.qm
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
    set(out "${out}${err}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lrelease failed on ${ts}:\n${out}")
    endif()
    if(NOT out MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
        message(FATAL_ERROR "lrelease said nothing readable about ${ts}:\n${out}")
    endif()
    set(unfinished ${CMAKE_MATCH_3})
    set(untranslated 0)
    if(out MATCHES "Ignored ([0-9]+) untranslated source text")
        set(untranslated ${CMAKE_MATCH_1})
    endif()
    if(unfinished GREATER 0 OR untranslated GREATER 0)
        message(FATAL_ERROR "${ts}: ${unfinished} unfinished and ${untranslated} untranslated "
            "text(s). Translate them in Qt Linguist (linguist ${ts}) and mark them finished.")
    endif()
endforeach()
