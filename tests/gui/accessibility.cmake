# What assistive tools see of the window, through Qt's accessibility
# interfaces in the test's own process.
tolvik_add_gui_test(test_accessibility SOURCES test_accessibility.cpp)
