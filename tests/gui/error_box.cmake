# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors

# The error box: its owner window, the blocking while it is open, its text.
tolvik_add_gui_test(test_error_box SOURCES test_error_box.cpp)
