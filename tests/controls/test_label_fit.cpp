// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// A label sized to its text keeps the edge its alignment names and the
// height the form gives it, however often it is fitted.

#include "controls/label_fit.h"

#include <QLabel>
#include <QTest>

class LabelFitTest : public QObject
{
    Q_OBJECT

  private slots:
    void keepsTheNamedEdge_data();
    void keepsTheNamedEdge();
};

void LabelFitTest::keepsTheNamedEdge_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("edge"); // left edge, right edge or centre (doubled)

    // The form puts each label at 24, 59, 89 x 16.
    QTest::newRow("left, shorter text") << int(Qt::AlignLeft) << "С =" << 24;
    QTest::newRow("right, shorter text") << int(Qt::AlignRight | Qt::AlignTop) << "С =" << 113;
    QTest::newRow("right, longer text")
        << int(Qt::AlignRight) << "С початкова ємність конденсатора=" << 113;
    QTest::newRow("centred") << int(Qt::AlignHCenter) << "С =" << 2 * 24 + 89;
    QTest::newRow("leading is left") << int(Qt::AlignLeading) << "С =" << 24;
}

void LabelFitTest::keepsTheNamedEdge()
{
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(int, edge);
    QWidget page;
    QLabel label(text, &page);
    label.setAlignment(Qt::Alignment(alignment));
    label.setGeometry(24, 59, 89, 16);
    for (int round = 0; round < 2; ++round) { // a second fit changes nothing
        controls::fitLabelToText(&label);
        const QRect g = label.geometry();
        QCOMPARE(g.width(), label.sizeHint().width());
        QCOMPARE(g.top(), 59);
        QCOMPARE(g.height(), 16);
        if (alignment & Qt::AlignRight)
            QCOMPARE(g.left() + g.width(), edge);
        else if (alignment & Qt::AlignHCenter)
            QVERIFY(std::abs(2 * g.left() + g.width() - edge) <= 1);
        else
            QCOMPARE(g.left(), edge);
    }
}

QTEST_MAIN(LabelFitTest)
#include "test_label_fit.moc"
