// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The instructor's group without a window: the student list reader, the
// refusals of bad input, the variants' determinism (the same bytes on every
// machine, against files kept beside this test), the group file's checks,
// the CSV writer's quoting, and the check of works.

#include "group/check.h"
#include "group/group.h"
#include "group/student_list.h"
#include "group/tables.h"
#include "student_work.h"

#include <QFile>
#include <QTest>

#include <set>
#include <tuple>

using namespace group;

namespace {

// Names are numbered from 1, so they are distinct and non-empty; a count of 0 gives an empty list.
std::vector<std::string> names(int count)
{
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back("Студент " + std::to_string(i));
    return out;
}

// The group the expected files were written from.
Group fixedGroup()
{
    // The comma and the double quote make the kept CSV files exercise quoting. Order matters too:
    // check() takes variants[1] as its work and variants[2] as the neighbour, and a changed name
    // no longer matches the kept files.
    const std::vector<std::string> students{"Іваненко Іван", "Коваль, Олена", "О\"Браєн Пет",
                                            "Шевчук Марія", "Бондар Тарас"};
    // The optional is dereferenced unchecked, so these arguments must stay ones makeGroup accepts.
    // groupFileRefused_data() searches the written file for this seed as text; change both
    // together.
    return *makeGroup("ЕП-21", students, {}, 20261218).group;
}

// A file that cannot be opened yields a text with its path instead of an empty array, so the
// failing QCOMPARE shows which file was wanted.
QByteArray expectedFile(const char *name)
{
    // The macro must be a string literal, since it is joined to "/" at compile time. The file is
    // opened without QIODevice::Text, so CRLF line ends are compared as they are stored.
    QFile file(QStringLiteral(TOLVIK_GROUP_EXPECTED "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + file.fileName().toUtf8() + ">";
    return file.readAll();
}

// QCOMPARE prints both sides of a QByteArray mismatch. The conversion goes by length, so a zero
// byte would not cut the text.
QByteArray bytes(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// Replaces the first occurrence and leaves the text alone if there is none. The refusal rows need
// the match: a pattern the writer no longer produces leaves a valid file, and the row then fails
// because the reader takes it. The "english" change in check() relies on the opposite, passing
// texts that lack the pattern.
std::string withReplaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each with the slot of the same name plus
// _data, which fills its table. A renamed test must take its _data slot along, or QFETCH finds no
// data.
class TestGroup : public QObject
{
    Q_OBJECT

  private slots:
    void studentList_data();
    void studentList();
    void badInput_data();
    void badInput();
    void sameSeedSameBytes();
    void variantsFitTheSettingsPage();
    void groupFileRefused_data();
    void groupFileRefused();
    void csvQuoting();
    void check_data();
    void check();
    void unreadableWorkGetsItsRow();
};

void TestGroup::studentList_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QStringList>("students");

    // Runs of blanks inside a name shrink to one space, and the line holding just a tab gives no
    // student.
    QTest::newRow("typed, CRLF, blank lines, blanks")
        << QByteArray("Іваненко Іван\r\n\r\n   Петренко    Петро \n\t\n") << false
        << QStringList{"Іваненко Іван", "Петренко Петро"};
    // In a typed list the quote and the comma are ordinary characters; the tab becomes a space.
    QTest::newRow("typed with a tab and a quote")
        << QByteArray("О\"Браєн\tПет\nКоваль, Олена") << false
        << QStringList{"О\"Браєн Пет", "Коваль, Олена"};
    // The header picks the column, and the semicolon inside quotes does not split the name.
    QTest::newRow("Calc: semicolons, ПІБ in the second column")
        << QByteArray("№;ПІБ;Група\r\n1;Іваненко Іван;ЕП-21\r\n2;\"Коваль; Олена\";ЕП-21\r\n")
        << true << QStringList{"Іваненко Іван", "Коваль; Олена"};
    // The escape \xBF ends at M because M is no hex digit; a header starting with A to F would be
    // swallowed into it. Inside the quoted cell each doubled quote stands for one.
    QTest::newRow("BOM, commas, Name, doubled quotes")
        << QByteArray("\xEF\xBB\xBFMark,Name\n5,\"O'Brien, \"\"Pat\"\"\"\n4,Шевчук Марія") << true
        << QStringList{"O'Brien, \"Pat\"", "Шевчук Марія"};
    // With no known header the first record is a student, not a heading to skip.
    QTest::newRow("tabs, no header: the first column")
        << QByteArray("Іваненко Іван\t5\nПетренко Петро\t4\n") << true
        << QStringList{"Іваненко Іван", "Петренко Петро"};
    // The CRLF inside the quotes becomes one space instead of ending the record, and the record of
    // two empty cells is skipped.
    QTest::newRow("a line end inside quotes, an empty record")
        << QByteArray("\"Іваненко\r\nІван\",1\n,\n\"Бондар Тарас\",2") << true
        << QStringList{"Іваненко Іван", "Бондар Тарас"};
    QTest::newRow("one column, header in capitals")
        << QByteArray("ПІБ\nБондар Тарас\n") << true << QStringList{"Бондар Тарас"};
}

void TestGroup::studentList()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, csv);
    QFETCH(QStringList, students);
    // The view borrows the bytes of `text`, which lives until the test returns, and passes their
    // length rather than relying on a final zero.
    const StudentList list = readStudentList(std::string_view(text.constData(), text.size()),
                                             csv ? ListSource::Csv : ListSource::Typed);
    // Checked before the names, so that an unexpected refusal prints its reason and not just a
    // list that differs.
    QVERIFY2(list.error.empty(), list.error.c_str());
    QStringList got;
    for (const std::string &s : list.students)
        got << QString::fromStdString(s);
    QCOMPARE(got, students);
}

// Every refusal says what is wrong in words the instructor knows.
void TestGroup::badInput_data()
{
    QTest::addColumn<QByteArray>("list");       // a typed list, or empty to use `ranges`
    QTest::addColumn<QString>("rangeChange");   // "coilR 60 20": a range set to min max
    QTest::addColumn<QStringList>("mentioned"); // what the message names

    // The loop includes maxStudents itself, so it writes one name too many: 0 to 1000 is 1001
    // names for a limit of 1000.
    QByteArray many;
    for (int i = 0; i <= int(maxStudents); ++i)
        many += "Студент " + QByteArray::number(i) + "\n";
    QTest::newRow("empty list") << QByteArray(" \n\n") << QString() << QStringList{"немає"};
    QTest::newRow("1001 names") << many << QString() << QStringList{"1000"};
    // The long name stands on the second line, so the message has to count lines and give the
    // length it met.
    QTest::newRow("a name of 10000 characters")
        << QByteArray("Іваненко Іван\n") + QByteArray(10000, 'a') << QString()
        << QStringList{"Рядок 2", "200", "10000"};
    // 0xCF opens a two-byte UTF-8 sequence, but 0xE5 is not a continuation byte, so decoding fails
    // at the first character.
    QTest::newRow("not UTF-8") << QByteArray("\xcf\xe5\xf2\xf0\xe5\xed\xea\xee") << QString()
                               << QStringList{"UTF-8"};
    QTest::newRow("R: minimum above maximum")
        << QByteArray() << "coilR 60 20" << QStringList{"опір котушки R", "60", "20"};
    // Resonant capacitance is 1/(ω²L), so a large L pushes it down and the advice is to reduce L.
    // The next row is the reverse: a low frequency pushes it up, and the advice is to raise f.
    QTest::newRow("L too large: C рез too small")
        << QByteArray() << "coilL 8 10" << QStringList{"індуктивність котушки L", "зменште"};
    QTest::newRow("f too low: C рез too large")
        << QByteArray() << "frequency 5 10" << QStringList{"частота f", "збільште"};
    QTest::newRow("U beyond the circuit page's field")
        << QByteArray() << "circuitVoltage 150 300" << QStringList{"Uвх", "200"};
    // Zero itself is refused, not just negative values: the message asks for more than 0.
    QTest::newRow("a zero voltage")
        << QByteArray() << "dcVoltage 0 10" << QStringList{"постійному", "більшими за 0"};
}

void TestGroup::badInput()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, rangeChange);
    QFETCH(QStringList, mentioned);

    std::string error;
    // An empty rangeChange means the row tests the list; otherwise its list column is unused and
    // the names are good ones, so the refusal has to come from the ranges.
    if (rangeChange.isEmpty()) {
        const StudentList read =
            readStudentList(std::string_view(list.constData(), list.size()), ListSource::Typed);
        QVERIFY(read.students.empty());
        error = read.error;
    } else {
        const QStringList parts = rangeChange.split(' ');
        Ranges ranges;
        // "coilR 60 20" finds the field whose key is coilR and sets that member to {60, 20}; the
        // other ranges keep their defaults. A key that matches no field changes nothing.
        for (const RangeField &field : rangeFields()) {
            if (parts[0] == QLatin1String(field.key))
                ranges.*(field.range) = {parts[1].toDouble(), parts[2].toDouble()};
        }
        const MakeResult made = makeGroup("ЕП-21", names(3), ranges, 1);
        QVERIFY(!made.group);
        error = made.error;
    }
    for (const QString &word : mentioned)
        QVERIFY2(QString::fromStdString(error).contains(word), error.c_str());
}

