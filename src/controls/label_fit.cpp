// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/label_fit.h"

#include <QLabel>
#include <QStyle>

namespace controls {

// Sets a label's width from its size hint and works out the new left edge from the alignment as
// seen on screen.
void fitLabelToText(QLabel *label)
{
    const QRect box = label->geometry();
    const int width = label->sizeHint().width();
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
        Qt::AlignHorizontal_Mask;
    int left = box.left();
    // A 60 wide text in a 100 wide box moves right by 40, or by 20 when centred.
    if (horizontal & Qt::AlignRight)
        left = box.left() + box.width() - width;
    else if (horizontal & Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2;
    label->setGeometry(left, box.top(), width, box.height());
}

} // namespace controls
