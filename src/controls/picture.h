// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A picture drawn from a vector source at the pixel ratio of the screen it is
// on, so that it stays sharp at any scale. It takes the picture's size, as the
// form's pictures do, and draws it again when the pixel ratio changes (the
// window moved to another screen, a new scale). It is drawn when first shown.

#include <QLabel>

namespace controls {

class Picture : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

  public:
    explicit Picture(QWidget *parent = nullptr);

    // getters:
    QString source() const { return m_source; }

    // setters:
    // A resource path such as ":/pictures/emblem.svg".
    void setSource(const QString &source);

    // The language the program speaks, as an ISO 639-1 code. A picture with
    // words in it may be drawn for a language as a file of its own beside the
    // Ukrainian one, named with the code before the suffix
    // (":/pictures/circuit.en.svg"); where there is none, the source is
    // drawn. Set once at start, before the windows are shown.
    static void setLanguage(const QString &code);

    // The file drawn for a source in the language set.
    static QString drawnSource(const QString &source);

  protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    void renderPicture();

    QString m_source;
    bool m_drawn = false; // the picture itself, not the stand-in
};

} // namespace controls
