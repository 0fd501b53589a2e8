// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The work file's model: numbers come back as the same doubles, and number
// texts move to the other decimal separator while nothing else changes.

#include "work/work_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The smallest file the reader takes: every control there, nothing done.
work::Work empty()
{
    // Controls are filled from the model's own lists of names, so a control added there is in this
    // file too.
    work::Work w;
    for (const std::string &name : work::textControls())
        w.texts[name] = "";
    // These four overwrite the empty strings the loop above has just stored, so they have to come
    // after it. Only the first pair spells out its type; the list takes its element type from that
    // one, and the others convert to it.
    for (const auto &[name, text] : {std::pair<std::string, std::string>{"SpinEdit1", "100"},
                                     {"SpinEdit2", "1"},
                                     {"SpinEdit3", "1"},
                                     {"SpinEdit4", "16"}})
        w.texts[name] = text;
    for (const std::string &name : work::resultControls())
        w.results[name] = {"", work::Shade::Face};
    for (const std::string &name : work::checkedControls())
        w.checked[name] = false;
    for (const std::string &name : work::enabledControls())
        w.enabled[name] = true;
    // Each chart gets its full number of series, all without points. The tests index into them, as
    // with charts[1].series[1], so the sizes must be set here.
    for (std::size_t c = 0; c < 4; ++c)
        w.charts[c].series.resize(std::size_t(work::seriesCounts[c]));
    w.report.sections.assign(work::reportSections, true);
    return w;
}

} // namespace

// Each test starts from its own empty() and shares no state with the others. Most write the model,
// read it back, and then edit the written JSON to stand for an older or a malformed file. Qt Test
// pairs a slot with its _data slot by name and runs it once for each row.
class TestWorkModel : public QObject
{
    Q_OBJECT

  private slots:
    void numbersComeBackExactly_data();
    void numbersComeBackExactly();
    void relocalise_data();
    void relocalise();
    void firstVersionHasNoViews();
    void variantKeptUnderItsOwnKey();
    void measuredReadings();
};

void TestWorkModel::numbersComeBackExactly_data()
{
    QTest::addColumn<double>("value");
    // The sum is 0.30000000000000004 as a double, which takes 17 significant digits; 15 would give
    // 0.3.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2;
    QTest::newRow("one third") << 1.0 / 3.0;
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("negative") << -12345.678901234567;
    // This is 2^54. Doubles from here up lie 4 apart, so not every whole number has one of its
    // own, though this one does.
    QTest::newRow("whole beyond 2^53") << 18014398509481984.0;
}

void TestWorkModel::numbersComeBackExactly()
{
    QFETCH(double, value);
    work::Work w = empty();
    w.coil = {value, value, value, value};
    // The colour's top byte is set: 0xff0000ff is 4278190335, more than a signed 32-bit integer
    // holds, so it has to be read as an unsigned number.
    w.charts[1].series[1] = {{value, -value, 0xff0000ffu}};
    w.phasor = work::CircuitState{value, 1, 2, 3, 4, 5};
    const work::ReadResult back = work::read(work::write(w));
    // A failed check returns from the test here, before back.work is dereferenced below.
    QVERIFY2(back.work, back.error.c_str());
    QCOMPARE(back.work->coil[0], value);
    const work::Point p = back.work->charts[1].series[1].at(0);
    QCOMPARE(p.x, value);
    QCOMPARE(p.y, -value);
    QCOMPARE(p.argb, 0xff0000ffu);
    QCOMPARE((*back.work->phasor)[0], value);
    // Comparing the whole text also takes in what is not compared singly above, such as coil[1] to
    // coil[3] and the phasor's other five values.
    QCOMPARE(work::write(*back.work), work::write(w));
}

