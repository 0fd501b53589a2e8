# The capacitance sweep of the real window.
tolvik_add_gui_test(test_sweep SOURCES test_sweep.cpp)
