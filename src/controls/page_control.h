// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The page control of the main window: a tab widget whose pages keep their
// place in page order while their tabs are hidden and shown, and which can
// show a page whose tab is hidden (then no tab is selected).

#include <QTabWidget>

namespace controls {

class PageControl : public QTabWidget
{
    Q_OBJECT

  public:
    explicit PageControl(QWidget *parent = nullptr);

    // Shows the page's tab at its place in page order; the active page stays.
    void revealTab(QWidget *page);
    // Hides the page's tab; if the page was active, the page whose tab now
    // stands at the same position (or the new last tab) becomes active.
    void hideTab(QWidget *page);
    bool isTabShown(QWidget *page) const;
    // Makes the page active; its tab is selected only if it is shown.
    void showPage(QWidget *page);
    // Ctrl+Tab / Ctrl+Shift+Tab: the next or previous page whose tab is
    // shown, wrapping round.
    void selectNextShownPage(bool forward);

  signals:
    // A page's tab was shown or hidden by revealTab() or hideTab().
    void tabShownChanged(int index);

  protected:
    void tabInserted(int index) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The nearest shown page before or after the active one; -1 if none.
    int adjacentShownPage(bool forward, bool wrap) const;
};

} // namespace controls
