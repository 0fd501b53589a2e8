# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The coil test through the real AT-SPI bus, with the keyboard alone, under
# an Xvfb of its own. Debian's Python, which has pyatspi; skipped (77) only
# when the buses cannot be started. Linux only: AT-SPI is the desktop's bus.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_program(TOLVIK_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
endif()
if(TOLVIK_SYSTEM_PYTHON)
    add_test(NAME test_at_spi_coil_test
             COMMAND ${TOLVIK_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/at_spi_coil_test.py
                     $<TARGET_FILE:Tolvik>)
    set_tests_properties(test_at_spi_coil_test PROPERTIES
        ENVIRONMENT "${TOLVIK_TEST_ENV}" SKIP_RETURN_CODE 77 TIMEOUT 900)
endif()
