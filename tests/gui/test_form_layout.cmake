# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# What the pages show matches the form, at the scale factors 1, 1.5 and 2.
tolvik_add_gui_test(test_form_layout SOURCES test_form_layout.cpp)
foreach(scale 1.5 2)
    add_test(NAME test_form_layout_scale_${scale} COMMAND test_form_layout)
    set_tests_properties(test_form_layout_scale_${scale} PROPERTIES
        ENVIRONMENT "${TOLVIK_TEST_ENV};QT_SCALE_FACTOR=${scale}")
endforeach()
