# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The graph settings page.
tolvik_add_gui_test(test_settings_page SOURCES test_settings_page.cpp)
