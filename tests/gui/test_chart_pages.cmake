# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The chart pages and their presentation options.
tolvik_add_gui_test(test_chart_pages SOURCES test_chart_pages.cpp)
