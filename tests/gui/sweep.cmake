# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The capacitance sweep of the real window, under a comma locale and under
# two point locales (C.UTF-8 is what a fresh system runs in).
tolvik_add_gui_test(test_sweep SOURCES test_sweep.cpp)
add_test(NAME test_sweep_c_locale COMMAND test_sweep)
set_tests_properties(test_sweep_c_locale PROPERTIES ENVIRONMENT "${TOLVIK_TEST_ENV};LC_ALL=C.UTF-8")
add_test(NAME test_sweep_point_locale COMMAND test_sweep)
set_tests_properties(test_sweep_point_locale PROPERTIES
    ENVIRONMENT "${TOLVIK_TEST_ENV};LC_ALL=en_US.UTF-8")
