// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A push button of a stock kind: the kind gives its glyph, and an OK button
// is a default button (the Enter key presses it, see the window rules).

#include <QPushButton>

namespace controls {

class BitBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)

  public:
    enum class Kind
    {
        Custom,
        Ok,
        Close,
        Help
    };
    Q_ENUM(Kind)

    explicit BitBtn(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

  private:
    Kind m_kind = Kind::Custom;
};

} // namespace controls
