# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The phasor diagram: its drawing, and its window in the running program.
tolvik_add_gui_test(test_phasor_drawing SOURCES test_phasor_drawing.cpp)
tolvik_add_gui_test(test_phasor_window SOURCES test_phasor_window.cpp)
tolvik_add_gui_test(test_phasor_window_point_locale SOURCES test_phasor_window.cpp ENV "LC_ALL=en_US.UTF-8")