// The same students, ranges and seed give the same bytes, here and under
// wine: the group file and the CSV files are compared with files written
// once and kept.
void TestGroup::sameSeedSameBytes()
{
    const Group g = fixedGroup();
    // A change to the drawing of variants, to the order of fields or to number formatting shows up
    // here as a byte difference. The two CSV comparisons below cover the tables built from the
    // same group.
    QCOMPARE(bytes(write(g)), expectedFile("group.tolvik-group"));
    QCOMPARE(bytes(csv(studentTable(g))), expectedFile("students.csv"));
    QCOMPARE(bytes(csv(keyTable(g))), expectedFile("key.csv"));
    // Read back, it is the same group; another seed gives other readings.
    const ReadResult back = read(write(g));
    QVERIFY2(back.group, back.error.c_str());
    QVERIFY(*back.group == g);
    // The first student's name and the ranges stay the same, so a seed that had no effect on the
    // first variant would be noticed.
    const Group other = *makeGroup(g.name, {"Іваненко Іван"}, g.ranges, g.seed + 1).group;
    QVERIFY(!(other.variants[0].readings == g.variants[0].readings));
}

// Over a large group: every variant's C рез lies inside what the settings
// page accepts around it, cos phi к is realistic, and no two variants share
// their readings.
void TestGroup::variantsFitTheSettingsPage()
{
    const MakeResult made = makeGroup("ЕП-21", names(int(maxStudents)), {}, 99, 3);
    QVERIFY2(made.group, made.error.c_str());
    // Holds the five readings of each variant seen so far; insert() reports false in `second` when
    // the same five are already there.
    std::set<std::tuple<double, double, double, double, double>> seen;
    for (const Variant &v : made.group->variants) {
        const AnswerKey key = answerKey(v, ".");
        // coil[5] is C рез and coil[4], used below, is cos phi к; both depend on the order of the
        // results in the answer key.
        const double c = key.coil[5].value;
        QVERIFY(c >= minResonantCapacitance && c <= maxResonantCapacitance);
        QVERIFY(v.cInitial >= 1 && v.cInitial <= 20 && v.cFinal <= 30);
        // Strict on both sides: resonance must lie inside the sweep, never on its first or last
        // point.
        QVERIFY(v.cInitial < c && c < v.cFinal);
        QVERIFY(key.coil[4].value > 0.04 && key.coil[4].value < 0.6);
        QVERIFY(int(v.voltage) % 5 == 0 && v.voltage >= 20 && v.voltage <= 100);
        const auto &r = v.readings;
        // Rounding again must change nothing, so the stored current is exactly what the meter
        // would show. The comparison is exact on purpose.
        QVERIFY(meterReading(r.acCurrent, 3) == r.acCurrent);
        QVERIFY(
            seen.insert({r.acVoltage, r.acCurrent, r.frequency, r.dcVoltage, r.dcCurrent}).second);
    }
}

