# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# What assistive tools see of the window, through Qt's accessibility
# interfaces in the test's own process, under a comma and a point locale.
tolvik_add_gui_test(test_accessibility SOURCES test_accessibility.cpp)
tolvik_add_gui_test(test_accessibility_point_locale SOURCES test_accessibility.cpp
                    ENV "LC_ALL=en_US.UTF-8")
