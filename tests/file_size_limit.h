// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A disk that runs out of room, for the tests of failed writes: write()
// runs while no file may grow past `limit` bytes (0: no limit), for root
// too. The signal is ignored so that the write fails instead. POSIX has the
// limit; elsewhere write() runs without one.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

template <typename Write> auto withFileSizeLimit(int limit, Write write)
{
#ifdef Q_OS_UNIX
    if (limit == 0)
        return write();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(limit);
    setrlimit(RLIMIT_FSIZE, &limited);
    struct Restore
    {
        rlimit saved;
        ~Restore() { setrlimit(RLIMIT_FSIZE, &saved); }
    } restore{saved};
    return write();
#else
    Q_UNUSED(limit);
    return write();
#endif
}