void TestGroup::groupFileRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("mentioned");

    const std::string good = write(fixedGroup());
    // The patterns are matched against the writer's own text, spaces and line breaks included, so
    // a change in its layout means changing them too.
    const auto edited = [&](const std::string &from, const std::string &to) {
        return bytes(withReplaced(good, from, to));
    };
    QTest::newRow("empty") << QByteArray() << "порожній";
    // Half of the file leaves its outer brace unclosed.
    QTest::newRow("cut short") << bytes(good.substr(0, good.size() / 2)) << "пошкоджений";
    QTest::newRow("a work file") << QByteArray(R"({"format": "tolvik-work", "version": 3})")
                                 << "іншої програми";
    QTest::newRow("newer") << edited("\"version\": 1", "\"version\": 7") << "новішою";
    // The seed is stored as a string; a bare number in its place is refused.
    QTest::newRow("bad seed") << edited("\"seed\": \"20261218\"", "\"seed\": 5") << "seed";
    // Only the minimum is replaced, 20 by 90; the maximum that follows stays and is now the
    // smaller.
    QTest::newRow("min above max")
        << edited("\"coilR\": [\n            20,", "\"coilR\": [\n            90,") << "найбільше";
    // The old value is kept as the value of a spare key "x", so the text stays well-formed and the
    // refusal is about the new reading. The cFinal and step rows use the same trick.
    QTest::newRow("a reading with more digits than the meters")
        << edited("\"acCurrent\": ", "\"acCurrent\": 0.12345, \"x\": ") << "acCurrent";
    QTest::newRow("C рез outside the sweep")
        << edited("\"cFinal\": ", "\"cFinal\": 2, \"x\": ") << "variants[0]";
    QTest::newRow("a step the list lacks")
        << edited("\"step\": ", "\"step\": 0.3, \"x\": ") << "step";
    // 1e80 fits no integer type, yet the message must still be the one about the allowed range.
    QTest::newRow("a number beyond any")
        << edited("\"number\": 2", "\"number\": 1e80") << "від 1 до 1000";
    // 3 is within the range but does not follow 1.
    QTest::newRow("out of order") << edited("\"number\": 2", "\"number\": 3") << "по порядку";
    Group twins = fixedGroup();
    Variant &second = twins.variants[1];
    second = twins.variants[0];
    // The copy also brought number 1 along; putting 2 back keeps the numbering right, so that the
    // repeated readings are what gets refused.
    second.number = 2;
    QTest::newRow("two variants with the same readings") << bytes(write(twins)) << "варіант 1";
    QTest::newRow("an empty name")
        << edited("\"student\": \"Іваненко Іван\"", "\"student\": \"  \"") << "порожнє";
}

