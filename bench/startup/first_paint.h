// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The end of a start-up measurement: once a window's first paint has been
// put on the screen, print the wall-clock time of that moment and the time
// since main() began, and end the process at once, so that nothing after
// the first paint (teardown included) counts.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

// Nanoseconds of the real-time clock, which the launching script can read too.
inline long long realTimeNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

class FirstPaint : public QObject
{
  public:
    FirstPaint(QWidget *window, long long mainStartNs) : m_mainStartNs(mainStartNs)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window is painted first, then its controls, then the whole is
        // flushed to the screen; a zero timer fires after that flush.
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, &FirstPaint::report);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void report() const
    {
        const long long now = realTimeNs();
        // wall-clock ns at the first paint, then ns since main() began
        std::printf("%lld %lld\n", now, now - m_mainStartNs);
        std::fflush(stdout);
        std::_Exit(0);
    }

    long long m_mainStartNs;
    bool m_painted = false;
};

} // namespace bench
