# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The circuit page, under a comma and under a point locale.
tolvik_add_gui_test(test_circuit SOURCES test_circuit.cpp)
tolvik_add_gui_test(test_circuit_point_locale SOURCES test_circuit.cpp ENV "LC_ALL=en_US.UTF-8")