void TestGroup::groupFileRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, mentioned);
    const ReadResult result = read(std::string_view(file.constData(), file.size()));
    QVERIFY(!result.group);
    QVERIFY2(QString::fromStdString(result.error).contains(mentioned), result.error.c_str());
}

void TestGroup::csvQuoting()
{
    // Each cell is a text and a flag that marks a number. The flag decides two things below:
    // "0.456" may get a decimal comma, and "-3" stays as it is while the text "=1+1" gets an
    // apostrophe in front.
    Table t{{"Студент", "Число"},
            {{{"Коваль, Олена", false}, {"0.456", true}},
             {{"О\"Браєн", false}, {"1.23E-4", true}},
             {{"Іван\nПетро\tМ", false}, {"12", true}},
             {{"=1+1", false}, {"-3", true}},
             {{" пробіл", false}, {"", false}}}};
    // Records end in CRLF, but the line end inside a quoted cell stays a bare LF. A leading space
    // is enough to need quotes.
    QCOMPARE(bytes(csv(t)), QByteArray("\xEF\xBB\xBF"
                                       "Студент,Число\r\n"
                                       "\"Коваль, Олена\",0.456\r\n"
                                       "\"О\"\"Браєн\",1.23E-4\r\n"
                                       "\"Іван\nПетро\tМ\",12\r\n"
                                       "'=1+1,-3\r\n"
                                       "\" пробіл\",\r\n"));
    // For a comma locale's Calc: semicolons between cells, commas in numbers.
    QCOMPARE(bytes(csv(t, commaDecimalCsv)), QByteArray("\xEF\xBB\xBF"
                                                        "Студент;Число\r\n"
                                                        "Коваль, Олена;0,456\r\n"
                                                        "\"О\"\"Браєн\";1,23E-4\r\n"
                                                        "\"Іван\nПетро\tМ\";12\r\n"
                                                        "'=1+1;-3\r\n"
                                                        "\" пробіл\";\r\n"));
    // This form has no BOM, quotes or apostrophes, so a tab or line end inside a cell becomes a
    // space; otherwise it would split the cell or the row.
    QCOMPARE(bytes(tabSeparated(t, ",")), QByteArray("Студент\tЧисло\n"
                                                     "Коваль, Олена\t0,456\n"
                                                     "О\"Браєн\t1,23E-4\n"
                                                     "Іван Петро М\t12\n"
                                                     "=1+1\t-3\n"
                                                     " пробіл\t\n"));
}

