# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The high-contrast look on the real windows.
tolvik_add_gui_test(test_high_contrast SOURCES test_high_contrast.cpp)
