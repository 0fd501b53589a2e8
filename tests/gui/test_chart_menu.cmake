# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The charts' context menu: images, data, kept curves; comma and point locale.
tolvik_add_gui_test(test_chart_menu SOURCES test_chart_menu.cpp)
tolvik_add_gui_test(test_chart_menu_point_locale SOURCES test_chart_menu.cpp ENV "LC_ALL=en_US.UTF-8")