// What the check finds in works made from a variant and then changed: a
// table of the change, the marks it should give and what the row says.
void TestGroup::check_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("consistency"); // Consistency
    QTest::addColumn<bool>("otherStudent");
    QTest::addColumn<bool>("otherGroup");
    QTest::addColumn<double>("tolerance");

    const int follows = int(Consistency::Follows), differs = int(Consistency::Differs);
    QTest::newRow("the student's own work") << "" << 21 << 0 << follows << false << false << 0.0;
    QTest::newRow("with a point") << "point" << 21 << 0 << follows << false << false << 0.0;
    QTest::newRow("written in English") << "english" << 21 << 0 << follows << false << false << 0.0;
    QTest::newRow("a neighbour's work, name changed")
        << "name" << 21 << 0 << follows << true << false << 0.0;
    QTest::newRow("another group") << "group" << 21 << 0 << follows << false << true << 0.0;
    QTest::newRow("a result edited by hand")
        << "edit" << 20 << 0 << differs << false << false << 0.0;
    QTest::newRow("typed off by 0.3 %, exact")
        << "typed" << 20 << 0 << differs << false << false << 0.0;
    // The error of 0.003 is within 0.005, so all 21 marks are correct, yet the consistency still
    // differs: the tolerance loosens the marks alone.
    QTest::newRow("typed off by 0.3 %, 0.5 % tolerance")
        << "typed" << 21 << 0 << differs << false << false << 0.005;
    // The twelve circuit results go missing and 21 - 12 = 9 stay correct. Missing results do not
    // count as inconsistent.
    QTest::newRow("circuit reset after the calculation")
        << "reset" << 9 << 12 << follows << false << false << 0.0;
    QTest::newRow("frequency window opened")
        << "opened" << 21 << 0 << follows << false << false << 0.0;
    QTest::newRow("bench readings compared")
        << "measured" << 21 << 0 << follows << false << false << 0.0;
    // With no variant found there is no key to mark against, so both counts are 0.
    QTest::newRow("readings of no variant")
        << "readings" << 0 << 0 << differs << false << false << 0.0;
}

