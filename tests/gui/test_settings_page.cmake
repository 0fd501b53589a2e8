# The graph settings page.
tolvik_add_gui_test(test_settings_page SOURCES test_settings_page.cpp)
