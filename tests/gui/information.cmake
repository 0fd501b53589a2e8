# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The information page, the questions page and the about window in the
# running program.
tolvik_add_gui_test(test_information_pages SOURCES test_information_pages.cpp)