void TestGroup::check()
{
    QFETCH(QString, change);
    QFETCH(int, correct);
    QFETCH(int, missing);
    QFETCH(int, consistency);
    QFETCH(bool, otherStudent);
    QFETCH(bool, otherGroup);
    QFETCH(double, tolerance);

    const Group g = fixedGroup();
    // Index 1 is variant number 2, which is why the typed variant is expected to be "2".
    const Variant &v = g.variants[1];
    work::Work w = studentWork(g, v, change == "point" ? "." : ",");
    if (change == "english") {
        // The labels and units of the English window; the numbers stay.
        for (auto &[name, result] : w.results) {
            result.text = withReplaced(result.text, "к=", "coil=");
            result.text = withReplaced(result.text, " Ом", " Ω");
            result.text = withReplaced(result.text, "мкФ", "µF");
        }
    } else if (change == "name") {
        w.report.student = g.variants[2].student;
    } else if (change == "group") {
        w.report.group = "ЕП-22";
    } else if (change == "edit" || change == "typed") {
        // Zк of a variant is shown with five digits: 278,9 Ом becomes 279,7.
        const std::string z = answerKey(v, ",").coil[0].number;
        // 10 % off for "edit" and 0.3 % for "typed". The value comes from the key with a point,
        // while z above needs the comma of the work's text to be found in it.
        const double typed = answerKey(v, ".").coil[0].value * (change == "edit" ? 1.1 : 1.003);
        w.results["StaticText1"].text =
            withReplaced(w.results["StaticText1"].text, z, core::formatGeneral(typed, 5, ","));
    } else if (change == "opened") {
        w.frequency.opened = true;
    } else if (change == "measured") {
        w.measured = work::Measured{{{10, std::nullopt, 0.5, {}, {}, {}, {}, {}}}, true};
    } else if (change == "reset") {
        // StaticText7 to 18 are the results at resonance that studentWork() marks Fresh. Their
        // texts stay; the Stale shade alone makes them count as missing.
        for (int i = 7; i <= 18; ++i)
            w.results["StaticText" + std::to_string(i)].shade = work::Shade::Stale;
    } else if (change == "readings") {
        // The variant number is cleared as well, so neither the readings nor the report points to
        // a variant.
        w.texts["Edit1"] = "999";
        w.report.variant.clear();
    }

    const WorkCheck c = checkWork(g, w, {tolerance});
    // Indexed by the value of Mark, so those values must stay within 0 to 2; a further mark needs
    // a larger array.
    int marks[3] = {};
    for (const ResultCheck &r : c.results)
        ++marks[int(r.mark)];
    QCOMPARE(marks[int(Mark::Correct)], correct);
    QCOMPARE(marks[int(Mark::Missing)], missing);
    QCOMPARE(int(c.consistency), consistency);
    QCOMPARE(!c.otherStudent.empty(), otherStudent);
    QCOMPARE(c.otherGroup, otherGroup);
    // Another name or group in the report must not stop the variant from being found.
    QCOMPARE(c.foundVariant.has_value(), change != "readings");
    QCOMPARE(c.parts.coilTest, true);
    QCOMPARE(c.parts.circuit, change != "reset");
    QCOMPARE(c.parts.frequencyWindow, change == "opened");
    QCOMPARE(c.parts.measuredCompared, change == "measured");
    QCOMPARE(c.typedVariant, change == "readings" ? std::string() : std::string("2"));
    if (change == "edit") {
        QCOMPARE(int(c.results[0].mark), int(Mark::Wrong));
        // The expected number is given with a decimal point although the work is written with a
        // comma.
        QCOMPARE(c.results[0].expected, answerKey(v, ".").coil[0].number);
    }
}

void TestGroup::unreadableWorkGetsItsRow()
{
    const Group g = fixedGroup();
    // A missing file still gets a row carrying its error, while a folder stands for the work files
    // in it and here adds none.
    const std::vector<WorkCheck> checks =
        checkWorkFiles(g, {"/nonexistent/a.tolvik", std::string(TOLVIK_GROUP_EXPECTED)}, {});
    QCOMPARE(checks.size(), std::size_t(1)); // the folder holds no work file
    QVERIFY(!checks[0].error.empty());
    // One row for each way a check can end: a file that cannot be read, content that breaks off
    // after "{", and a good work. The reason for the second is looked up in the row's last cell.
    const Table t = checkTable({checks[0], checkWorkFile(g, "b.tolvik", "{", {}),
                                checkWork(g, studentWork(g, g.variants[0]), {})},
                               {});
    QCOMPARE(t.rows.size(), std::size_t(3));
    QVERIFY(QString::fromStdString(t.rows[1].back().text).contains("пошкоджений"));
    QCOMPARE(t.rows[2][4].text, std::string("1"));
}

// Runs on QCoreApplication, so the tests need no display. The moc output is included below because
// a class with Q_OBJECT defined in a .cpp file must be visible before it.
QTEST_GUILESS_MAIN(TestGroup)
#include "test_group.moc"
