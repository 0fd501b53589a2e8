// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/bit_btn.h"

#include "controls/window_rules_marks.h"

#include <QIcon>

namespace controls {

BitBtn::BitBtn(QWidget *parent) : QPushButton(parent)
{
    setIconSize(QSize(18, 18));
}

void BitBtn::setKind(Kind kind)
{
    m_kind = kind;
    static const char *const glyphs[] = {"", ":/glyphs/ok.svg", ":/glyphs/close.svg",
                                         ":/glyphs/help.svg"};
    const char *glyph = glyphs[static_cast<int>(kind)];
    setIcon(*glyph ? QIcon(glyph) : QIcon());
    markDefaultButton(this, kind == Kind::Ok);
    // A button starts active exactly when it is a default button.
    setDefault(kind == Kind::Ok);
}

} // namespace controls