void TestWorkModel::relocalise_data()
{
    QTest::addColumn<QString>("written");      // with a comma
    QTest::addColumn<QString>("opened");       // in a field, under a point
    QTest::addColumn<QString>("openedResult"); // in a result field
    QTest::newRow("reading") << "0,8"
                             << "0.8"
                             << "0.8";
    QTest::newRow("exponent") << "1,5E-5"
                              << "1.5E-5"
                              << "1.5E-5";
    // The one row where a field and a result differ. In a field the last comma belongs to a number
    // still being typed and becomes a point; in a result it may be the sentence's own, so it
    // stays.
    QTest::newRow("typed without a digit after") << "12,"
                                                 << "12."
                                                 << "12,";
    QTest::newRow("result") << "Zк=123,456Ом"
                            << "Zк=123.456Ом"
                            << "Zк=123.456Ом";
    // Only the comma between two digits moves; the full stop at the end has no digit after it.
    QTest::newRow("result with a full stop") << "cos(fi)к=0,16."
                                             << "cos(fi)к=0.16."
                                             << "cos(fi)к=0.16.";
    QTest::newRow("placeholder") << "Zк=...Ом"
                                 << "Zк=...Ом"
                                 << "Zк=...Ом";
    QTest::newRow("word with a comma") << "так, ні"
                                       << "так, ні"
                                       << "так, ні";
}

void TestWorkModel::relocalise()
{
    QFETCH(QString, written);
    QFETCH(QString, opened);
    QFETCH(QString, openedResult);
    work::Work w = empty();
    // The same text goes into four places, since the rule depends on the place: two input fields,
    // a result and the report's prose.
    w.texts["Edit2"] = written.toStdString();
    w.results["StaticText1"].text = written.toStdString();
    w.frequency.texts[0] = written.toStdString();
    w.report.conclusion = written.toStdString();
    work::relocalise(w, ".");
    QCOMPARE(QString::fromStdString(w.texts["Edit2"]), opened);
    QCOMPARE(QString::fromStdString(w.results["StaticText1"].text), openedResult);
    QCOMPARE(QString::fromStdString(w.frequency.texts[0]), opened);
    QCOMPARE(QString::fromStdString(w.report.conclusion), written); // typed prose stays
    QCOMPARE(w.decimalSeparator, std::string("."));
    // A result's sentence comes back whole.
    work::relocalise(w, ",");
    // On the way back "0.16." has to become "0,16." and not "0,16,": the separator turns, the
    // closing full stop does not.
    QCOMPARE(QString::fromStdString(w.results["StaticText1"].text), written);
}

// Files written before views were saved open with none: each chart as the
// window sets it up, the frequency window on its first chart, no cursor.
void TestWorkModel::firstVersionHasNoViews()
{
    work::Work w = empty();
    w.charts[2].view = work::View{{0, 16, false, true}, {0, 1, false, false}, {{0, 4, 0, 2}}};
    w.frequency.page = 3;
    w.frequency.cursor = 50;
    w.frequency.charts[1].view = w.charts[2].view;
    // Views, page and cursor first survive a round trip at the current version. Their absence
    // further down is then due to the older file, not to a writer that drops them.
    const work::ReadResult now = work::read(work::write(w));
    QVERIFY2(now.work, now.error.c_str());
    QCOMPARE(work::write(*now.work), work::write(w));

    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(work::write(w))).object();
    root["version"] = 1;
    QJsonArray charts = root["charts"].toArray();
    // Iterating a QJsonArray gives references that stand for its elements, so assigning to chart
    // changes the array. The object taken from it is a copy and must be assigned back.
    for (auto &&chart : charts) {
        QJsonObject o = chart.toObject();
        o.remove("view");
        chart = o;
    }
    // toArray() returned a copy, so root keeps the old charts until this line.
    root["charts"] = charts;
    QJsonObject frequency = root["frequency"].toObject();
    for (const char *key : {"page", "cursor", "charts"})
        frequency.remove(key);
    root["frequency"] = frequency;
    const work::ReadResult old = work::read(QJsonDocument(root).toJson().toStdString());
    QVERIFY2(old.work, old.error.c_str());
    QVERIFY(!old.work->charts[2].view);
    // The page set above was 3; with its key gone the reader falls back to 0, the first chart.
    QCOMPARE(old.work->frequency.page, 0);
    QVERIFY(!old.work->frequency.cursor);
    QVERIFY(!old.work->frequency.charts[1].view);
}

// The variant typed in the report dialog and the frequency window's having
// been opened: kept under "instructor" and read back; a file without that key (an earlier version,
// or this version from a build without it) opens with no variant; a wrong shape is refused there.
void TestWorkModel::variantKeptUnderItsOwnKey()
{
    work::Work w = empty();
    w.report.variant = "12";
    w.frequency.opened = true;
    const std::string bytes = work::write(w);
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
    QCOMPARE(root["version"].toInt(), 3);
    QCOMPARE(root["instructor"].toObject()["variant"].toString(), QString("12"));
    const work::ReadResult back = work::read(bytes);
    QVERIFY2(back.work, back.error.c_str());
    QCOMPARE(back.work->report.variant, std::string("12"));
    QVERIFY(back.work->frequency.opened);

    // Dropping this one key clears both the variant and the frequency window's opened flag, as the
    // checks in the loop show.
    root.remove("instructor");
    for (int version : {2, 3}) {
        root["version"] = version;
        const work::ReadResult without = work::read(QJsonDocument(root).toJson().toStdString());
        QVERIFY2(without.work, without.error.c_str());
        QVERIFY(without.work->report.variant.empty());
        QVERIFY(!without.work->frequency.opened);
    }
    // The loop has left the version at 3, which was just read without trouble, so the refusal
    // comes from the number standing where an object belongs.
    root["instructor"] = 12;
    const work::ReadResult wrong = work::read(QJsonDocument(root).toJson().toStdString());
    QVERIFY(!wrong.work);
    QVERIFY2(QString::fromStdString(wrong.error).contains("instructor"), wrong.error.c_str());
}

// The bench's readings come back cell for cell, empty cells included; a
// version 2 file has none, and a reading that means nothing is refused.
void TestWorkModel::measuredReadings()
{
    work::Work w = empty();
    work::Measured m;
    m.fittedCurve = false;
    // A row has eight cells, each a number or empty. The gaps fall in different columns in the two
    // rows, so a cell that slipped sideways would show.
    m.rows.push_back({10, std::nullopt, 1.0 / 3.0, 200.5, std::nullopt, 3, 0.9, -12.5});
    m.rows.push_back({std::nullopt, 50, 0.1 + 0.2, {}, {}, {}, {}, {}});
    w.measured = m;
    const std::string written = work::write(w);
    const work::ReadResult back = work::read(written);
    QVERIFY2(back.work, back.error.c_str());
    QVERIFY(back.work->measured);
    QCOMPARE(back.work->measured->rows, m.rows);
    QCOMPARE(back.work->measured->fittedCurve, false);
    QCOMPARE(work::write(*back.work), written);

    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(written)).object();
    // Only the version changes; the "measured" key is still in the file. The reader goes by the
    // version and leaves the readings out.
    root["version"] = 2;
    const work::ReadResult old = work::read(QJsonDocument(root).toJson().toStdString());
    QVERIFY2(old.work, old.error.c_str());
    QVERIFY(!old.work->measured);

    // Back to 3, or the readings would be passed over and the bad cell never looked at.
    root["version"] = 3;
    QJsonObject measured = root["measured"].toObject();
    QJsonArray rows = measured["rows"].toArray();
    QJsonArray row = rows[0].toArray();
    // The first cell held 10, and zero is refused there. Row, rows and measured are all copies, so
    // the change is put back level by level, up to root.
    row[0] = 0;
    rows[0] = row;
    measured["rows"] = rows;
    root["measured"] = measured;
    const work::ReadResult bad = work::read(QJsonDocument(root).toJson().toStdString());
    QVERIFY(!bad.work);
    // The message gives the cell's place, with row and column counted from zero.
    QVERIFY2(QString::fromStdString(bad.error).contains("measured.rows[0][0]"), bad.error.c_str());
}

QTEST_GUILESS_MAIN(TestWorkModel)
#include "test_work_model.moc"
